// The trace switch seen from its dialog, clicked as a user clicks it: the
// whole-instance trace at release 10 itself and one below, and a refused
// statement that leaves the dialog open with the server's message and no
// claim that the trace started. The STATSPACK snapshot at each release that
// changed its levels or its block, and one below.

#include "app/server_release.h"
#include "connection/connection_fixture.h"

#include "admin/session_sql.h"
#include "connection/logon_dialog.h"
#include "controls/input_controls.h"
#include "controls/list_view.h"
#include "tuning/statspack_sql.h"
#include "tuning/statspack_window.h"
#include "tuning/trace_exec.h"
#include "tuning/trace_fixture.h"
#include "tuning/trace_sessions.h"

#include <QComboBox>
#include <QDateTime>

#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace qzo::connection;

inline void PrintTo(const QString& s, std::ostream* os) {
    *os << '"' << s.toStdString() << '"';
}

namespace qzo::tuning {
namespace {

using qzo::db::AuthMode;
using qzo::db::FieldType;
namespace mb = platform::mb;

class TraceDialogSideTest : public ConnectionTest {
protected:
    void SetUp() override {
        ConnectionTest::SetUp();
        connection::TfrmLogon::SetNetServiceNamesProvider([] { return QStringList{QStringLiteral("ORCL")}; });
        cw = open();
        server->setStrict(true);
        server->on(TraceParameterSQL())
            .forConnection(QStringLiteral("dbsTrace"))
            .returns({{"VALUE", FieldType::Varchar2}}, {{QStringLiteral("FALSE")}});
        test::ReturnTraceSessions(server->on(admin::SessionListQuery(true, false))
                                      .forConnection(QStringLiteral("dbsTrace"))
                                      .forAuthMode(AuthMode::SysDba),
                                  {{130, "ACTIVE", "HR", "HR", "taro", "pc1", "C:\\app\\qzo.exe", 7, 3}});
        server->clearLog();
    }
    void TearDown() override {
        connection::TfrmLogon::SetNetServiceNamesProvider({});
        ConnectionTest::TearDown();
    }

    // What changed the trace state on the server (the dictionary reads left out).
    QStringList traceChanges() const {
        QStringList out;
        for (const QString& s : server->statements())
            if (!s.startsWith(QLatin1String("SELECT")))
                out << s;
        return out;
    }

    // Opens the start dialog, lets pick() choose, clicks 開始 with the mouse and
    // records whether the dialog was still open afterwards; then closes it. The
    // one message box the click brings is answered OK.
    void startWithClick(qzo::test::ScriptedResponder& responder,
                        const std::function<void(TfrmTraceExec*)>& pick) {
        responder.answerDialogOf<TfrmTraceExec>([&](TfrmTraceExec* d) {
            d->show();
            QApplication::setActiveWindow(d);
            EXPECT_TRUE(QTest::qWaitForWindowExposed(d));
            pick(d);
            QTest::mouseClick(d->btnOk, Qt::LeftButton);
            stayedOpen = d->result() != QDialog::Accepted;
            if (stayedOpen)
                QTest::mouseClick(d->btnCancel, Qt::LeftButton);
            return d->result();
        });
        responder.answer(mb::IDOK);
        TfrmTraceExec::ShowWindow(cw, TfrmTraceExec::emStart);
    }

