// The session monitor's actions on a session when the program's own session is
// lost by their statement: the loss goes on to the handler as the statement's
// own error and the connection window tells it once, with its offer of a new
// logon. No box of the action's own comes with it, no SYSDBA logon is offered
// as after a refusal, and the list is not read again on the lost session.

#include "admin_fixture.h"

#include "adm_session_actions.h"
#include "db/errors.h"

#include <QCoreApplication>

using namespace qzo::connection;
using namespace qzo::admin;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

namespace {

const QString kLost = QStringLiteral("ORA-03113: end-of-file on communication channel");

const std::vector<qzo::db::ColumnInfo> kSessionColumns = {
    {"SID", FieldType::Number},          {"STATUS", FieldType::Varchar2}, {"USERNAME", FieldType::Varchar2},
    {"SCHEMANAME", FieldType::Varchar2}, {"OSUSER", FieldType::Varchar2}, {"MACHINE", FieldType::Varchar2},
    {"PROGRAM", FieldType::Varchar2},    {"SERIAL#", FieldType::Number},  {"COMMAND", FieldType::Number}};

// What leaves the action: the error's ORA code, 0 for none, -1 for the silent abort.
int ErrorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const qzo::db::EOracleError& e) {
        return e.ErrorCode();
    } catch (const qzo::platform::EAbort&) {
        return -1;
    }
    return 0;
}

}  // namespace

class AdmSessionLostTest : public qzo::admin::test::AdminTest {};

TEST_F(AdmSessionLostTest, AnActionsStatementThatLosesTheSessionIsToldOnceByTheConnectionWindow) {
    std::vector<qzo::admin::test::TSessionActionCase> cases = qzo::admin::test::SessionActionCases();
    cases.push_back({"trace off", 0, TraceStatement({23, 4711}, false), false,
                     [](TfrmSession* w) { w->actTraceOffExecute(); }});
    int sid = 60;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        answerServerFacts(QStringLiteral("19.3.0.0.0"), ++sid, QStringLiteral("SCOTT"));
        for (bool user : {true, false})
            for (bool bg : {true, false})
                if (user || bg)
                    server->on(SessionListQuery(user, bg))
                        .returns(kSessionColumns, {{23, "INACTIVE", "SCOTT", "SCOTT", "alice", "host1",
                                                    "sqlplus.exe", 4711, 3}});
        TfrmObject* cw = open();
        TfrmSession* w = TfrmAdminBase::Open<TfrmSession>(cw);
        ASSERT_TRUE(w);
        cw->G_nAcsPoint = c.acsPoint;
        ASSERT_EQ(w->lstSession->ItemCount(), 1);
        w->lstSession->setCurrentItem(w->lstSession->Items(0));
        server->on(c.statement).fails(3113, kLost);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        if (c.asks)
            responder.answer(mb::IDYES);
        EXPECT_EQ(ErrorOf([&] { c.action(w); }), 3113) << "the loss reaches the handler as the call's error";
        ASSERT_EQ(responder.messages().size(), c.asks ? 1 : 0)
            << responder.messages().last().text.toStdString();
        // The connection window's offer of a new logon, declined: the one box of the loss.
        responder.answer(mb::IDNO);
        QCoreApplication::processEvents();
        ASSERT_EQ(responder.messages().size(), c.asks ? 2 : 1);
        EXPECT_TRUE(responder.messages().last().text.startsWith(
            QStringLiteral("データベースとの接続が切断されました。")))
            << responder.messages().last().text.toStdString();
        EXPECT_EQ(server->statements(), QStringList{c.statement}) << "no SYSDBA retry, no reload";
        EXPECT_FALSE(cw->dbsTrace()->Connected());
        delete w->parentWidget();
    }
}
