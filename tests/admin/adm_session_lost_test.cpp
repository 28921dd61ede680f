// The session monitor's actions on a session when the program's own session is
// lost by their statement: the loss goes on to the handler as the statement's
// own error and the connection window tells it once, with its offer of a new
// logon. No box of the action's own comes with it, no SYSDBA logon is offered
// as after a refusal, and the list is not read again on the lost session.

#include "admin_fixture.h"

#include "adm_lost_session.h"
#include "adm_session_actions.h"

using namespace qzo::connection;
using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

class AdmSessionLostTest : public AdminTest {};

TEST_F(AdmSessionLostTest, AnActionsStatementThatLosesTheSessionIsToldOnceByTheConnectionWindow) {
    std::vector<TSessionActionCase> cases = SessionActionCases();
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
        server->on(c.statement).fails(3113, kLostSession);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        if (c.asks)
            responder.answer(mb::IDYES);
        EXPECT_EQ(ErrorOf([&] { c.action(w); }), 3113) << "the loss reaches the handler as the call's error";
        ExpectOneOffer(responder, c.asks ? 1 : 0);
        EXPECT_EQ(server->statements(), QStringList{c.statement}) << "no SYSDBA retry, no reload";
        EXPECT_FALSE(cw->dbsTrace()->Connected());
        delete w->parentWidget();
    }
}
