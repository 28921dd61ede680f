// The database destination editor: an enabled destination disabled around its
// changes, the agent pickers and checks by release, and the plain delete question.
#include "controls/input_controls.h"
#include "platform/application.h"
#include "scheduler/db_destination_editor.h"
#include "scheduler_editor_fixture.h"

#include <QLabel>
#include <QTest>

using namespace qzo::scheduler;
using qzo::test::FieldType;
namespace mb = qzo::platform::mb;

namespace {

class DBDestinationEditorTest : public test::SchedulerEditorTest {
protected:
    void SetUp() override {
        SchedulerEditorTest::SetUp();
        Exists(QStringLiteral("ALL_SCHEDULER_DB_DESTS"), QStringLiteral("REMOTE1"))
            .returns({{"OWNER", FieldType::Varchar2},
                      {"DESTINATION_NAME", FieldType::Varchar2},
                      {"CONNECT_INFO", FieldType::Varchar2},
                      {"AGENT_OWNER", FieldType::Varchar2},
                      {"AGENT", FieldType::Varchar2},
                      {"ENABLED", FieldType::Varchar2},
                      {"COMMENTS", FieldType::Varchar2}},
                     {{"SCOTT", "REMOTE1", "orcl2", "SYS", "AGT1", "TRUE", "db2"}});
    }
    TfrmJobDBConnect* Open(const QString& name) {
        return TfrmJobDBConnect::Open(form.get(), QStringLiteral("SCOTT"), name);
    }
    static QStringList Set(const char* attribute, const QString& value) {
        return {"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'SCOTT.REMOTE1'",
                QStringLiteral(",ATTRIBUTE =>  '%1'").arg(QLatin1String(attribute)),
                QStringLiteral(",VALUE     =>  ") + value, ");"};
    }
    static QStringList Call(const char* procedure) {
        return {QString::fromLatin1(procedure) + QLatin1Char('('), " name             => 'SCOTT.REMOTE1'",
                ");"};
    }
};

}  // namespace

TEST_F(DBDestinationEditorTest, AnEnabledDestinationIsDisabledAroundEveryChange) {
    TfrmJobDBConnect* w = Open(QStringLiteral("REMOTE1"));
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DATABASE DESTINATION - SCOTT.REMOTE1 @ ORCL"));
    EXPECT_EQ(w->cmbAgtSchema->Text(), QStringLiteral("SYS"));
    EXPECT_EQ(w->cmbAgtObject->Text(), QStringLiteral("AGT1"));
    EXPECT_EQ(w->txtConnect->text(), QStringLiteral("orcl2"));
    EXPECT_TRUE(w->chkEnabled->isChecked());
    EXPECT_FALSE(w->Modified());

    struct Case {
        const char* name;
        std::function<void()> edit;
        QStringList calls;
    };
    const QStringList disable = Call("DBMS_SCHEDULER.DISABLE");
    const QStringList enable = Call("DBMS_SCHEDULER.ENABLE");
    const std::vector<Case> cases = {
        {"comment only", [&] { w->txtComment->setText(QStringLiteral("x")); },
         disable + Set("COMMENTS", "'x'") + enable},
        {"nothing changed still cycles", [] {}, disable + enable},
        {"agent schema alone", [&] { w->cmbAgtSchema->setText(QStringLiteral("HR")); },
         disable + Set("AGENT", "'HR.AGT1'") + enable},
        {"connect info cleared", [&] { w->txtConnect->clear(); },
         disable +
             QStringList{"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", " NAME      =>  'SCOTT.REMOTE1'",
                         ",ATTRIBUTE =>  'CONNECT_INFO'", ");"} +
             enable},
        {"unticked", [&] { QTest::mouseClick(w->chkEnabled, Qt::LeftButton); }, disable},
    };
    for (const Case& c : cases) {
        server.clearLog();
        c.edit();
        w->Compile();
        ASSERT_EQ(Changes().size(), 1) << c.name;
        EXPECT_EQ(BlockLines(Changes().at(0)), Block(c.calls)) << c.name;
    }
    // A refused change after the disable (each call commits): enabled again.
    TfrmJobDBConnect* refused = Open(QStringLiteral("REMOTE1"));
    server.onFragment(QStringLiteral("'AGENT'")).fails(27476, QStringLiteral("ORA-27476: does not exist"));
    server.clearLog();
    refused->cmbAgtSchema->setText(QStringLiteral("NOBODY"));
    refused->Compile();
    ASSERT_EQ(Changes().size(), 2);
    EXPECT_EQ(BlockLines(Changes().at(0)), Block(disable + Set("AGENT", "'NOBODY.AGT1'") + enable));
    EXPECT_EQ(Changes().at(1),
              QStringLiteral("BEGIN ") + enable.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n END;"));
    EXPECT_TRUE(refused->Modified());
    // Disabled as loaded: ticking it alone enables it.
    Exists(QStringLiteral("ALL_SCHEDULER_DB_DESTS"), QStringLiteral("REMOTE2"))
        .returns({{"OWNER", FieldType::Varchar2},
                  {"DESTINATION_NAME", FieldType::Varchar2},
                  {"CONNECT_INFO", FieldType::Varchar2},
                  {"AGENT_OWNER", FieldType::Varchar2},
                  {"AGENT", FieldType::Varchar2},
                  {"ENABLED", FieldType::Varchar2},
                  {"COMMENTS", FieldType::Varchar2}},
                 {{"SCOTT", "REMOTE2", "orcl3", "SYS", "AGT1", "FALSE", nullptr}});
    TfrmJobDBConnect* off = Open(QStringLiteral("REMOTE2"));
    EXPECT_FALSE(off->chkEnabled->isChecked());
    server.clearLog();
    QTest::mouseClick(off->chkEnabled, Qt::LeftButton);
    off->Compile();
    EXPECT_EQ(BlockLines(Changes().value(0)),
              Block({"DBMS_SCHEDULER.ENABLE(", " name             => 'SCOTT.REMOTE2'", ");"}));
}

TEST_F(DBDestinationEditorTest, NewDestinationIsCreatedDisabledUnlessTicked) {
    TfrmJobDBConnect* w = Open(QString());
    EXPECT_EQ(w->windowTitle(), QStringLiteral("DATABASE DESTINATION - 新規"));
    w->txtName->setText(QStringLiteral("REMOTE1"));
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("エージェントのスキーマ名を入力して下さい。"));
    w->cmbAgtSchema->setText(QStringLiteral("SYS"));
    responder.answer(mb::IDOK);
    EXPECT_THROW(w->Compile(), qzo::platform::EAbort);
    EXPECT_EQ(responder.messages().last().text,
              QStringLiteral("エージェントのオブジェクト名を入力して下さい。"));
    w->cmbAgtObject->setText(QStringLiteral("AGT1"));
    w->txtConnect->setText(QStringLiteral("orcl2"));
    w->Compile();
    EXPECT_EQ(
        BlockLines(Changes().value(0)),
        Block(QStringList{"DBMS_SCHEDULER.CREATE_DATABASE_DESTINATION(",
                          " destination_name  => 'SCOTT.REMOTE1'", ",agent             => '\"SYS\".AGT1'",
                          ",tns_name          => 'orcl2'", ",comments          => NULL", ");"} +
              Call("DBMS_SCHEDULER.DISABLE")));
    EXPECT_FALSE(w->IsNew());

    // The delete question is a plain one, No by default.
    server.clearLog();
    responder.answer(mb::IDNO);
    w->actDeleteExecute();
    EXPECT_TRUE(Changes().isEmpty());
    EXPECT_EQ(responder.messages().last().text, QStringLiteral("データベース接続先を削除しますか？"));
    EXPECT_EQ(responder.messages().last().defaultButton(), mb::DEFBUTTON2);
    responder.answer(mb::IDYES).answer(mb::IDOK);
    w->actDeleteExecute();
    EXPECT_EQ(Changes(), QStringList{QStringLiteral("BEGIN DBMS_SCHEDULER.DROP_DATABASE_DESTINATION(\r\n "
                                                    "destination_name  => 'SCOTT.REMOTE1'\r\n);\r\n END;")});
}

