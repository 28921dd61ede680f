// The SQL trace switch on the scripted server: the trace session's logon, the
// whole-instance choice, the statements per mode, and the trace session closed
// whichever way the dialog ends.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "admin/session_sql.h"
#include "connection/logon_dialog.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "support/esc_when_held.h"
#include "tuning/trace_exec.h"
#include "tuning/trace_fixture.h"
#include "tuning/trace_sessions.h"

#include <QAction>

using namespace qzo::connection;

namespace qzo::tuning {
namespace {

using qzo::db::AuthMode;
using qzo::db::FieldType;
namespace mb = platform::mb;

class TraceExecTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        // The logon dialog lists these instead of asking the client installation.
        connection::TfrmLogon::SetNetServiceNamesProvider([] { return QStringList{QStringLiteral("ORCL")}; });
        cw = open();
        server->setStrict(true);
        server->clearLog();
    }
    void TearDown() override {
        connection::TfrmLogon::SetNetServiceNamesProvider({});
        ConnectionTest::TearDown();
    }

    // The parameter query answers value; sessions answer the user-session list.
    void answerTrace(const QString& value, bool parameterFails = false) {
        auto& param = server->on(TraceParameterSQL()).forConnection(QStringLiteral("dbsTrace"));
        if (parameterFails)
            param.fails(942, QStringLiteral("ORA-00942: table or view does not exist"));
        else
            param.returns({{"VALUE", FieldType::Varchar2}}, {{value}});
        test::ReturnTraceSessions(
            server->on(admin::SessionListQuery(true, false))
                .forConnection(QStringLiteral("dbsTrace"))
                .forAuthMode(AuthMode::SysDba),
            {{130, "ACTIVE", "HR", "HR", "taro", "pc1", "C:\\app\\qzo.exe", 7, 3},
             {55, "ACTIVE", "SCOTT", "SCOTT", "hana", "pc2", "sqlplus@db1 (TNS V1-V3)", 42, 3},
             {9, "INACTIVE", "SYS", "SYS", "oracle", "db1", "oracle@db1 (J000)", 1001, 0}});
    }

    QStringList traceStatements() const {
        QStringList out;
        for (const qzo::test::LogEntry& e : server->log())
            if (e.kind == qzo::test::LogEntry::Kind::Execute &&
                (e.sql.startsWith(QLatin1String("BEGIN SYS.")) || e.sql.startsWith(QLatin1String("ALTER "))))
                out << e.sql + QStringLiteral(" [") + e.bind(QStringLiteral("SID")).toString() + u'|' +
                           e.bind(QStringLiteral("SERIAL")).toString() + u']';
        return out;
    }

    TfrmObject* cw = nullptr;
};

TEST_F(TraceExecTest, StartsTraceInTheChosenSessionsInListOrderBindingTheirTexts) {
    answerTrace(QStringLiteral("FALSE"));
    server->on(TraceInSessionSQL(true)).forConnection(QStringLiteral("dbsTrace")).affects(0);
    qzo::test::ScriptedResponder responder;
    QStringList captions, programs;
    bool allOffered = false;
    responder.answerDialogOf<TfrmTraceExec>([&](TfrmTraceExec* d) {
        EXPECT_EQ(d->windowTitle(), QStringLiteral("トレース実行"));
        EXPECT_EQ(d->btnOk->text(), QStringLiteral("開始(&S)"));
        EXPECT_TRUE(d->rdoTraceSession->isChecked());
        allOffered = d->rdoTraceAll->isEnabled();
        for (int i = 0; i < d->lstSession->ItemCount(); ++i) {
            captions << d->lstSession->Items(i)->text(0);
            programs << d->lstSession->Items(i)->text(5);
        }
        d->lstSession->Items(2)->setSelected(true);
        d->lstSession->Items(0)->setSelected(true);
        d->btnOkClick();
        return d->result();
    });
    responder.answer(mb::IDOK);
    TfrmTraceExec::ShowWindow(cw, TfrmTraceExec::emStart);

    EXPECT_TRUE(allOffered) << "starting the instance-wide trace is offered while the query works";
    EXPECT_EQ(captions, (QStringList{"       9", "      55", "     130"}));
    EXPECT_EQ(programs, (QStringList{"oracle@db1 (J000)", "sqlplus@db1 (TNS V1-V3)", "qzo.exe"}));
    EXPECT_EQ(
        traceStatements(),
        (QStringList{"BEGIN SYS.DBMS_SYSTEM.SET_SQL_TRACE_IN_SESSION(:SID, :SERIAL, TRUE); END; [9|1001]",
                     "BEGIN SYS.DBMS_SYSTEM.SET_SQL_TRACE_IN_SESSION(:SID, :SERIAL, TRUE); END; [130|7]"}));
    const qzo::test::LogEntry last = *server->lastStatement(QStringLiteral("BEGIN SYS."));
    EXPECT_EQ(last.bind(QStringLiteral("SID")).kind(), db::Value::Kind::Integer);
    EXPECT_EQ(last.bind(QStringLiteral("SERIAL")).kind(), db::Value::Kind::Integer);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("トレースを開始しました。"));
    EXPECT_FALSE(cw->dbsTrace()->Connected()) << "the trace session is closed after the dialog";
    EXPECT_EQ(cw->dbsTrace()->Params().GetAuthMode(), AuthMode::SysDba);
}

