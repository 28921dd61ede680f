// The role editor window on the scripted server: how a role is identified, the
// password it never takes from the placeholder, its grants, script and delete.
#include "app/catalog.h"
#include "app/color_scheme.h"
#include "controls/check_list_box.h"
#include "controls/input_controls.h"
#include "controls/memo.h"
#include "editors/common/editor_kit.h"
#include "editors/user/role_editor.h"
#include "fake_db_form.h"
#include "main_stub.h"
#include "platform/application.h"
#include "platform/dialogs.h"
#include "sql/editor_frame.h"
#include "support/dialog_responder.h"
#include "user_dictionary.h"

#include <QTabWidget>
#include <gtest/gtest.h>

using namespace qzo::app;

using namespace qzo::editors;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kMissing = QStringLiteral("パスワードを入力して下さい。");

class RoleEditorTest : public ::testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<FakeDBForm>(QStringLiteral("SYSTEM"));
        qzo::test::ServePrivilegeLists(server);
        qzo::test::ServeGrants(server, {{"CONNECT", "NO"}}, {{"CREATE SESSION", "YES"}},
                               {{"HR", "EMP", "SELECT", "NO", "TABLE"}});
        ServeRole("YES");
    }
    void ServeRole(const char* required) {
        server.on(QString::fromLatin1(kRoleQuery))
            .returns({{"PASSWORD_REQUIRED", FieldType::Varchar2}}, {{required}});
    }
    TfrmRole* Open(const QString& name, int openMode = omDefine) {
        return TfrmRole::Open(form.get(), name, openMode);
    }
    QStringList Changes() const { return qzo::test::Changes(server); }

    qzo::test::UserOptionGuard options;
    qzo::app::CatalogSnapshot snapshot;
    qzo::test::RecordingPipeline pipeline;
    MainStub main;
    qzo::test::ScriptedServer server;
    std::unique_ptr<FakeDBForm> form;
};

}  // namespace

TEST_F(RoleEditorTest, FreshRoleIsNotIdentifiedAndGrantsItsTickedLines) {
    TfrmRole* w = Open(QString());
    EXPECT_EQ(w->windowTitle(), "ROLE - 新規");
    EXPECT_TRUE(w->rdoPassNo->isChecked());
    EXPECT_FALSE(w->txtPassword1->isEnabled());
    EXPECT_FALSE(w->txtPassword2->isEnabled());
    w->txtName->setText("R");
    w->chkSys->ToggleLeft(0);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"CREATE ROLE R\nNOT IDENTIFIED", "GRANT CREATE SESSION TO R"}));
    EXPECT_EQ(w->windowTitle(), "ROLE - R @ ORCL");
}

TEST_F(RoleEditorTest, PasswordRoleAsksForThePasswordBeforeAnyChange) {
    TfrmRole* w = Open("R");
    EXPECT_TRUE(w->rdoPassYes->isChecked());
    EXPECT_EQ(w->txtPassword1->text(), PasswordPlaceholder());
    EXPECT_TRUE(w->chkSys->CheckedR(0));
    EXPECT_EQ(w->chkSys->item(0)->foreground().color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    EXPECT_EQ(ListItems(w->lstObj), QStringList({"SELECT ON HR.EMP"}));
    w->chkRole->ToggleLeft(0);  // APP_ROLE granted
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
        EXPECT_EQ(responder.messages().at(0).text, kMissing);
        EXPECT_TRUE(Changes().isEmpty());
    }
    // Typed twice, the password keeps its case and stands quoted.
    w->txtPassword1->setText("Mixed#Pw");
    w->txtPassword2->setText("Mixed#Pw");
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER ROLE R\nIDENTIFIED BY \"Mixed#Pw\"", "GRANT APP_ROLE TO R"}));
    EXPECT_EQ(pipeline.previews.last(),
              QStringList({"ALTER ROLE R", "IDENTIFIED BY ********", "/", "GRANT APP_ROLE TO R", "/"}));
}

