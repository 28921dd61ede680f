// The tuning windows built in English on the scripted server: no text of theirs
// may still show Japanese, and a few texts read exactly as the translation says
// (with their values filled in).

#include "tuning/db_test_fixture.h"
#include "tuning/index_adviser_fixture.h"
#include "tuning/sql_monitor_fixture.h"
#include "tuning/trace_fixture.h"

#include "admin/session_sql.h"
#include "app/color_scheme.h"
#include "connection/object_tools_sql.h"
#include "support/dialog_responder.h"
#include "support/english_interface.h"
#include "tuning/index_advice.h"
#include "tuning/sql_catch.h"
#include "tuning/sql_crud.h"
#include "tuning/sql_monitor_dlg.h"
#include "tuning/statspack_sql.h"
#include "tuning/statspack_window.h"
#include "tuning/trace_exec.h"

#include <QCheckBox>
#include <QDir>
#include <QLabel>

#include <memory>

using namespace qzo::app;

using namespace qzo::tuning;
using namespace qzo::tuning::test;
using qzo::db::FieldType;
using qzo::test::Row;

namespace {

using qzo::test::InEnglishOnly;

// A fixture of the folder, in English from before its SetUp to after its
// TearDown.
template <class Fixture> class InEnglish : public Fixture {
protected:
    qzo::test::EnglishInterface english;
};

using EnglishLoadTest = InEnglish<DBTestWindowTest>;
using EnglishIndexAdviser = InEnglish<IndexAdviserTest>;
using EnglishSqlMonitor = InEnglish<SqlMonitorTest>;

// The windows that need no more than a few answers of the server.
class EnglishTuningWindows : public InEnglish<IndexAdviserTest> {
protected:
    void SetUp() override {
        IndexAdviserTest::SetUp();
        server->setStrict(false);
        m_trc = G_TrcOption;
        m_stats = G_StatsOption;
        const QString traceDir = m_dir.path() + QStringLiteral("/trace");
        QDir().mkpath(traceDir);
        G_TrcOption.Path = {QStringLiteral("ORCL=") + traceDir + u'/'};
        G_StatsOption =
            TStatsOption{QString(), m_dir.path() + QStringLiteral("/REPORT.LST"), QString(), QString()};
        ReturnTraceSessions(
            server->on(qzo::admin::SessionListQuery(true, false)),
            {{55, "ACTIVE", "SCOTT", "SCOTT", "hana", "pc2", "sqlplus@db1 (TNS V1-V3)", 42, 3}});
        server->on(QString::fromLatin1(qzo::connection::kSqlTraceDBName))
            .returns({{"VALUE", FieldType::Varchar2}}, {{"orcl"}});
        server->on(QStringLiteral("SELECT USERNAME FROM ALL_USERS ORDER BY 1"))
            .returns({{"USERNAME", FieldType::Varchar2}}, {{"SCOTT"}});
        server->on(kStatsPackUserSQL)
            .returns({{"A", FieldType::Varchar2}, {"B", FieldType::Varchar2}},
                     {{"STATSPACK", "STATS$SNAPSHOT"}});
        server->on(kSnapshotListSQL)
            .returns({{"SNAP_ID", FieldType::Number},
                      {"SNAP_TIME", FieldType::Date},
                      {"SNAP_LEVEL", FieldType::Number}},
                     {{1, QDateTime(QDate(2024, 5, 1), QTime(9, 0, 0)), 5}});
        KnowDatabaseCharset(*server, cw->dbsMain());
    }
    void TearDown() override {
        for (const QPointer<QWidget>& w : opened)
            delete w.data();
        G_TrcOption = m_trc;
        G_StatsOption = m_stats;
        IndexAdviserTest::TearDown();
    }
    QList<QPointer<QWidget>> opened;

private:
    TTrcOption m_trc;
    TStatsOption m_stats;
};

TEST_F(EnglishLoadTest, TheLoadTestWindowAndItsStatusLinesShowNoJapanese) {
    openWindow();
    EXPECT_TRUE(InEnglishOnly(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("DB Load Test - SCOTT @ ORCL"));
    TDBTestStatus s;
    s.finished = true;
    s.sampling = true;
    s.sessionCount = 3;
    s.sessionCountText = QStringLiteral("3");
    s.doneCount = 2;
    s.logonFailures = 1;
    s.elapsedMs = 4200;
    EXPECT_EQ(
        DBTestStatusLines(s),
        (QStringList{"The load test is complete. (sessions that failed to log on: 1)",
                     "----------------------------", "Elapsed time       : 4 s", "Sessions           : 3",
                     "  completed        : 2", "  failed to log on : 1", "----------------------------"}));
}

// The state of each row is kept apart from its shown word: in English the
// created proposal is still told from the others (greyed, no create action).
TEST_F(EnglishIndexAdviser, TheAdviserShowsItsRowStatesInEnglishAndStillTellsThemApart) {
    addTable("SCOTT", "EMP", {"EMPNO", "DEPTNO", "SAL"},
             {{"IDX_EMP", "NONUNIQUE", "NORMAL", "VISIBLE", {"ENAME"}},
              {"PK_EMP", "UNIQUE", "NORMAL", "VISIBLE", {"EMPNO"}}});
    window->txtColCount->setText("1");
    analyse("SELECT * FROM EMP WHERE DEPTNO = 2 AND SAL > 3 OR EMPNO = 1");
    EXPECT_TRUE(InEnglishOnly(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Index Advisor - SCOTT @ ORCL"));
    EXPECT_EQ(dump(window->lstNewIndex), (QStringList{
                                             "EMP [45]",
                                             "  IDX_EMP2 [46] NONUNIQUE INDEX | DEPTNO | Not created",
                                             "  IDX_EMP3 [46] NONUNIQUE INDEX | SAL | Not created",
                                             "  PK_EMP [46] UNIQUE INDEX | EMPNO | Created",
                                         }));
    EXPECT_EQ(node(window->lstNewIndex, "PK_EMP")->foreground(0).color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::DimText));
    EXPECT_EQ(node(window->lstIndex, "IDX_EMP")->text(3), QStringLiteral("Unused"));
    EXPECT_EQ(node(window->lstIndex, "IDX_EMP")->foreground(0).color(),
              qzo::app::SchemeColor(qzo::app::TSchemeRole::ErrorText));
    select(window->lstNewIndex, "PK_EMP");
    window->popNewIndexPopup();
    EXPECT_FALSE(window->mnuIndexCreate->isEnabled());
    select(window->lstNewIndex, "IDX_EMP2");
    window->popNewIndexPopup();
    EXPECT_TRUE(window->mnuIndexCreate->isEnabled());

    // The create question, declined, with its values filled in.
    QString question, online;
    {
        qzo::test::ScriptedResponder responder;
        responder.answerDialog([&](QDialog* d) {
            EXPECT_TRUE(InEnglishOnly(d));
            question = d->findChild<QLabel*>(QStringLiteral("Message"))->text().trimmed();
            online = d->findChild<QCheckBox*>(QStringLiteral("Check0"))->text();
            return int(qzo::platform::mb::IDNO);
        });
        window->actCreateExecute();
    }
    EXPECT_EQ(question.toStdString(),
              "The index SCOTT.IDX_EMP2 will be created on EMP.\r\n"
              "Without ONLINE, changes to the table wait until the index is built.\r\n"
              "Continue?");
    EXPECT_EQ(online, QStringLiteral("Create ONLINE (the table can be changed meanwhile)"));
    EXPECT_FALSE(server->lastStatement("CREATE INDEX"));
    EXPECT_EQ(CostTestReport(QStringLiteral("12"), QStringLiteral("3"), QStringLiteral("-9")),
              QStringLiteral(
                  "           [Test Result]           \r\n\r\n[Before the index]  12\r\n"
                  "[After the index]   3\r\n-------------------------\r\n[Difference]        -9\r\n\r\n"
                  "* Unit: cost (from the execution plan;\r\nthe lower the cost, the shorter the run.)"));
}

TEST_F(EnglishSqlMonitor, TheMonitorAndItsFilterShowNoJapanese) {
    ASSERT_NE(openMonitor(), nullptr);
    EXPECT_TRUE(InEnglishOnly(window));
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Real-Time SQL Monitor - SCOTT @ ORCL"));
    TfrmSQLMonitorDlg filter(window, loginFilter(), {QStringLiteral("SCOTT")}, QStringLiteral("SCOTT"));
    EXPECT_TRUE(InEnglishOnly(&filter));
    EXPECT_EQ(filter.windowTitle(), QStringLiteral("Filter"));
}

TEST_F(EnglishTuningWindows, EveryOtherTuningWindowShowsNoJapanese) {
    struct Kind {
        const char* name;
        std::function<QWidget*()> open;
        QString title;
    };
    const std::vector<Kind> kinds = {
        {"STATSPACK", [this] { return TfrmStatsPack::ShowWindow(cw); },
         QStringLiteral("STATSPACK - SCOTT @ ORCL")},
        {"SQL catch", [this] { return TfrmSQLCatch::Open(cw); }, QStringLiteral("SQL Catch - SCOTT @ ORCL")},
        {"table access", [this] { return TfrmSQLCRUD::Open(cw); },
         QStringLiteral("Table Access Matrix - SCOTT @ ORCL")},
        {"trace dialog", [this] { return new TfrmTraceExec(cw, TfrmTraceExec::emStart); },
         QStringLiteral("Trace")},
    };
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.name);
        QWidget* w = k.open();
        ASSERT_NE(w, nullptr);
        opened << w;
        EXPECT_TRUE(InEnglishOnly(w));
        EXPECT_EQ(w->windowTitle(), k.title);
    }
    EXPECT_EQ(TfrmSQLCatch::NothingNewerMessage(QDateTime(QDate(2026, 12, 18), QTime(12, 0, 0))),
              QStringLiteral("The trace files hold no SQL newer than 2026/12/18 12:00:00."));
}

}  // namespace