TEST_F(TraceExecTest, StopsTheWholeInstanceOnlyWhileItTracesAndFromRelease10) {
    struct Case {
        QString value;
        bool parameterFails;
        int dbVer;
        bool offered;
        QStringList statements;
        QString message;
    };
    const Case cases[] = {
        {QStringLiteral("TRUE"),
         false,
         qzo::app::release::kOracle12_1,
         true,
         {QStringLiteral("ALTER SYSTEM SET SQL_TRACE = FALSE [|]")},
         QStringLiteral("トレースを停止しました。")},
        {QStringLiteral("FALSE"), false, qzo::app::release::kOracle12_1, false, {}, QString()},
        {QStringLiteral("TRUE"), true, qzo::app::release::kOracle12_1, false, {}, QString()},
        {QStringLiteral("TRUE"),
         false,
         qzo::app::release::kOracle9_2,
         true,
         {},
         QStringLiteral("データベース全体のトレースは実行されません")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value.toStdString() + " " + std::to_string(c.dbVer));
        server->clearLog();
        answerTrace(c.value, c.parameterFails);
        server->on(TraceSystemSQL(false)).forConnection(QStringLiteral("dbsTrace")).affects(0);
        cw->DBVer = c.dbVer;
        qzo::test::ScriptedResponder responder;
        bool offered = false;
        responder.answerDialogOf<TfrmTraceExec>([&](TfrmTraceExec* d) {
            EXPECT_EQ(d->btnOk->text(), QStringLiteral("停止(&E)"));
            offered = d->rdoTraceAll->isEnabled();
            if (!offered)
                return int(QDialog::Rejected);
            d->rdoTraceAll->setChecked(true);
            d->btnOkClick();
            return d->result();
        });
        if (!c.message.isEmpty())
            responder.answer(mb::IDOK);
        TfrmTraceExec::ShowWindow(cw, TfrmTraceExec::emStop);
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(traceStatements(), c.statements);
        if (!c.message.isEmpty()) {
            ASSERT_EQ(responder.messages().size(), 1);
            EXPECT_TRUE(responder.messages()[0].text.contains(c.message))
                << responder.messages()[0].text.toStdString();
        }
        EXPECT_FALSE(cw->dbsTrace()->Connected());
    }
}

