// The user editor window on the scripted server: loading a user with its
// placeholder password, quotas and privileges; the compile checks and the
// statements that reach the server; the source page, delete and revoke.
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "app/object_types.h"
#include "app/server_release.h"
#include "controls/check_list_box.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "controls/string_grid.h"
#include "editors/common/editor_kit.h"
#include "editors/ddl/ddl_exec.h"
#include "editors/editors_registration.h"
#include "editors/user/role_editor.h"
#include "editors/user/user_editor.h"
#include "editors/user/user_registration.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "support/esc_when_held.h"
#include "support/message_capture.h"
#include "user_dictionary.h"

#include <QListWidget>
#include <QLoggingCategory>
#include <QMdiSubWindow>
#include <QPointer>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
using qzo::test::Row;
namespace mb = qzo::platform::mb;

namespace {

const QString kMissing = QStringLiteral("パスワードを入力して下さい。");
const QString kNoChange = QStringLiteral("変更箇所が見つかりませんでした。");

QStringList g_dbLog;
void KeepDbLog(QtMsgType, const QMessageLogContext& context, const QString& message) {
    if (QLatin1String(context.category) == QLatin1String("qzo.db"))
        g_dbLog << message;
}

class UserEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<FakeDBForm>(QStringLiteral("SYSTEM"));
        server.on(QString::fromLatin1(kOSPrefixQuery)).returns({{"VALUE", FieldType::Varchar2}}, {{"OPS$"}});
        qzo::test::ServePrivilegeLists(server);
        ServeQuotas({{"DATA_TS", -1, 0}, {"TOOLS", nullptr, nullptr}, {"USERS", 1024, 512}});
        ServeUser({105, "USERS", "TEMP", "DEFAULT", nullptr, nullptr, "OPEN", "PASSWORD"});
        qzo::test::ServeGrants(server, {{"APP_ROLE", "YES"}, {"CONNECT", "NO"}}, {{"CREATE SESSION", "NO"}},
                               {{"SCOTT", "BONUS", "INSERT", "NO", "TABLE"},
                                {"SCOTT", "DEPT", "UPDATE", "YES", "TABLE"},
                                {"SCOTT", "EMP", "SELECT", "NO", "TABLE"}});
        server.on(QString::fromLatin1(kPasswordFileQuery))
            .returns({{"USERNAME", FieldType::Varchar2}, {"SYSDBA", FieldType::Varchar2}}, {});
    }
    void ServeUser(const Row& row) {
        server.on(UserQuery(qzo::app::release::kOracle19))
            .returns({{"USER_ID", FieldType::Number},
                      {"DEFAULT_TABLESPACE", FieldType::Varchar2},
                      {"TEMPORARY_TABLESPACE", FieldType::Varchar2},
                      {"PROFILE", FieldType::Varchar2},
                      {"PASSWORD", FieldType::Varchar2},
                      {"EXTERNAL_NAME", FieldType::Varchar2},
                      {"ACCOUNT_STATUS", FieldType::Varchar2},
                      {"AUTHENTICATION_TYPE", FieldType::Varchar2}},
                     {row});
    }
    void ServeQuotas(std::vector<Row> rows) {
        server.on(QuotaQuery())
            .returns(
                {{"NAME", FieldType::Varchar2}, {"QUOTA", FieldType::Number}, {"USED", FieldType::Number}},
                std::move(rows));
    }
    TfrmUser* Open(const QString& name, int openMode = omDefine) {
        return TfrmUser::Open(form.get(), name, openMode);
    }
    // A new user sees every tablespace without a quota.
    TfrmUser* OpenNew() {
        ServeQuotas({{"USERS", nullptr, nullptr}, {"TOOLS", nullptr, nullptr}});
        return Open(QString());
    }
    QStringList Changes() const { return qzo::test::Changes(server); }
    // Compiles and expects the one message the compile refuses with; a check of
    // the controls ends with the silent abort, the source page's check quietly.
    void ExpectRefused(TfrmUser* w, const QString& message, bool aborts = true) {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        if (aborts)
            EXPECT_THROW(w->Compile(), qzo::platform::EAbort) << message.toStdString();
        else
            w->Compile();
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages().at(0).text, message);
        EXPECT_TRUE(Changes().isEmpty());
    }

    qzo::test::UserOptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    qzo::test::RecordingPipeline pipeline;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
};

}  // namespace