TEST_F(RoleEditorTest, AfterARunFailingMidwayThePasswordIsNotSentAgain) {
    qzo::test::ProvideCountingRun(true);
    TfrmRole* w = Open("R");
    w->txtPassword1->setText("Mixed#Pw");
    w->txtPassword2->setText("Mixed#Pw");
    w->chkRole->ToggleLeft(0);  // APP_ROLE granted
    server.on("GRANT APP_ROLE TO R").fails(1031, "ORA-01031: insufficient privileges").then().affects(0);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        EXPECT_EQ(Changes(),
                  QStringList({"ALTER ROLE R\nIDENTIFIED BY \"Mixed#Pw\"", "GRANT APP_ROLE TO R"}));
        EXPECT_EQ(responder.messages().size(), 1);
    }
    EXPECT_TRUE(w->Modified());
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"GRANT APP_ROLE TO R"}));
    EXPECT_FALSE(w->Modified());
}

// The ADMIN OPTION a run that failed midway gave is the role's: taking it away
// again revokes the privilege and grants it without the option.
TEST_F(RoleEditorTest, AnAdminOptionThatRanBeforeAFailureIsTakenAwayAgain) {
    qzo::test::ProvideCountingRun(true);
    ServeRole("NO");
    TfrmRole* w = Open("R");
    w->chkSys->ToggleRight(2);  // UNLIMITED TABLESPACE with the ADMIN OPTION
    w->chkRole->ToggleLeft(0);  // APP_ROLE granted, refused once
    server.on("GRANT APP_ROLE TO R").fails(1031, "ORA-01031: insufficient privileges").then().affects(0);
    {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->Compile();
        EXPECT_EQ(Changes(),
                  QStringList({"GRANT APP_ROLE TO R", "GRANT UNLIMITED TABLESPACE TO R WITH ADMIN OPTION"}));
        EXPECT_EQ(responder.messages().size(), 1);
    }
    w->chkSys->ToggleRight(2);
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"GRANT APP_ROLE TO R", "REVOKE UNLIMITED TABLESPACE FROM R",
                                      "GRANT UNLIMITED TABLESPACE TO R"}));
    EXPECT_FALSE(w->Modified());
}

TEST_F(RoleEditorTest, IdentificationChangesAndGrantChangesWithoutAPasswordQuestion) {
    struct Case {
        const char* what;
        const char* required;
        std::function<void(TfrmRole*)> edit;
        QStringList sent;
    };
    const std::vector<Case> cases = {
        {"password to none",
         "YES",
         [](TfrmRole* w) { w->rdoPassNo->click(); },
         {"ALTER ROLE R\nNOT IDENTIFIED"}},
        {"to global",
         "NO",
         [](TfrmRole* w) { w->rdoGlobally->click(); },
         {"ALTER ROLE R\nIDENTIFIED GLOBALLY"}},
        {"external, grant taken away",
         "EXTERNAL",
         [](TfrmRole* w) { w->chkRole->ToggleLeft(1); },
         {"REVOKE \"CONNECT\" FROM R"}},
        // An unknown value opens as not identified.
        {"unknown value, admin option taken away",
         "UNKNOWN",
         [](TfrmRole* w) {
             EXPECT_TRUE(w->rdoPassNo->isChecked());
             w->chkSys->ToggleRight(0);
         },
         {"REVOKE CREATE SESSION FROM R", "GRANT CREATE SESSION TO R"}},
    };
    for (const Case& c : cases) {
        ServeRole(c.required);
        TfrmRole* w = Open(QStringLiteral("R_") + QString::fromLatin1(c.required));
        w->txtName->setText("R");  // the statements name the role R
        server.clearLog();
        c.edit(w);
        w->Compile();
        EXPECT_EQ(Changes(), c.sent) << c.what;
    }
}