TEST_F(TraceExecTest, NoChosenSessionIsWarnedAndCancelRunsNothing) {
    answerTrace(QStringLiteral("FALSE"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmTraceExec>([&](TfrmTraceExec* d) {
        EXPECT_THROW(d->btnOkClick(), platform::EAbort);
        EXPECT_EQ(d->result(), int(QDialog::Rejected)) << "the dialog stays open";
        d->btnCancelClick();
        return d->result();
    });
    responder.answer(mb::IDOK);
    TfrmTraceExec::ShowWindow(cw, TfrmTraceExec::emStart);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text, QStringLiteral("トレース操作を行うセッションを選択して下さい。"));
    EXPECT_EQ(traceStatements(), QStringList{});
    EXPECT_FALSE(cw->dbsTrace()->Connected());
}

TEST_F(TraceExecTest, ANonSysdbaTraceSessionIsWarnedAndACancelledLogonShowsNoDialog) {
    cw->dbsTrace()->Params().SetAuthMode(AuthMode::Normal);
    qzo::test::ScriptedResponder responder;
    responder.answer(mb::IDOK).answerDialogOf<connection::TfrmLogon>(
        [](connection::TfrmLogon*) { return int(QDialog::Rejected); });
    EXPECT_THROW(TfrmTraceExec::ShowWindow(cw, TfrmTraceExec::emStart), platform::EAbort);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("トレース操作を行うには、SYSDBA で接続する必要があります。"));
    EXPECT_EQ(responder.messages()[0].icon(), mb::ICONWARNING);
    EXPECT_FALSE(cw->dbsTrace()->Connected());
    EXPECT_FALSE(server->lastStatement(QStringLiteral("V$PARAMETER"))) << "no dialog, no query";
}

TEST_F(TraceExecTest, AConnectedTraceSessionIsNotLoggedOnAgainButClosedAfterwards) {
    cw->dbsTrace()->Open();
    server->clearLog();
    answerTrace(QStringLiteral("TRUE"));
    server->onLogon().fails(1017, QStringLiteral("ORA-01017: invalid username/password; logon denied"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmTraceExec>([](TfrmTraceExec*) { return int(QDialog::Rejected); });
    TfrmTraceExec::ShowWindow(cw, TfrmTraceExec::emStop);
    EXPECT_FALSE(cw->dbsTrace()->Connected());
}

TEST_F(TraceExecTest, SessionButtonsKeepOneDownAndAPrivilegeErrorLeavesTheListEmpty) {
    answerTrace(QStringLiteral("FALSE"));
    server->on(admin::SessionListQuery(true, true))
        .forConnection(QStringLiteral("dbsTrace"))
        .fails(1031, QStringLiteral("ORA-01031: insufficient privileges"));
    qzo::test::ScriptedResponder responder;
    responder.answerDialogOf<TfrmTraceExec>([](TfrmTraceExec* d) {
        d->btnUser->setChecked(false);
        d->btnUserClick(d->btnUser);
        EXPECT_TRUE(d->btnUser->isChecked());
        EXPECT_EQ(d->lstSession->ItemCount(), 3);
        d->btnBG->setChecked(true);
        d->btnUserClick(d->btnBG);
        EXPECT_EQ(d->lstSession->ItemCount(), 0);
        return int(QDialog::Rejected);
    });
    responder.answer(mb::IDOK);
    TfrmTraceExec::ShowWindow(cw, TfrmTraceExec::emStart);
    ASSERT_EQ(responder.messages().size(), 1);
    EXPECT_EQ(responder.messages()[0].text,
              QStringLiteral("権限が不足している為、情報を表示する事が出来ません。"));
}

// Esc while the instance's trace parameter is read stops the opening: the
// dialog does not come up as if the instance had refused the question (its
// instance-wide choice off), no session list is read, the trace session closes.
TEST_F(TraceExecTest, EscDuringTheParameterReadStopsTheOpening) {
    answerTrace(QStringLiteral("FALSE"));
    qzo::test::Rule& slow = server->on(TraceParameterSQL()).forConnection(QStringLiteral("dbsTrace")).hold();
    qzo::test::ScriptedResponder responder;  // a dialog or a box fails the test
    host->statusCalls.clear();
    {
        qzo::test::EscWhenHeld esc(cw, slow);
        platform::Guard([this] { TfrmTraceExec::ShowWindow(cw, TfrmTraceExec::emStart); });
        esc.Stopped();
    }
    EXPECT_TRUE(host->statusCalls.contains(QStringLiteral("text:処理を中断しました。")));
    EXPECT_FALSE(server->lastStatement(QStringLiteral("V$SESSION")));
    EXPECT_FALSE(cw->dbsTrace()->Connected());
}

}  // namespace
}  // namespace qzo::tuning