TEST_F(UserEditorTest, ExistingUserOpensWithThePlaceholderQuotasAndPrivileges) {
    TfrmUser* w = Open("HR");
    EXPECT_EQ(w->windowTitle(), "USER - HR @ ORCL");
    EXPECT_EQ(w->txtPassword1->text(), PasswordPlaceholder());
    EXPECT_EQ(w->txtPassword2->text(), PasswordPlaceholder());
    EXPECT_EQ(w->txtPassword1->echoMode(), QLineEdit::Password);
    EXPECT_TRUE(w->rdoPassYes->isChecked());
    EXPECT_FALSE(w->pnlName->isEnabled());
    EXPECT_EQ(w->cmbDefault->Text(), "USERS");
    EXPECT_EQ(w->cmbProfile->Text(), "DEFAULT");
    // Quota -1 is UNLIMITED, no quota and 0 are empty cells.
    const QStringList rows[] = {{"DATA_TS", "UNLIMITED", ""}, {"TOOLS", "", ""}, {"USERS", "1024", "512"}};
    ASSERT_EQ(w->grdTBS->RowCount(), 4);
    for (int r = 0; r < 3; ++r)
        EXPECT_EQ(w->grdTBS->Rows(r + 1), rows[r]) << r;
    EXPECT_TRUE(w->FQuota);
    // APP_ROLE is held WITH ADMIN OPTION and drawn red; CONNECT without it.
    EXPECT_TRUE(w->chkRole->CheckedL(0) && w->chkRole->CheckedR(0));
    EXPECT_EQ(w->chkRole->item(0)->foreground().color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_TRUE(w->chkRole->CheckedL(1) && !w->chkRole->CheckedR(1));
    EXPECT_NE(w->chkRole->item(1)->foreground().color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_EQ(qzo::editors::ListItems(w->lstObj),
              QStringList({"INSERT ON SCOTT.BONUS", "UPDATE ON SCOTT.DEPT", "SELECT ON SCOTT.EMP"}));
    EXPECT_EQ(w->lstObj->item(1)->foreground().color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_FALSE(w->Modified());
    // The role and system-privilege lists take a third of the width each.
    w->pnlDefine->resize(903, 200);
    w->pnlDefineResize();
    EXPECT_EQ(w->pnlRoleBack->maximumWidth(), 301);
    EXPECT_EQ(w->pnlSysBack->maximumWidth(), 301);

    // A change of the profile alone: no IDENTIFIED BY clause.
    w->cmbProfile->setText("APP_PROFILE");
    EXPECT_TRUE(w->Modified());
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER USER HR\nPROFILE APP_PROFILE"}));
    EXPECT_EQ(pipeline.previewSchemas, QStringList({""}));
}

TEST_F(UserEditorTest, PasswordTypedTwiceOnceOrEmptiedOnAnExistingUser) {
    TfrmUser* w = Open("HR");
    w->txtPassword1->setText("NewPw#1");
    ExpectRefused(w, QStringLiteral("パスワードが一致しません。"));
    EXPECT_TRUE(w->txtPassword2->hasFocus() || !w->isActiveWindow());

    w->txtPassword2->setText("NewPw#1");
    g_dbLog.clear();
    {
        qzo::test::CaptureMessages capture(QStringLiteral("qzo.db.debug=true"), KeepDbLog);
        w->Compile();
    }
    // The server gets the password, the preview and the log see the mask.
    EXPECT_EQ(Changes(), QStringList({"ALTER USER HR\nIDENTIFIED BY \"NewPw#1\""}));
    EXPECT_EQ(pipeline.previews.last(), QStringList({"ALTER USER HR", "IDENTIFIED BY ********", "/"}));
    EXPECT_FALSE(g_dbLog.join('\n').contains("NewPw#1"));
    EXPECT_TRUE(g_dbLog.join('\n').contains("IDENTIFIED BY ********"));

    // The reload put the placeholder back; emptied boxes are refused.
    EXPECT_EQ(w->txtPassword1->text(), PasswordPlaceholder());
    w->txtPassword1->clear();
    w->txtPassword2->clear();
    ExpectRefused(w, kMissing);
    // A password that could not stand in double quotes is refused.
    w->txtPassword1->setText("a\"b");
    w->txtPassword2->setText("a\"b");
    ExpectRefused(w, QStringLiteral("パスワードに二重引用符（\"）は使用できません。"));
}

TEST_F(UserEditorTest, ThePlaceholderNeverBecomesThePassword) {
    // An OS-authenticated user switched to password authentication without typing one.
    ServeUser({106, "USERS", "TEMP", "DEFAULT", "EXTERNAL", nullptr, "OPEN", "EXTERNAL"});
    TfrmUser* w = Open("OPS$HR");
    EXPECT_TRUE(w->rdoExternally->isChecked());
    EXPECT_FALSE(w->txtPassword1->isEnabled());
    w->rdoPassYes->click();
    EXPECT_TRUE(w->txtPassword1->isEnabled());
    ExpectRefused(w, kMissing);

    // A password user taken to global authentication and back: the method is
    // as it was, so nothing is written and the placeholder stays unsent.
    ServeUser({105, "USERS", "TEMP", "DEFAULT", nullptr, nullptr, "OPEN", "PASSWORD"});
    w = Open("HR");
    w->rdoGlobally->click();
    EXPECT_TRUE(w->txtExternalName->isVisibleTo(w));
    EXPECT_FALSE(w->txtPassword1->isVisibleTo(w));
    w->txtExternalName->setText("CN=HR");
    w->rdoPassYes->click();
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        EXPECT_EQ(responder.messages().at(0).text, kNoChange);
        EXPECT_TRUE(Changes().isEmpty());
    }
}

// The password's ALTER ran and the grant after it was refused: the password is
// the user's now, and the next compile sends the grant and what was typed
// meanwhile, never the password again.
TEST_F(UserEditorTest, AfterARunFailingMidwayThePasswordIsNotSentAgain) {
    qzo::test::ProvideCountingRun(true);
    TfrmUser* w = Open("HR");
    w->txtPassword1->setText("NewPw#1");
    w->txtPassword2->setText("NewPw#1");
    w->chkRole->ToggleLeft(2);  // DBA granted
    server.on("GRANT \"DBA\" TO HR").fails(1031, "ORA-01031: insufficient privileges").then().affects(0);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        EXPECT_EQ(Changes(),
                  QStringList({"ALTER USER HR\nIDENTIFIED BY \"NewPw#1\"", "GRANT \"DBA\" TO HR"}));
        ASSERT_EQ(responder.messages().size(), 1);
        // The notice, as the log, sees the mask.
        EXPECT_EQ(
            responder.messages().at(0).text,
            "次の文は実行され、サーバーに反映されています。次の作成では送りません。\n"
            "  ALTER USER HR IDENTIFIED BY ********\n\n"
            "次の文はエラーになりました。\n  GRANT \"DBA\" TO HR\n\n入力した内容はそのまま残っています。");
    }
    EXPECT_TRUE(w->Modified());
    EXPECT_EQ(w->txtPassword1->text(), "NewPw#1");
    EXPECT_TRUE(w->chkRole->CheckedL(2));

    w->cmbProfile->setText("APP_PROFILE");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER USER HR\nPROFILE APP_PROFILE", "GRANT \"DBA\" TO HR"}));
    EXPECT_FALSE(w->Modified());
}

