// Every dialog of the program fits a 1280x720 screen (its pages scroll where they
// must) and Esc cancels it.
#include "app/base_form.h"
#include "app/option_store.h"
#include "app/qz_registry.h"
#include "controls/find_replace_dialogs.h"
#include "controls/print_dialog.h"
#include "controls/print_preview.h"
#include "fake_db_form.h"
#include "platform/registry.h"
#include "shell/editor_option_dialog.h"
#include "shell/option_dialog.h"
#include "shell/schema_dialog.h"
#include "support/settings_location.h"

#include <QApplication>
#include <QPushButton>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace qzo::app;
using namespace qzo::controls;
using namespace qzo::shell;

namespace {

struct DialogCase {
    const char* name;
    std::function<std::unique_ptr<QDialog>()> make;
};

class DialogFitTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
        LoadOptions();
    }
    void TearDown() override { qzRegistry().CloseKey(); }
    ShellCatalog m_catalog;
    QTemporaryDir m_dir;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder
};

const QList<DialogCase>& dialogs() {
    static const QList<DialogCase> list = {
        {"オプション", [] { return std::make_unique<TfrmOption>(); }},
        {"エディタオプション", [] { return std::make_unique<TfrmEditorOption>(); }},
        {"表示スキーマ", [] { return std::make_unique<TfrmProject>(); }},
        {"検索", [] { return std::make_unique<TfrmEditSearch>(); }},
        {"置換", [] { return std::make_unique<TfrmEditReplace>(); }},
        {"印刷", [] { return std::make_unique<qzo::controls::TfrmPrint>(); }},
        {"印刷プレビュー", [] { return std::make_unique<qzo::controls::TfrmPreview>(); }},
    };
    return list;
}

}  // namespace

TEST_F(DialogFitTest, EveryDialogFits1280x720) {
    const QSize client(kDialogMaxWidth - kDialogFrameWidth, kDialogMaxHeight - kDialogFrameHeight);
    for (const DialogCase& c : dialogs()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make();
        dialog->show();
        QApplication::processEvents();
        const QSize minimum = dialog->minimumSize().expandedTo(dialog->minimumSizeHint());
        EXPECT_LE(minimum.width(), client.width());
        EXPECT_LE(minimum.height(), client.height());
        EXPECT_LE(dialog->width(), client.width());
        EXPECT_LE(dialog->height(), client.height());
        // the whole dialog, its buttons included, can be made that small
        dialog->resize(client.boundedTo(dialog->size()));
        EXPECT_LE(dialog->height(), client.height());
    }
}

TEST_F(DialogFitTest, EscCancelsEveryDialog) {
    for (const DialogCase& c : dialogs()) {
        SCOPED_TRACE(c.name);
        std::unique_ptr<QDialog> dialog = c.make();
        dialog->show();
        QApplication::setActiveWindow(dialog.get());
        QApplication::processEvents();
        dialog->setResult(-1);
        QTest::keyClick(dialog.get(), Qt::Key_Escape);
        EXPECT_EQ(dialog->result(), QDialog::Rejected);
        EXPECT_FALSE(dialog->isVisible());
    }
}

TEST_F(DialogFitTest, EscCancelsTheOptionDialogFromTheShortcutTreeToo) {
    TfrmOption dialog;
    dialog.show();
    QApplication::setActiveWindow(&dialog);
    dialog.pagOption->setCurrentIndex(5);
    auto* tree = dialog.findChild<QWidget*>(QStringLiteral("lstShortCut"));
    ASSERT_TRUE(tree);
    tree->setFocus();
    QApplication::processEvents();
    dialog.setResult(-1);
    QTest::keyClick(tree, Qt::Key_Escape);
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_FALSE(dialog.isVisible());
}

TEST_F(DialogFitTest, OptionDialogOnASmallScreenScrollsItsPagesAndKeepsItsButtons) {
    TfrmOption dialog;
    dialog.show();
    QApplication::processEvents();
    EXPECT_LE(dialog.height(), kDialogMaxHeight - kDialogFrameHeight);
    const QRect inside = dialog.rect();
    for (QWidget* button : {qobject_cast<QWidget*>(dialog.btnOk), qobject_cast<QWidget*>(dialog.btnCancel),
                            qobject_cast<QWidget*>(dialog.btnHelp)})
        EXPECT_TRUE(inside.contains(QRect(button->mapTo(&dialog, QPoint()), button->size())))
            << button->objectName().toStdString();
}