// A role enabled through its package keeps IDENTIFIED USING in its script and
// source page, and a grant change leaves it so; only another identification
// the user chooses replaces it.
TEST_F(RoleEditorTest, ApplicationRoleKeepsItsPackage) {
    ServeRole("NO");
    server.on(QString::fromLatin1(kApplicationRoleQuery))
        .returns({{"SCHEMA", FieldType::Varchar2}, {"PACKAGE", FieldType::Varchar2}}, {{"HR", "sec_pkg"}});
    const QString script =
        ScriptInMemory([&](QIODevice* stream) { TfrmRole::GetScript(form.get(), "R", stream); });
    EXPECT_TRUE(script.startsWith("CREATE ROLE R\r\nIDENTIFIED USING HR.\"sec_pkg\"\r\n/\r\n"))
        << script.toStdString();

    TfrmRole* w = Open("R");
    EXPECT_TRUE(w->rdoPassNo->isChecked());
    EXPECT_FALSE(w->txtPassword1->isEnabled());
    server.clearLog();
    w->chkRole->ToggleLeft(1);
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"REVOKE \"CONNECT\" FROM R"}));

    w->pagObject->setCurrentWidget(w->tabSource);
    EXPECT_TRUE(w->fraMemo->txtSQL->Text().startsWith("CREATE ROLE R\nIDENTIFIED USING HR.\"sec_pkg\"\n/"))
        << w->fraMemo->txtSQL->Text().toStdString();

    w->pagObject->setCurrentWidget(w->tabDefine);
    server.clearLog();
    w->rdoExternally->click();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"ALTER ROLE R\nIDENTIFIED EXTERNALLY"}));
}

TEST_F(RoleEditorTest, UseLowerNameNoLongerChangesThePassword) {
    for (bool lower : {false, true}) {
        G_Option.UseLowerName = lower;
        TfrmRole* w = Open(lower ? "R2" : "R1");
        w->txtPassword1->setText("abc1");
        w->txtPassword2->setText("abc1");
        server.clearLog();
        w->Compile();
        const QString name = lower ? "\"R2\"" : "R1";
        EXPECT_EQ(Changes(), QStringList({"ALTER ROLE " + name + "\nIDENTIFIED BY \"abc1\""})) << lower;
    }
}

TEST_F(RoleEditorTest, ScriptCarriesThePlaceholderWhichTheSourcePageRefuses) {
    const QString script =
        ScriptInMemory([&](QIODevice* stream) { TfrmRole::GetScript(form.get(), "R", stream); });
    EXPECT_EQ(script,
              "CREATE ROLE R\r\nIDENTIFIED BY \"          \"\r\n/\r\nGRANT \"CONNECT\" TO R\r\n/\r\n"
              "GRANT CREATE SESSION TO R WITH ADMIN OPTION\r\n/\r\nGRANT SELECT ON HR.EMP TO R\r\n/\r\n");

    TfrmRole* w = Open("R", omSource);
    const QString loaded = w->fraMemo->txtSQL->Text();
    // A changed CREATE that still holds the placeholder would send it as the
    // password, also with the placeholder on a line of its own.
    for (const char* placeholder : {"\"          \"", "\n  \"          \""}) {
        qzo::test::ScriptedResponder responder;
        responder.answer(mb::IDOK);
        w->fraMemo->txtSQL->SetText(QString(loaded).replace(
            " \"          \"", QStringLiteral(" %1 CONTAINER = CURRENT").arg(QLatin1String(placeholder))));
        server.clearLog();
        w->Compile();
        EXPECT_EQ(responder.messages().value(0).text, "パスワード（IDENTIFIED BY句）を入力してください。")
            << placeholder;
        EXPECT_TRUE(Changes().isEmpty()) << Changes().join('|').toStdString();
        EXPECT_FALSE(w->Modified());
    }
    // Unchanged, the page has nothing to send.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    w->Compile();
    EXPECT_EQ(responder.messages().at(0).text, "変更箇所が見つかりませんでした。");
    EXPECT_TRUE(Changes().isEmpty());
}