// A role granted by a run that failed midway is the user's: clearing its box
// again revokes it, and ticking it once more after that grants it again.
TEST_F(UserEditorTest, AGrantThatRanBeforeAFailureIsUndoneByClearingItsBox) {
    qzo::test::ProvideCountingRun(true);
    TfrmUser* w = Open("HR");
    w->chkRole->ToggleLeft(2);  // DBA granted
    w->chkSys->ToggleLeft(1);   // SYSDBA granted, refused twice
    server.on("GRANT SYSDBA TO HR")
        .fails(1031, "ORA-01031: insufficient privileges")
        .then()
        .fails(1031, "ORA-01031: insufficient privileges")
        .then()
        .affects(0);
    const QStringList compiles[] = {
        {"GRANT \"DBA\" TO HR", "GRANT SYSDBA TO HR"},
        {"REVOKE \"DBA\" FROM HR", "GRANT SYSDBA TO HR"},  // DBA cleared
        {"GRANT \"DBA\" TO HR", "GRANT SYSDBA TO HR"},     // DBA ticked again
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (i > 0)
            w->chkRole->ToggleLeft(2);
        qzo::test::ScriptedResponder responder;
        if (i < 2)
            responder.answer(mb::IDOK);  // what ran and what was refused
        server.clearLog();
        w->Compile();
        EXPECT_EQ(Changes(), compiles[i]);
        EXPECT_EQ(responder.messages().size(), i < 2 ? 1 : 0);
        EXPECT_EQ(w->Modified(), i < 2);
    }
}

