#include "shell/schema_dialog.h"

#include "app/qz_registry.h"
#include "platform/registry.h"
#include "support/dialog_responder.h"
#include "support/settings_location.h"

#include <QListWidget>
#include <QPushButton>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace qzo::app;
using namespace qzo::shell;

using qzo::test::ScriptedResponder;
namespace mb = qzo::platform::mb;

namespace {

class SchemaDialogTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(m_dir.isValid());
        qzRegistry().CloseKey();
        qzo::platform::RegistryStore::instance().setLocation(m_dir.path());
    }

    static QString storedText(const QString& database) {
        TqzRegistry& reg = qzRegistry();
        QString text = QStringLiteral("<no key>");
        if (reg.OpenKey(kQzRegKey + QStringLiteral("\\OBJECTTREE\\") + database, false)) {
            text = reg.ReadString(QStringLiteral("Schema"));
            reg.CloseKey();
        }
        return text;
    }
    static void store(const QString& database, const QString& text) {
        TqzRegistry& reg = qzRegistry();
        ASSERT_TRUE(reg.OpenKey(kQzRegKey + QStringLiteral("\\OBJECTTREE\\") + database, true));
        reg.WriteString(QStringLiteral("Schema"), text);
        reg.CloseKey();
    }
    static QStringList ticked(QListWidget* list) {
        QStringList users;
        for (int i = 0; i < list->count(); ++i)
            if (list->item(i)->checkState() == Qt::Checked)
                users << list->item(i)->text();
        return users;
    }
    static void tick(QListWidget* list, const QString& user, bool on) {
        const auto items = list->findItems(user, Qt::MatchExactly);
        ASSERT_EQ(items.size(), 1) << user.toStdString();
        items.first()->setCheckState(on ? Qt::Checked : Qt::Unchecked);
    }

    QTemporaryDir m_dir;
    qzo::test::KeepSettingsLocation m_keepSettings;  // goes before the folder
    const QStringList m_users{QStringLiteral("SCOTT"), QStringLiteral("PUBLIC"), QStringLiteral("HR"),
                              QStringLiteral("scott")};
};

TEST_F(SchemaDialogTest, RoundTrip_TicksExactStoredNamesAndWritesTheTickedOnesInListOrder) {
    store(QStringLiteral("ORCL"), QStringLiteral("SCOTT\r\nGONE\r\n"));
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmProject>([this](TfrmProject* dialog) {
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("表示ユーザー設定"));
        // sorted, and only the exact name is ticked
        EXPECT_EQ(dialog->chkUserList->item(0)->text(), QStringLiteral("HR"));
        EXPECT_EQ(ticked(dialog->chkUserList), QStringList{QStringLiteral("SCOTT")});
        tick(dialog->chkUserList, QStringLiteral("PUBLIC"), true);
        tick(dialog->chkUserList, QStringLiteral("HR"), true);
        dialog->btnOk->click();
        return dialog->result();
    });
    EXPECT_TRUE(TfrmProject::ShowWindow(nullptr, QStringLiteral("ORCL"), m_users));
    // the user that no longer exists is dropped
    EXPECT_EQ(storedText(QStringLiteral("ORCL")), QStringLiteral("HR\r\nPUBLIC\r\nSCOTT\r\n"));
    EXPECT_EQ(TfrmProject::StoredSchemas(QStringLiteral("ORCL")),
              (QStringList{QStringLiteral("HR"), QStringLiteral("PUBLIC"), QStringLiteral("SCOTT")}));
    // lines ended by a bare LF or CR count as well
    store(QStringLiteral("ORCL"), QStringLiteral("HR\nSCOTT\rPUBLIC"));
    EXPECT_EQ(TfrmProject::StoredSchemas(QStringLiteral("ORCL")),
              (QStringList{QStringLiteral("HR"), QStringLiteral("SCOTT"), QStringLiteral("PUBLIC")}));
}

TEST_F(SchemaDialogTest, Ok_WithNothingTickedWarnsAndStaysOpen) {
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmProject>([](TfrmProject* dialog) {
        dialog->show();
        dialog->btnOk->click();
        EXPECT_NE(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(dialog->focusWidget(), dialog->chkUserList);
        dialog->btnCancel->click();
        return dialog->result();
    });
    responder.answer(mb::IDOK);
    EXPECT_FALSE(TfrmProject::ShowWindow(nullptr, QStringLiteral("ORCL"), m_users));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("所属するユーザーを最低一つは選択して下さい。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_EQ(storedText(QStringLiteral("ORCL")), QStringLiteral("<no key>"));
}

TEST_F(SchemaDialogTest, Cancel_WritesNothingAndDatabasesKeepSeparateLists) {
    store(QStringLiteral("ORCL"), QStringLiteral("HR\r\n"));
    ScriptedResponder responder;
    responder.answerDialogOf<TfrmProject>([this](TfrmProject* dialog) {
        tick(dialog->chkUserList, QStringLiteral("SCOTT"), true);
        dialog->btnCancel->click();
        return dialog->result();
    });
    responder.answerDialogOf<TfrmProject>([this](TfrmProject* dialog) {
        EXPECT_TRUE(ticked(dialog->chkUserList).isEmpty());  // another database
        tick(dialog->chkUserList, QStringLiteral("scott"), true);
        dialog->btnOk->click();
        return dialog->result();
    });
    EXPECT_FALSE(TfrmProject::ShowWindow(nullptr, QStringLiteral("ORCL"), m_users));
    EXPECT_TRUE(TfrmProject::ShowWindow(nullptr, QStringLiteral("TEST"), m_users));
    EXPECT_EQ(storedText(QStringLiteral("ORCL")), QStringLiteral("HR\r\n"));
    EXPECT_EQ(storedText(QStringLiteral("TEST")), QStringLiteral("scott\r\n"));
}

}  // namespace
