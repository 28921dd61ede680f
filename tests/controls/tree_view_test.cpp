#include "controls/status_bar.h"
#include "controls/tree_view.h"

#include <QApplication>
#include <QMainWindow>
#include <QStatusTipEvent>
#include <gtest/gtest.h>

using namespace qzo::controls;

TEST(TqzTreeNode, FindNameSearchesChildrenThenSubtreesDepthFirst) {
    TqzTreeView tree;
    TqzTreeNode* root = tree.AddChild(nullptr, QStringLiteral("ROOT"));
    TqzTreeNode* first = tree.AddChild(root, QStringLiteral("first"));
    TqzTreeNode* grandchild = tree.AddChild(first, QStringLiteral("Target"));
    TqzTreeNode* later = tree.AddChild(root, QStringLiteral("TARGET"));
    EXPECT_EQ(root->FindName(QStringLiteral("target"), false), later);
    EXPECT_EQ(root->FindName(QStringLiteral("target"), true), grandchild);
    EXPECT_EQ(root->FindName(QStringLiteral("none"), true), nullptr);

    int a = 0, b = 0;
    grandchild->Data = &a;
    later->Data2 = &b;
    EXPECT_EQ(root->FindData(&a, false), nullptr);
    EXPECT_EQ(root->FindData(&a, true), grandchild);
    EXPECT_EQ(root->FindData(&b, true), nullptr) << "only the Data pointer is compared";

    // A plain item put into the tree is passed over, its subtree still searched.
    auto* plain = new QTreeWidgetItem(root, QStringList{QStringLiteral("plain")});
    TqzTreeNode* under = new TqzTreeNode(root);
    under->setText(QStringLiteral("x"));
    plain->addChild(new QTreeWidgetItem(QStringList{QStringLiteral("y")}));
    int c = 0;
    under->Data = &c;
    EXPECT_EQ(root->FindName(QStringLiteral("plain"), true), nullptr);
    EXPECT_EQ(root->FindData(&c, true), under);
    tree.setCurrentItem(plain);
    EXPECT_EQ(tree.Selected(), nullptr);
}

TEST(TqzTreeNode, SubItemsAreTheFurtherColumns) {
    TqzTreeView tree;
    tree.setColumnCount(3);
    TqzTreeNode* node = tree.AddChild(nullptr, QStringLiteral("SELECT STATEMENT"));
    node->setSubItems({QStringLiteral("10"), QStringLiteral("2")});
    EXPECT_EQ(node->text(2), QStringLiteral("2"));
    node->setSubItems({QStringLiteral("5")});
    EXPECT_EQ(node->SubItems(), QStringList{QStringLiteral("5")});
    EXPECT_EQ(node->text(2), QString());
}

TEST(TqzStatusBar, HintsNeverReplaceThePanelTexts) {
    QMainWindow win;
    auto* bar = new TqzStatusBar(&win);
    win.setStatusBar(bar);
    bar->AddPanel(100);
    bar->AddPanel();
    bar->setPanelText(1, QStringLiteral("connected"));
    QStatusTipEvent tip(QStringLiteral("Opens a file"));
    QApplication::sendEvent(&win, &tip);
    EXPECT_EQ(bar->currentMessage(), QString());
    EXPECT_EQ(bar->PanelText(1), QStringLiteral("connected"));
}