TEST_F(UserEditorTest, RoleAndSystemPrivilegeChangesRevokeBeforeTheyGrant) {
    TfrmUser* w = Open("HR");
    w->chkRole->ToggleRight(0);  // APP_ROLE loses its ADMIN OPTION
    EXPECT_NE(w->chkRole->item(0)->foreground().color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    w->chkRole->ToggleLeft(1);  // CONNECT taken away
    w->chkSys->ToggleRight(0);  // CREATE SESSION gains ADMIN OPTION
    w->chkSys->ToggleRight(1);  // SYSDBA with both boxes
    EXPECT_TRUE(w->Modified());
    w->Compile();
    EXPECT_EQ(Changes(),
              QStringList({"REVOKE APP_ROLE FROM HR", "GRANT APP_ROLE TO HR", "REVOKE \"CONNECT\" FROM HR",
                           "GRANT CREATE SESSION TO HR WITH ADMIN OPTION",
                           "GRANT SYSDBA TO HR WITH ADMIN OPTION"}));
}

TEST_F(UserEditorTest, QuotaCellsAreWrittenAsTypedAndABadOneStopsTheCompile) {
    TfrmUser* w = Open("HR");
    w->grdTBS->setCells(1, 1, "");     // DATA_TS emptied: nothing
    w->grdTBS->setCells(1, 2, "100");  // TOOLS: KB
    w->grdTBS->setCells(1, 3, "10M");
    w->SetModified(true);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER USER HR\nQUOTA 100K ON TOOLS\nQUOTA 10M ON USERS"}));

    w->grdTBS->setCells(1, 3, "0");
    // A text that is no quota, and a number the server cannot hold: refused
    // at the cell, the limit named.
    for (const char* bad : {"lots", "99999999999999999999M"}) {
        w->grdTBS->setCells(1, 2, bad);
        w->SetModified(true);
        ExpectRefused(w, QStringLiteral("表領域 TOOLS のクォータが正しくありません。UNLIMITED、整数（KB）、"
                                        "またはK、M、G、Tを付けた整数（2147483647 以下）を入力して下さい。"));
        EXPECT_EQ(w->grdTBS->Row(), 2) << bad;
    }
    w->grdTBS->setCells(1, 2, "UNLIMITED");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER USER HR\nQUOTA UNLIMITED ON TOOLS\nQUOTA 0 ON USERS"}));
}

TEST_F(UserEditorTest, UnlimitedTablespacePasswordFileAndExpiryShowInTheWindowAndTheScript) {
    ServeUser({107, "USERS", "TEMP", "DEFAULT", nullptr, nullptr, "EXPIRED & LOCKED", "PASSWORD"});
    qzo::test::ServeGrants(server, {}, {{"UNLIMITED TABLESPACE", "NO"}}, {});
    server.on(QString::fromLatin1(kPasswordFileQuery))
        .returns({{"USERNAME", FieldType::Varchar2},
                  {"SYSDBA", FieldType::Varchar2},
                  {"SYSOPER", FieldType::Varchar2}},
                 {{"ADM", "TRUE", "FALSE"}});
    TfrmUser* w = Open("ADM");
    EXPECT_FALSE(w->FQuota);
    for (int r = 1; r < w->grdTBS->RowCount(); ++r)
        EXPECT_EQ(w->grdTBS->Cells(1, r), "UNLIMITED") << r;
    w->grdTBSSelectCell(1, 1);
    EXPECT_FALSE(w->grdTBS->Editing());
    // SYSDBA from the password file: both boxes, red.
    EXPECT_TRUE(w->chkSys->CheckedL(1) && w->chkSys->CheckedR(1));
    EXPECT_EQ(w->chkSys->item(1)->foreground().color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_TRUE(w->chkPass->isChecked());
    EXPECT_FALSE(w->chkPass->isEnabled());
    EXPECT_TRUE(w->chkLock->isChecked());

    const QString script =
        ScriptInMemory([&](QIODevice* stream) { TfrmUser::GetScript(form.get(), "ADM", stream); });
    EXPECT_EQ(script,
              "CREATE USER ADM\r\nIDENTIFIED BY \"          \"\r\nDEFAULT TABLESPACE USERS\r\n"
              "TEMPORARY TABLESPACE TEMP\r\nPROFILE \"DEFAULT\"\r\nACCOUNT LOCK\r\nPASSWORD EXPIRE\r\n/\r\n"
              "GRANT SYSDBA TO ADM WITH ADMIN OPTION\r\n/\r\nGRANT UNLIMITED TABLESPACE TO ADM\r\n/\r\n");
}

TEST_F(UserEditorTest, WithoutAccessToTheQuotaTablesTheGridIsHidden) {
    server.on(QuotaQuery()).fails(942, "ORA-00942: table or view does not exist");
    TfrmUser* w = Open("HR");
    ASSERT_NE(w, nullptr);
    EXPECT_FALSE(w->grdTBS->isVisibleTo(w));
    EXPECT_FALSE(w->FQuota);
    EXPECT_EQ(w->lstObj->count(), 3);
}

TEST_F(UserEditorTest, SourcePageAltersTheUserAndRefusesAnIdentifiedByWithoutPassword) {
    TfrmUser* w = Open("HR", omSource);
    const QStringList loaded = w->fraMemo->txtSQL->Text().split('\n');
    EXPECT_EQ(loaded.mid(0, 2), QStringList({"CREATE USER HR", "IDENTIFIED BY \"          \""}));
    ExpectRefused(w, QStringLiteral("変更箇所が見つかりませんでした。"), false);
    // An IDENTIFIED BY with nothing after it: refused, and the page is generated afresh.
    QStringList edited = loaded;
    edited[1] = "IDENTIFIED BY";
    w->fraMemo->txtSQL->SetText(edited.join('\n'));
    ExpectRefused(w, QStringLiteral("パスワード（IDENTIFIED BY句）を入力してください。"), false);
    EXPECT_EQ(w->fraMemo->txtSQL->Text().split('\n'), loaded);

    edited[1] = "IDENTIFIED BY \"Fresh#2\"";
    w->fraMemo->txtSQL->SetText(edited.join('\n'));
    server.clearLog();
    w->Compile();
    const QStringList sent = Changes();
    ASSERT_EQ(sent.size(), 1);
    EXPECT_TRUE(sent.at(0).startsWith("ALTER USER HR\nIDENTIFIED BY \"Fresh#2\"\n"))
        << sent.at(0).toStdString();
    EXPECT_EQ(pipeline.previews.last().mid(0, 2), QStringList({"ALTER USER HR", "IDENTIFIED BY ********"}));
}

// A GRANT typed on the source page that ran before a failure is the user's:
// the line taken out again revokes it.
TEST_F(UserEditorTest, AGrantTypedInTheSourceThatRanIsRevokedWhenItsLineGoes) {
    qzo::test::ProvideCountingRun(true);
    TfrmUser* w = Open("HR", omSource);
    const QString loaded = w->fraMemo->txtSQL->Text();
    server.on("GRANT SYSDBA TO HR").fails(1031, "ORA-01031: insufficient privileges").then().affects(0);
    w->fraMemo->txtSQL->SetText(loaded + "\nGRANT \"DBA\" TO HR\n/\nGRANT SYSDBA TO HR\n/");
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);  // what ran and what was refused
        server.clearLog();
        w->Compile();
        EXPECT_EQ(Changes(), QStringList({"GRANT \"DBA\" TO HR", "GRANT SYSDBA TO HR"}));
        EXPECT_EQ(responder.messages().size(), 1);
    }
    w->fraMemo->txtSQL->SetText(loaded + "\nGRANT SYSDBA TO HR\n/");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"REVOKE \"DBA\" FROM HR", "GRANT SYSDBA TO HR"}));
}