TEST_F(DBDestinationEditorTest, AgentPickersFollowTheRelease) {
    server
        .on(QStringLiteral(
            "SELECT DESTINATION_NAME FROM ALL_SCHEDULER_EXTERNAL_DESTS WHERE OWNER LIKE :OWNER "
            "ORDER BY DESTINATION_NAME"))
        .returns({{"DESTINATION_NAME", FieldType::Varchar2}}, {{"AGT1"}, {"AGT2"}});
    TfrmJobDBConnect* w = Open(QStringLiteral("REMOTE1"));
    w->cmbAgtObjectDropDown();
    EXPECT_EQ(w->cmbAgtObject->count(), 2);
    EXPECT_EQ(w->cmbAgtObject->Text(), QStringLiteral("AGT1"));
    EXPECT_EQ(server.lastStatement(QStringLiteral("EXTERNAL_DESTS WHERE"))->bind(QStringLiteral("OWNER")),
              qzo::db::Value(QStringLiteral("SYS")));
    EXPECT_FALSE(w->Modified());

    // Older servers: no agent owner to show, check or send.
    form->DBVerEx = 11020004;
    TfrmJobDBConnect* old = Open(QString());
    EXPECT_TRUE(old->cmbAgtSchema->isHidden());
    EXPECT_TRUE(old->findChild<QLabel*>(QStringLiteral("lblAgtSchema"))->isHidden());
    old->cmbAgtObjectDropDown();
    EXPECT_TRUE(
        server.lastStatement(QStringLiteral("EXTERNAL_DESTS"))
            ->sql.endsWith(QLatin1String("FROM ALL_SCHEDULER_EXTERNAL_DESTS ORDER BY DESTINATION_NAME")));
    server.clearLog();
    old->txtName->setText(QStringLiteral("REMOTE2"));
    old->cmbAgtObject->setText(QStringLiteral("AGT1"));
    // The scripted server keeps no destination: the reload after the create finds none.
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK);
    old->Compile();
    EXPECT_TRUE(Changes().value(0).contains(QLatin1String(",agent             => 'AGT1'")));
}
