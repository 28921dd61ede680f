// Reads whose failures pass silently, the memory advice and the support
// information, when the session is lost during them: the loss stops the
// gathering as the read's own error, no dialog opens on the figures read before
// it, and the connection window tells the loss once.

#include "admin_fixture.h"

#include "adm_lost_session.h"

#include "admin/memory_advice.h"
#include "admin/support_info.h"

using namespace qzo::connection;
using namespace qzo::admin;
using namespace qzo::admin::test;
using qzo::db::FieldType;
namespace mb = qzo::platform::mb;

class AdmLostReadsTest : public AdminTest {};

TEST_F(AdmLostReadsTest, MemoryAdvice_TheLossDuringTheAdviceReadOpensNoDialogAndIsToldOnce) {
    const QString libraryCache = QStringLiteral(
        "SELECT NAMESPACE, SUM(PINS), SUM(PINHITS), SUM(RELOADS) FROM V$LIBRARYCACHE GROUP BY NAMESPACE");
    const QString sysstat =
        QStringLiteral("SELECT NAME, VALUE FROM V$SYSSTAT WHERE NAME IN ('session logical reads','physical "
                       "reads','physical reads direct','physical reads direct (lob)')");
    struct Case {
        const char* name;
        QString before;  // read whole before the advice, "" for none
        QString lost;    // the statement of the advice read that finds the session lost
        std::function<void(TfrmObject*)> show;
    };
    const Case cases[] = {
        {"shared pool", libraryCache, QStringLiteral("FROM V$SHARED_POOL_ADVICE"),
         [](TfrmObject* cw) { TfrmSharedAdvice::ShowWindow(cw, 0); }},
        // The advice state is read first, the advice after it in the same step.
        {"buffer cache", sysstat, QStringLiteral("FROM V$PARAMETER WHERE NAME = 'db_cache_advice'"),
         [](TfrmObject* cw) { TfrmCacheAdvice::ShowWindow(cw, 0); }},
        {"PGA", QString(), QStringLiteral("FROM V$PGA_TARGET_ADVICE"),
         [](TfrmObject* cw) { TfrmPGAAdvice::ShowWindow(cw, 0); }},
    };
    int sid = 70;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        answerServerFacts(QStringLiteral("19.3.0.0.0"), ++sid, QStringLiteral("SCOTT"));
        TfrmObject* cw = open();
        if (!c.before.isEmpty())
            server->on(c.before).returns({{"N", FieldType::Varchar2}, {"V", FieldType::Number}}, {});
        server->onFragment(c.lost).fails(3113, kLostSession);
        qzo::test::ScriptedResponder responder;
        EXPECT_EQ(ErrorOf([&] { c.show(cw); }), 3113) << "the loss reaches the handler as the read's error";
        EXPECT_TRUE(responder.dialogs().isEmpty()) << "no advice from part of the figures";
        ExpectOneOffer(responder);
    }
}

// The first of the connection's guarded reads finds the session lost: the reads
// after it are not sent, and no window opens with part of the facts.
TEST_F(AdmLostReadsTest, SupportInformation_TheLossStopsTheGatheringAndIsToldOnce) {
    open();
    server->onFragment(QStringLiteral("USER_ROLE_PRIVS")).fails(3113, kLostSession);
    server->clearLog();
    qzo::test::ScriptedResponder responder;
    EXPECT_EQ(ErrorOf([] { TfrmSupport::ShowWindow(); }), 3113);
    EXPECT_TRUE(responder.dialogs().isEmpty()) << "no window with part of the facts";
    EXPECT_EQ(server->statements().size(), 1) << server->statements().join(u'\n').toStdString();
    ExpectOneOffer(responder);
}