TEST_F(UserEditorTest, DeleteAsksForCascade) {
    for (bool cascade : {true, false}) {
        TfrmUser* w = Open("HR");
        qzo::test::ScriptedResponder responder;
        QStringList offered;
        responder.answerDialog(qzo::test::TickAndAnswer(
            mb::IDYES, cascade ? QStringList{"CASCADE オプション"} : QStringList{}, &offered));
        responder.answer(mb::IDOK);
        server.clearLog();
        w->actDeleteExecute();
        EXPECT_EQ(offered, QStringList({"CASCADE オプション"}));
        EXPECT_EQ(Changes(), QStringList({cascade ? "DROP USER HR CASCADE" : "DROP USER HR"}));
        EXPECT_EQ(responder.messages().at(0).text, "オブジェクトが削除されました。");
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(UserEditorTest, RevokeStopsAtTheFirstFailureAndRefreshesTheList) {
    TfrmUser* w = Open("HR");
    server.on("REVOKE UPDATE ON SCOTT.DEPT FROM HR FORCE")
        .fails(1927, "ORA-01927: cannot REVOKE privileges you did not grant");
    for (int i = 0; i < 3; ++i)
        w->lstObj->item(i)->setSelected(true);
    qzo::test::ScriptedResponder responder;
    QStringList offered;
    responder.answerDialog(qzo::test::TickAndAnswer(mb::IDYES, {"FORCE オプション"}, &offered));
    responder.answer(mb::IDOK);  // the error
    server.clearLog();
    w->popRevokeClick();
    EXPECT_EQ(offered, QStringList({"CASCADE CONSTRAINTS オプション", "FORCE オプション"}));
    EXPECT_EQ(Changes(), QStringList({"REVOKE INSERT ON SCOTT.BONUS FROM HR FORCE",
                                      "REVOKE UPDATE ON SCOTT.DEPT FROM HR FORCE"}));
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_TRUE(responder.messages().at(0).text.contains("ORA-01927"));
    EXPECT_TRUE(server.statements().last().startsWith("SELECT OWNER, TABLE_NAME"));
    EXPECT_FALSE(w->Modified());

    // Nothing selected: no question.
    w->lstObj->clearSelection();
    w->popRevokeClick();
    EXPECT_EQ(responder.pending(), 0);
}

TEST_F(UserEditorTest, NewUserWithPasswordQuotasAndGrants) {
    TfrmUser* w = OpenNew();
    EXPECT_EQ(w->windowTitle(), "USER - 新規");
    EXPECT_TRUE(w->rdoPassYes->isChecked());
    EXPECT_TRUE(w->txtPassword1->text().isEmpty());
    EXPECT_EQ(w->lstObj->count(), 0);
    w->txtName->setText("APP");
    ExpectRefused(w, kMissing);
    w->txtPassword1->setText("1abc");
    w->txtPassword2->setText("1abc");
    w->cmbDefault->setText("USERS");
    w->grdTBS->setCells(1, 1, "100");
    w->chkRole->ToggleRight(0);
    w->chkSys->ToggleLeft(0);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(
        Changes(),
        QStringList({"CREATE USER APP\nIDENTIFIED BY \"1abc\"\nDEFAULT TABLESPACE USERS\nQUOTA 100K ON USERS",
                     "GRANT APP_ROLE TO APP WITH ADMIN OPTION", "GRANT CREATE SESSION TO APP"}));
    EXPECT_EQ(pipeline.previews.last().mid(0, 2), QStringList({"CREATE USER APP", "IDENTIFIED BY ********"}));
    EXPECT_EQ(w->windowTitle(), "USER - APP @ ORCL");
}

TEST_F(UserEditorTest, NewUserWithOSAuthenticationTakesThePrefixAndAsksWithoutIt) {
    server.on(QString::fromLatin1(kCompileOSPrefixQuery))
        .returns({{"VALUE", FieldType::Varchar2}}, {{"OPS$"}});
    TfrmUser* w = OpenNew();
    w->txtName->setText("HR");
    w->rdoExternally->click();
    EXPECT_EQ(w->txtName->text(), "OPS$HR");
    w->rdoPassYes->click();
    w->rdoExternally->click();
    EXPECT_EQ(w->txtName->text(), "OPS$HR");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE USER OPS$HR\nIDENTIFIED EXTERNALLY"}));

    w = OpenNew();
    w->rdoExternally->click();
    w->txtName->setText("BATCH");
    const QString question = QStringLiteral("名前の先頭に\"OPS$\"がありません。このまま作成しますか？");
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDNO);
        server.clearLog();
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        EXPECT_EQ(responder.messages().at(0).text, question);
        EXPECT_EQ(responder.messages().at(0).defaultButton(), unsigned(mb::DEFBUTTON2));
        EXPECT_TRUE(Changes().isEmpty());
    }
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE USER BATCH\nIDENTIFIED EXTERNALLY"}));
}

