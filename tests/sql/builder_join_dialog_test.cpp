// The join dialog on a design of two boxes.

#include "builder_fixture.h"

#include "app/catalog.h"
#include "app/services.h"
#include "sql/builder/join_dialog.h"
#include "support/dialog_responder.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>

using namespace qzo::sql;

class BuilderJoinDialog : public BuilderModel {
protected:
    void SetUp() override {
        BuilderModel::SetUp();
        a = d.AddTable(QStringLiteral("T1"));
        b = d.AddTable(QStringLiteral("T2"));
        c = d.AddConnect(a, b, QStringLiteral("ID"), QStringLiteral("ID"));
        c->JoinType = TqzSQLBuildJoinType::jtRightOuter;
        c->ConnectType = TqzSQLBuildConnectType::ctLE;
    }
    TqzSQLBuildTable* a = nullptr;
    TqzSQLBuildTable* b = nullptr;
    TqzSQLBuildConnect* c = nullptr;
    qzo::test::ScriptedResponder responder;
};

TEST_F(BuilderJoinDialog, ShowsTheJoinAndStoresTheChoicesOnOk) {
    responder.answerDialogOf<TfrmSQLBldConnect>([](TfrmSQLBldConnect* f) {
        EXPECT_EQ(f->grpTable1->title(), QStringLiteral(" T1 の列選択 "));
        EXPECT_EQ(f->cmbColumn1->count(), 3);  // without "*"
        EXPECT_EQ(f->cmbColumn1->currentText(), QStringLiteral("ID"));
        EXPECT_EQ(f->connectTypes->checkedId(), int(TqzSQLBuildConnectType::ctLE));
        EXPECT_FALSE(f->chkLeftFull->isChecked());
        EXPECT_TRUE(f->chkRightFull->isChecked());
        f->chkLeftFull->setChecked(true);  // one side at most
        EXPECT_FALSE(f->chkRightFull->isChecked());
        f->cmbColumn2->setCurrentText(QStringLiteral("Z"));
        f->connectTypes->button(5)->setChecked(true);
        f->btnOk->click();
        return f->result();
    });
    EXPECT_TRUE(TfrmSQLBldConnect::ShowWindow(&d, c));
    EXPECT_EQ(c->FromColumn, QStringLiteral("ID"));
    EXPECT_EQ(c->ToColumn, QStringLiteral("Z"));
    EXPECT_EQ(c->ConnectType, TqzSQLBuildConnectType::ctNE);
    EXPECT_EQ(c->JoinType, TqzSQLBuildJoinType::jtLeftOuter);
}

TEST_F(BuilderJoinDialog, OkIsRefusedWhileAColumnListHasNoSelection) {
    c->ToColumn = QStringLiteral("id");  // spelled differently: nothing selected
    responder.answerDialogOf<TfrmSQLBldConnect>([](TfrmSQLBldConnect* f) {
        EXPECT_EQ(f->cmbColumn2->currentIndex(), -1);
        EXPECT_FALSE(f->btnOk->isEnabled());
        f->btnOk->click();
        EXPECT_EQ(f->result(), QDialog::Rejected);
        f->btnCancel->click();
        return f->result();
    });
    EXPECT_FALSE(TfrmSQLBldConnect::ShowWindow(&d, c));
    EXPECT_EQ(c->ToColumn, QStringLiteral("id"));
    EXPECT_EQ(c->JoinType, TqzSQLBuildJoinType::jtRightOuter);
}

TEST_F(BuilderJoinDialog, DeleteRemovesTheJoinAndHelpShowsItsTopic) {
    qzo::app::CatalogSnapshot snapshot;
    QList<int> topics;
    qzo::app::catalog().Provide<qzo::app::SvcShowHelp>([&](int id) { topics << id; });
    responder.answerDialogOf<TfrmSQLBldConnect>([](TfrmSQLBldConnect* f) {
        f->btnHelp->click();
        f->btnDelete->click();
        return f->result();
    });
    EXPECT_TRUE(TfrmSQLBldConnect::ShowWindow(&d, c));
    EXPECT_TRUE(d.Connects().empty());
    EXPECT_EQ(topics, QList<int>{51100});
    d.DesignToSQL();
    EXPECT_FALSE(d.Text.contains(QStringLiteral("WHERE")));
}