    TfrmObject* cw = nullptr;
    bool stayedOpen = false;
};

TEST_F(TraceDialogSideTest, WholeInstanceTraceRunsFromRelease10ItselfAndOneBelowSaysItDidNot) {
    server->on(TraceSystemSQL(true)).forConnection(QStringLiteral("dbsTrace")).affects(0);
    struct Case {
        int dbVer;
        QStringList sent;
        QString message;
    };
    const Case cases[] = {
        {100000, {TraceSystemSQL(true)}, QStringLiteral("トレースを開始しました。")},
        {99999,
         {},
         QStringLiteral(
             "サーバーのバージョンが 10 未満の為、データベース全体のトレースは実行されませんでした。")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        cw->DBVer = c.dbVer;
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        startWithClick(responder, [](TfrmTraceExec* d) {
            ASSERT_TRUE(d->rdoTraceAll->isEnabled());
            QTest::mouseClick(d->rdoTraceAll, Qt::LeftButton);
            ASSERT_TRUE(d->rdoTraceAll->isChecked());
        });
        EXPECT_EQ(traceChanges(), c.sent);
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, c.message);
        EXPECT_FALSE(cw->dbsTrace()->Connected());
    }
}

TEST_F(TraceDialogSideTest, ARefusedStartShowsTheServersMessageAndKeepsTheDialog) {
    const QString refusal = QStringLiteral("ORA-01031: insufficient privileges");
    server->on(TraceInSessionSQL(true)).forConnection(QStringLiteral("dbsTrace")).fails(1031, refusal);
    server->on(TraceSystemSQL(true)).forConnection(QStringLiteral("dbsTrace")).fails(1031, refusal);
    struct Case {
        const char* name;
        bool wholeInstance;
        QString sent;
    };
    const Case cases[] = {
        {"chosen session", false, TraceInSessionSQL(true)},
        {"whole instance", true, TraceSystemSQL(true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        startWithClick(responder, [&](TfrmTraceExec* d) {
            if (c.wholeInstance)
                QTest::mouseClick(d->rdoTraceAll, Qt::LeftButton);
            else
                d->lstSession->Items(0)->setSelected(true);
        });
        EXPECT_EQ(traceChanges(), QStringList{c.sent});
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_TRUE(responder.messages()[0].text.contains(refusal))
            << responder.messages()[0].text.toStdString();
        EXPECT_NE(responder.messages()[0].icon(), mb::ICONINFORMATION);
        EXPECT_TRUE(stayedOpen) << "a refused start does not close the dialog as if it had worked";
        EXPECT_FALSE(cw->dbsTrace()->Connected());
    }
}

class StatsPackSnapshotSideTest : public ConnectionTest {};

TEST_F(StatsPackSnapshotSideTest, LevelsAndBlockAtEachReleaseThatChangedThemAndOneBelow) {
    server->on(kStatsPackUserSQL)
        .returns({{"A", FieldType::Varchar2}, {"B", FieldType::Varchar2}}, {{"STATSPACK", "STATS$SNAPSHOT"}});
    server->on(kSnapshotListSQL)
        .returns({{"SNAP_ID", FieldType::Number},
                  {"SNAP_TIME", FieldType::Date},
                  {"SNAP_LEVEL", FieldType::Number}},
                 {{1, QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0)), 5}});
    TfrmObject* cw = open();
    TfrmStatsPack* w = TfrmStatsPack::ShowWindow(cw);
    ASSERT_NE(w, nullptr);
    const QString procedure = QStringLiteral("BEGIN\r\n    statspack.snap(%1);\r\nEND;\r\n");
    const QString function =
        QStringLiteral("DECLARE\r\n    RET INTEGER;\r\nBEGIN\r\n    RET := statspack.snap(%1);\r\nEND;\r\n");
    struct Case {
        int dbVer;
        QStringList offered;
        QString block;  // of the last level offered
    };
    const QStringList two = {QStringLiteral("LEVEL0"), QStringLiteral("LEVEL5 (既定値)")};
    const QStringList three = two + QStringList{QStringLiteral("LEVEL6")};
    const QStringList five = three + QStringList{QStringLiteral("LEVEL7"), QStringLiteral("LEVEL10")};
    const Case cases[] = {
        {89999, two, procedure.arg(5)},
        {qzo::app::release::kOracle9, two, function.arg(5)},
        {qzo::app::release::kOracle9_0_1, three, function.arg(6)},
        {90199, three, function.arg(6)},
        {qzo::app::release::kOracle9_2, five, function.arg(10)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dbVer);
        cw->DBVer = c.dbVer;
        server->on(c.block).affects(0);
        server->clearLog();
        qzo::test::ScriptedResponder responder;
        QStringList offered;
        responder.answerDialog([&](QDialog* d) {
            auto* combo = d->findChild<QComboBox*>(QStringLiteral("Combo"));
            for (int i = 0; i < combo->count(); ++i)
                offered << combo->itemText(i);
            combo->setCurrentIndex(combo->count() - 1);
            return int(QDialog::Accepted);
        });
        responder.answer(mb::IDOK);
        w->actExecExecute();
        EXPECT_EQ(offered, c.offered);
        EXPECT_EQ(server->statements(), (QStringList{c.block, kSnapshotListSQL}));
        ASSERT_EQ(responder.messages().size(), 1);
        EXPECT_EQ(responder.messages()[0].text, QStringLiteral("スナップショットを取得しました。"));
    }
}

}  // namespace
}  // namespace qzo::tuning