TEST_F(UserEditorTest, NewGlobalUserNeedsItsExternalName) {
    TfrmUser* w = OpenNew();
    w->txtName->setText("G");
    w->rdoGlobally->click();
    ExpectRefused(w, QStringLiteral("外部名を入力して下さい。"));
    w->txtExternalName->setText("CN=G,O=ACME");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE USER G\nIDENTIFIED GLOBALLY AS 'CN=G,O=ACME'"}));
}

TEST_F(UserEditorTest, SchemaOnlyAccountOpensWithEmptyBoxesAndCannotExpire) {
    ServeUser({108, "USERS", "TEMP", "DEFAULT", nullptr, nullptr, "OPEN", "NONE"});
    TfrmUser* w = Open("APP");
    EXPECT_TRUE(w->chkSchemaLimited->isChecked());
    EXPECT_TRUE(w->txtPassword1->text().isEmpty());
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        server.clearLog();
        w->SetModified(true);
        w->Compile();
        EXPECT_EQ(responder.messages().at(0).text, kNoChange);
        EXPECT_TRUE(Changes().isEmpty());
    }
    w->chkPass->click();
    ExpectRefused(w, QStringLiteral("スキーマ限定アカウントの場合パスワード期限切れの設定はできません。"));

    // Locked, it is not taken for a schema-only account.
    ServeUser({108, "USERS", "TEMP", "DEFAULT", nullptr, nullptr, "LOCKED", "NONE"});
    w = Open("APP2");
    EXPECT_FALSE(w->chkSchemaLimited->isChecked());
    EXPECT_EQ(w->txtPassword1->text(), PasswordPlaceholder());
}

TEST_F(UserEditorTest, DoubleClickOnARoleOpensItsEditor) {
    RegisterUserEditors();
    server.on(QString::fromLatin1(kRoleQuery))
        .returns({{"PASSWORD_REQUIRED", FieldType::Varchar2}}, {{"NO"}});
    TfrmUser* w = Open("HR");
    EXPECT_EQ(qzo::app::catalog().WindowKindFor(otOtherUser).name, "TfrmUser");
    w->chkRole->setCurrentRow(0);
    w->chkRoleDblClick();
    QStringList titles;
    for (QMdiSubWindow* sub : main.area.subWindowList())
        titles << sub->windowTitle();
    EXPECT_TRUE(titles.contains("ROLE - APP_ROLE @ ORCL")) << titles.join('|').toStdString();
}

TEST_F(UserEditorTest, SearchBoxesFindOnEnterAndTheDeleteKeyRevokes) {
    TfrmUser* w = Open("HR");
    w->txtRFind->setText("conn");
    QTest::keyClick(w->txtRFind, Qt::Key_Return);
    EXPECT_EQ(w->chkRole->currentRow(), 1);
    w->txtSFind->setText("unlimited");
    w->btnSFind->click();
    EXPECT_EQ(w->chkSys->currentRow(), 2);
    w->txtOFind->setText("dept");
    QTest::keyClick(w->txtOFind, Qt::Key_Enter);
    EXPECT_EQ(w->lstObj->currentRow(), 1);

    qzo::test::ScriptedResponder responder;
    QStringList offered;
    responder.answerDialog(qzo::test::TickAndAnswer(mb::IDNO, {}, &offered));
    QTest::keyClick(w->lstObj, Qt::Key_Delete);
    EXPECT_EQ(offered.size(), 2);
    EXPECT_TRUE(Changes().isEmpty());
}