// Every grantee of a dropped role loses it: the source page sends what the edit
// changes instead, and drops only after a question whose default keeps the role.
TEST_F(RoleEditorTest, SourcePageSendsTheDifferenceNotADrop) {
    struct Case {
        const char* what;
        std::function<QString(QString)> edit;
        QStringList sent;
    };
    const std::vector<Case> cases = {
        {"password typed",
         [](QString t) { return t.replace("\"          \"", "\"Pw1\""); },
         {"ALTER ROLE R\nIDENTIFIED BY \"Pw1\""}},
        {"clause left out, blanks and case changed",
         [](QString t) {
             return t.replace("CREATE ROLE R\nIDENTIFIED BY \"          \"", "CREATE ROLE R")
                 .replace("GRANT SELECT ON HR.EMP TO R", "grant  select on HR.EMP\nto R;");
         },
         {"ALTER ROLE R\nNOT IDENTIFIED"}},
        {"grant taken out, admin option taken away, grant added",
         [](QString t) {
             return t.replace("GRANT \"CONNECT\" TO R\n/\n", "")
                 .replace(" WITH ADMIN OPTION", "")
                 .append("\nGRANT DBA TO R\n/");
         },
         {"REVOKE \"CONNECT\" FROM R", "REVOKE CREATE SESSION FROM R", "GRANT CREATE SESSION TO R",
          "GRANT DBA TO R"}},
    };
    for (const Case& c : cases) {
        TfrmRole* w = Open("R", omSource);
        w->fraMemo->txtSQL->SetText(c.edit(w->fraMemo->txtSQL->Text()));
        server.clearLog();
        qzo::test::ScriptedResponder responder;
        w->Compile();
        EXPECT_TRUE(responder.messages().isEmpty()) << c.what;
        EXPECT_EQ(Changes(), c.sent) << c.what;
        w->actExitExecute();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    }
}

TEST_F(RoleEditorTest, SourcePageDropsOnlyWhenAskedAndAnsweredYes) {
    TfrmRole* w = Open("R", omSource);
    // A renamed CREATE cannot be an ALTER of this role.
    w->fraMemo->txtSQL->SetText("CREATE ROLE R2\nNOT IDENTIFIED\n/");
    for (int answer : {mb::IDNO, mb::IDYES}) {
        qzo::test::ScriptedResponder responder;
        responder.answer(answer);
        server.clearLog();
        w->Compile();
        ASSERT_FALSE(responder.messages().isEmpty());
        const auto& question = responder.messages().at(0);
        EXPECT_EQ(question.text,
                  "ロール R を削除してから作成し直します。\n"
                  "このロールを付与されているユーザーとロールは、このロールを失います。\n実行しますか？");
        EXPECT_EQ(question.defaultButton(), unsigned(mb::DEFBUTTON2));
        EXPECT_EQ(Changes(), answer == mb::IDYES
                                 ? QStringList({"DROP ROLE R", "CREATE ROLE R2\nNOT IDENTIFIED"})
                                 : QStringList())
            << answer;
    }
}

TEST_F(RoleEditorTest, RefusedGrantOfTheSourcePageLeavesTheRoleAndTheEdit) {
    TfrmRole* w = Open("R", omSource);
    const QString edited = w->fraMemo->txtSQL->Text().append("\nGRANT DBA TO R\n/");
    w->fraMemo->txtSQL->SetText(edited);
    server.on("GRANT DBA TO R").fails(1031, "ORA-01031: insufficient privileges");
    server.clearLog();
    w->Compile();
    EXPECT_EQ(Changes(), QStringList({"GRANT DBA TO R"}));
    EXPECT_EQ(w->fraMemo->txtSQL->Text(), edited);
    EXPECT_FALSE(w->IsNew());
}

TEST_F(RoleEditorTest, DeleteDropsTheRoleWithoutOptions) {
    TfrmRole* w = Open("R");
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(responder.messages().at(0).text, "オブジェクトを削除しますか？");
    EXPECT_EQ(responder.messages().at(0).defaultButton(), unsigned(mb::DEFBUTTON2));
    EXPECT_EQ(Changes(), QStringList({"DROP ROLE R"}));
}