TEST_F(UserEditorTest, OlderServersHideWhatTheyDoNotKnow) {
    form->DBVer = 73400;
    for (int dbVer : {73400, qzo::app::release::kOracle12_1})
        server.on(UserQuery(dbVer))
            .returns({{"USER_ID", FieldType::Number},
                      {"DEFAULT_TABLESPACE", FieldType::Varchar2},
                      {"TEMPORARY_TABLESPACE", FieldType::Varchar2},
                      {"PROFILE", FieldType::Varchar2},
                      {"PASSWORD", FieldType::Varchar2},
                      {"EXTERNAL_NAME", FieldType::Varchar2},
                      {"ACCOUNT_STATUS", FieldType::Varchar2}},
                     {{105, "USERS", "TEMP", "DEFAULT", "GLOBAL", " ", " "}});
    TfrmUser* w = Open("HR");
    for (QWidget* hidden :
         std::initializer_list<QWidget*>{w->chkSchemaLimited, w->rdoGlobally, w->chkLock, w->chkPass})
        EXPECT_FALSE(hidden->isVisibleTo(w)) << hidden->objectName().toStdString();
    EXPECT_TRUE(server.statements().contains(UserQuery(73400)));
    EXPECT_TRUE(server.statements().contains(ObjectPrivilegesQuery(73400)));

    form->DBVer = qzo::app::release::kOracle12_1;
    TfrmUser* w12 = Open("HR2");
    EXPECT_FALSE(w12->chkSchemaLimited->isVisibleTo(w12));
    EXPECT_TRUE(w12->chkLock->isVisibleTo(w12));
}

namespace {

// The default-role list as "ROLE|mark" lines, "x" for a default role.
QStringList DefaultRoleLines(const TfrmUser* w) {
    QStringList out;
    for (int i = 0; i < w->chkDefaultRole->count(); ++i) {
        const QListWidgetItem* item = w->chkDefaultRole->item(i);
        out << item->text() + (item->checkState() == Qt::Checked ? "|x" : "|");
    }
    return out;
}

// Toggles a line of the default-role list with the space key.
void ToggleDefault(TfrmUser* w, int row) {
    w->chkDefaultRole->setFocus();
    w->chkDefaultRole->setCurrentRow(row);
    QTest::keyClick(w->chkDefaultRole, Qt::Key_Space);
}

}  // namespace

// DEFAULT_ROLE is shown for every granted role; nothing goes while it stands
// as loaded, and a change is one ALTER USER after the grants it needs.
TEST_F(UserEditorTest, DefaultRolesAreShownAndSetAfterTheGrants) {
    qzo::test::ServeGrants(server, {{"APP_ROLE", "YES", "YES"}, {"CONNECT", "NO", "NO"}}, {}, {});
    TfrmUser* w = Open("HR");
    EXPECT_EQ(w->lblDefaultRole->text(), "デフォルトロール");
    EXPECT_EQ(DefaultRoleLines(w), QStringList({"APP_ROLE|x", "CONNECT|"}));
    EXPECT_FALSE(w->Modified());
    ExpectRefused(w, kNoChange, false);

    ToggleDefault(w, 1);
    EXPECT_EQ(DefaultRoleLines(w), QStringList({"APP_ROLE|x", "CONNECT|x"}));
    EXPECT_TRUE(w->Modified());
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER USER HR DEFAULT ROLE ALL"}));

    // Reloaded as the server still says: DBA granted now shows as the server
    // will make it (not default beside a role that is not), and set default
    // it is granted before the DEFAULT ROLE statement names it.
    EXPECT_EQ(DefaultRoleLines(w), QStringList({"APP_ROLE|x", "CONNECT|"}));
    w->chkRole->ToggleLeft(2);
    EXPECT_EQ(DefaultRoleLines(w), QStringList({"APP_ROLE|x", "CONNECT|", "DBA|"}));
    ToggleDefault(w, 2);
    w->chkRole->ToggleLeft(0);  // APP_ROLE revoked: it leaves the list
    EXPECT_EQ(DefaultRoleLines(w), QStringList({"CONNECT|", "DBA|x"}));
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"REVOKE APP_ROLE FROM HR", "GRANT \"DBA\" TO HR",
                                      "ALTER USER HR DEFAULT ROLE \"DBA\""}));
}

// A new user's roles are default roles unless the user says otherwise.
TEST_F(UserEditorTest, NewUserSetsItsDefaultRolesOnlyWhenOneIsNot) {
    TfrmUser* w = OpenNew();
    EXPECT_EQ(w->chkDefaultRole->count(), 0);
    w->txtName->setText("APP");
    w->txtPassword1->setText("pw");
    w->txtPassword2->setText("pw");
    w->chkRole->ToggleLeft(0);
    w->chkRole->ToggleLeft(1);
    EXPECT_EQ(DefaultRoleLines(w), QStringList({"APP_ROLE|x", "CONNECT|x"}));
    ToggleDefault(w, 1);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE USER APP\nIDENTIFIED BY \"pw\"", "GRANT APP_ROLE TO APP",
                                      "GRANT \"CONNECT\" TO APP", "ALTER USER APP DEFAULT ROLE APP_ROLE"}));
}

// The server refuses the statement: its message is shown in the run's log and
// the window keeps what the user set.
TEST_F(UserEditorTest, RefusedDefaultRoleIsShownAndTheWindowKeepsTheSetting) {
    qzo::test::ServeGrants(server, {{"APP_ROLE", "YES", "YES"}, {"CONNECT", "NO", "NO"}}, {}, {});
    const QString refused = "ORA-01955: DEFAULT ROLE 'CONNECT' not granted to user";
    server.on("ALTER USER HR DEFAULT ROLE ALL").fails(1955, refused);
    // The program's own execution window, closed once it shows the error; the
    // preview stays the recording one.
    RegisterEditors();
    qzo::app::catalog().Provide<qzo::app::SvcShowDDL>(
        [](const qzo::app::TDDLScript&, const QString&, const QString&) { return true; });
    QString log;
    QObject polls;
    auto* poll = new QTimer(&polls);
    QObject::connect(poll, &QTimer::timeout, [&log, poll, refused] {
        TfrmDDLExec* exec = TfrmDDLExec::Current();
        if (!exec || !exec->txtLog->text().contains(refused))
            return;
        poll->stop();
        log = exec->txtLog->text();
        exec->close();
    });
    poll->start(1);
    TfrmUser* w = Open("HR");
    ToggleDefault(w, 1);
    qzo::test::ScriptedResponder responder;
    responder.allowUnused();
    responder.answer(mb::IDYES);  // ending the paused run, where it asks
    server.clearLog();
    w->Compile();
    EXPECT_FALSE(TfrmDDLExec::Current());
    EXPECT_EQ(Changes(), QStringList({"ALTER USER HR DEFAULT ROLE ALL"}));
    EXPECT_TRUE(log.contains("ALTER USER HR DEFAULT ROLE ALL\n《エラー》\n" + refused)) << log.toStdString();
    EXPECT_TRUE(w->Modified());
    EXPECT_FALSE(w->IsNew());
    EXPECT_EQ(DefaultRoleLines(w), QStringList({"APP_ROLE|x", "CONNECT|x"}));
}

// The DEFAULT ROLE of a run that failed after it is the server's: the next
// compile does not send it again, and setting the roles back sends what undoes
// it. A role granted again by that run holds a default the load did not see.
TEST_F(UserEditorTest, ADefaultRoleThatRanBeforeAFailureIsTheBaselineAfterIt) {
    qzo::test::ProvideCountingRun(true);
    qzo::test::ServeGrants(server, {{"APP_ROLE", "YES", "YES"}, {"CONNECT", "NO", "NO"}}, {}, {});
    TfrmUser* w = Open("HR");
    ToggleDefault(w, 1);         // CONNECT default: ALL
    w->chkSys->ToggleLeft(1);    // SYSDBA granted, refused every time
    w->chkRole->ToggleRight(0);  // APP_ROLE loses its ADMIN OPTION: revoked and granted again
    server.on("GRANT SYSDBA TO HR").fails(1031, "ORA-01031: insufficient privileges");
    const QStringList compiles[] = {
        {"REVOKE APP_ROLE FROM HR", "GRANT APP_ROLE TO HR", "ALTER USER HR DEFAULT ROLE ALL",
         "GRANT SYSDBA TO HR"},
        {"GRANT SYSDBA TO HR"},
        {"ALTER USER HR DEFAULT ROLE APP_ROLE", "GRANT SYSDBA TO HR"},  // CONNECT set back
    };
    for (int i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        if (i == 2) {
            ToggleDefault(w, 1);
            EXPECT_EQ(DefaultRoleLines(w), QStringList({"APP_ROLE|x", "CONNECT|"}));
        }
        // What ran and what was refused, when something ran.
        const bool ran = compiles[i].size() > 1;
        qzo::test::ScriptedResponder responder;
        if (ran)
            responder.answer(mb::IDOK);
        server.clearLog();
        w->Compile();
        EXPECT_EQ(Changes(), compiles[i]);
        EXPECT_EQ(responder.messages().size(), ran ? 1 : 0);
        EXPECT_TRUE(w->Modified());
    }
}

// Esc during the OS prefix's read keeps the prefix read before and says so.
TEST_F(UserEditorTest, EscDuringTheOSPrefixKeepsTheOneRead) {
    TfrmUser* w = OpenNew();
    ASSERT_EQ(w->OSPrm, "OPS$");
    qzo::test::Rule& prefix = server.on(QString::fromLatin1(kOSPrefixQuery)).hold();
    qzo::test::ScriptedResponder responder;
    main.statusCalls.clear();
    {
        qzo::test::EscWhenHeld esc(w, prefix);
        w->SetQueryTexts();
        esc.Stopped();
    }
    EXPECT_TRUE(responder.messages().isEmpty());
    EXPECT_EQ(main.statusCalls, QStringList({"text:処理を中断しました。"}));
    EXPECT_EQ(w->OSPrm, "OPS$");
    w->txtName->setText("APP");
    w->rdoExternally->click();
    EXPECT_EQ(w->txtName->text(), "OPS$APP");
}
