/*
 * Checks the PL/SQL and SQL texts the job history window sends, without a server: a filter or a
 * list of steps goes into a builder, and the returned text and binds are compared with literals.
 * The log tests start from a filter, add conditions and expect an SQL text plus an ordered bind
 * list. The stop, step attribute and run chain tests expect a whole BEGIN ... END block, since
 * names and numbers are written into the text there. Input that is no whole number must end in a
 * qzo::Error before any text comes back.
 */
#include "app/server_release.h"
#include "job_sql_fixture.h"

#include "platform/error.h"
#include "scheduler/job_history_sql.h"

using namespace qzo::scheduler;
using qzo::scheduler::test::L;

namespace {

const int k19 = qzo::app::release::kOracle19Ex;
// The two ends of the date range. They reach the binds as text in the mask's layout, so kFrom
// becomes "2026/12/11 00:00:00" and kTo "2026/12/18 23:59:59".
const QDateTime kFrom(QDate(2026, 12, 11), QTime(0, 0, 0));
const QDateTime kTo(QDate(2026, 12, 18), QTime(23, 59, 59));

// The expected head comes from the same builder the query uses, so the log tests check what is put
// around the head and not the column list itself. The server version matters because the head
// differs between versions.
QString Log(int ver = k19) {
    return BuildJobSQL(sqlSelListJobLog, {}, ver);
}

// Every condition off: only the head, the status list and the order.
TJobLogFilter Bare() {
    // A new filter has all three statuses on, as the test of the defaults shows. Left on, they
    // would add a STATUS IN line to every case below.
    TJobLogFilter f;
    f.succeeded = f.failed = f.stopped = false;
    return f;
}

using Binds = QList<QPair<QString, qzo::db::Value>>;

}  // namespace

TEST(JobLogQuery, EachConditionAloneWithItsBinds) {
    // One condition switched on over the bare filter, with the exact lines and binds it must add.
    struct Case {
        const char* name;
        std::function<void(TJobLogFilter&)> set;
        // Each expected line ends with its own line break because ORDER BY follows directly. An
        // empty text therefore stands for no condition at all.
        QString lines;
        Binds binds;
    };
    const QString req = QStringLiteral(" AND d.REQ_START_DATE ");
    const QString act = QStringLiteral(" AND d.ACTUAL_START_DATE ");
    const QString mask = QStringLiteral(", 'yyyy/mm/dd hh24:mi:ss')");
    // The owner is bound as typed, while job name, sub-name and error are wrapped in percent
    // signs: "NIGHT_" becomes "%NIGHT_%", where LIKE also reads the underscore as any one
    // character. Statuses are written into the text as literals and add no bind.
    const QList<Case> cases = {
        {"none", [](TJobLogFilter&) {}, {}, {}},
        {"owner bound as typed",
         [](TJobLogFilter& f) { f.owner = "SCOTT"; },
         " AND l.OWNER LIKE :OWNER\r\n",
         {{"OWNER", "SCOTT"}}},
        {"job name",
         [](TJobLogFilter& f) { f.jobName = "NIGHT_"; },
         " AND l.JOB_NAME LIKE :JOB_NAME\r\n",
         {{"JOB_NAME", "%NIGHT_%"}}},
        {"sub-name",
         [](TJobLogFilter& f) { f.jobSubName = "S1"; },
         " AND l.JOB_SUBNAME LIKE :JOB_SUBNAME\r\n",
         {{"JOB_SUBNAME", "%S1%"}}},
        {"sub-name null wins",
         [](TJobLogFilter& f) { f.jobSubName = "S1", f.jobSubNameNull = true; },
         " AND l.JOB_SUBNAME IS NULL\r\n",
         {}},
        {"one status", [](TJobLogFilter& f) { f.failed = true; }, " AND l.STATUS IN(\r\n'FAILED')\r\n", {}},
        {"all statuses",
         [](TJobLogFilter& f) { f.succeeded = f.failed = f.stopped = true; },
         " AND l.STATUS IN(\r\n'SUCCEEDED', 'FAILED', 'STOPPED')\r\n",
         {}},
        {"error",
         [](TJobLogFilter& f) { f.error = "1013"; },
         " AND d.ERROR# LIKE :ERROR\r\n",
         {{"ERROR", "%1013%"}}},
        {"error null wins",
         [](TJobLogFilter& f) { f.error = "1013", f.errorNull = true; },
         " AND d.ERROR# IS NULL\r\n",
         {}},
        {"requested from and to",
         [](TJobLogFilter& f) {
             // The order inside the braces is from on, to on, null on, from date, to date. With
             // both ends on, a single BETWEEN takes both binds, start first.
             f.requested = {true, true, false, kFrom, kTo};
         },
         req + "BETWEEN TO_DATE(:REQ_START_DATE" + mask + " AND TO_DATE(:REQ_END_DATE" + mask + "\r\n",
         {{"REQ_START_DATE", "2026/12/11 00:00:00"}, {"REQ_END_DATE", "2026/12/18 23:59:59"}}},
        {"requested from alone",
         [](TJobLogFilter& f) {
             // The to date is still filled in but its switch is off. The bind list must then hold
             // the start alone, as a bind without a placeholder in the text would not fit the
             // statement.
             f.requested = {true, false, false, kFrom, kTo};
         },
         req + ">= TO_DATE(:REQ_START_DATE" + mask + "\r\n",
         {{"REQ_START_DATE", "2026/12/11 00:00:00"}}},
        {"requested to alone",
         [](TJobLogFilter& f) {
             f.requested = {false, true, false, kFrom, kTo};
         },
         req + "<= TO_DATE(:REQ_END_DATE" + mask + "\r\n",
         {{"REQ_END_DATE", "2026/12/18 23:59:59"}}},
        {"requested null wins over the dates",
         [](TJobLogFilter& f) {
             // With the null switch on, both dates are ignored, their binds included.
             f.requested = {true, true, true, kFrom, kTo};
         },
         req + "IS NULL\r\n",
         {}},
        {"actual from and to",
         [](TJobLogFilter& f) {
             f.actual = {true, true, false, kFrom, kTo};
         },
         act + "BETWEEN TO_DATE(:ACTUAL_START_DATE" + mask + " AND TO_DATE(:ACTUAL_END_DATE" + mask + "\r\n",
         {{"ACTUAL_START_DATE", "2026/12/11 00:00:00"}, {"ACTUAL_END_DATE", "2026/12/18 23:59:59"}}},
        {"actual to alone",
         [](TJobLogFilter& f) {
             // The actual start follows the same rules as the requested one but under its own bind
             // names, so both groups can stand in one statement.
             f.actual = {false, true, false, kFrom, kTo};
         },
         act + "<= TO_DATE(:ACTUAL_END_DATE" + mask + "\r\n",
         {{"ACTUAL_END_DATE", "2026/12/18 23:59:59"}}},
        {"actual null", [](TJobLogFilter& f) { f.actual.isNull = true; }, act + "IS NULL\r\n", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh filter for each case, so that no condition carries over from the one before.
        TJobLogFilter f = Bare();
        c.set(f);
        const TJobLogQuery q = BuildJobLogQuery(f, k19);
        // WHERE 1=1 is there so that each condition can begin with AND, whether it is the first or
        // the only one.
        EXPECT_EQ(q.sql, Log() + "\r\n WHERE 1=1\r\n" + c.lines + " ORDER BY d.REQ_START_DATE DESC");
        // Lists compare by position, so the binds must come in the order of their placeholders
        // too.
        EXPECT_EQ(q.binds, c.binds);
    }
}

TEST(JobLogQuery, DefaultsInOrderAndTheLimitCutsTheOrderedRows) {
    // The statuses are not touched here: all three appear in the expected text because that is how
    // a new filter starts.
    TJobLogFilter f;
    f.owner = "SCOTT";
    f.jobName = "J";
    f.requested = {true, true, false, kFrom, kTo};
    f.record = "10";
    const TJobLogQuery q = BuildJobLogQuery(f, qzo::app::release::kOracle11_1Ex);
    // Oracle numbers rows with ROWNUM before it sorts them. The limit therefore sits outside a
    // subquery that holds the ORDER BY; in the same SELECT it would take any ten rows and sort
    // those.
    EXPECT_EQ(q.sql, "SELECT * FROM (\r\n" + Log(qzo::app::release::kOracle11_1Ex) +
                         "\r\n WHERE 1=1"
                         "\r\n AND l.OWNER LIKE :OWNER"
                         "\r\n AND l.JOB_NAME LIKE :JOB_NAME"
                         "\r\n AND l.STATUS IN("
                         "\r\n'SUCCEEDED', 'FAILED', 'STOPPED')"
                         "\r\n AND d.REQ_START_DATE BETWEEN TO_DATE(:REQ_START_DATE, 'yyyy/mm/dd hh24:mi:ss')"
                         " AND TO_DATE(:REQ_END_DATE, 'yyyy/mm/dd hh24:mi:ss')"
                         "\r\n ORDER BY d.REQ_START_DATE DESC"
                         "\r\n) WHERE ROWNUM <= :RECORD_LIMIT");
    // The limit is bound last and as a number: the typed "10" arrives as qint64 10, not as text
    // like the other binds.
    EXPECT_EQ(q.binds, (Binds{{"OWNER", "SCOTT"},
                              {"JOB_NAME", "%J%"},
                              {"REQ_START_DATE", "2026/12/11 00:00:00"},
                              {"REQ_END_DATE", "2026/12/18 23:59:59"},
                              {"RECORD_LIMIT", qint64(10)}}));
    // Without a column for them the older server's query still names them.
    EXPECT_TRUE(q.sql.contains("'' AS CREDENTIAL_NAME"));
}

TEST(JobLogQuery, RowLimitTakesWholeNumbersOnly) {
    TJobLogFilter f = Bare();
    // Zero is a valid limit and is bound as 0; it does not mean "no limit". With every other
    // condition off, the last bind is the limit.
    f.record = "0";
    EXPECT_EQ(BuildJobLogQuery(f, k19).binds.last().second, qzo::db::Value(qint64(0)));
    // A lenient number parser could read "1e3" as 1000 or "1.5" as 1. These and any text after the
    // digits are refused with an exception instead.
    for (const char* bad : {"1e3", "-1", "5 OR 1=1", "1.5"}) {
        SCOPED_TRACE(bad);
        f.record = bad;
        EXPECT_THROW(BuildJobLogQuery(f, k19), qzo::Error);
    }
}

TEST(JobStopBlocks, ChainsNamedOncePerJobAndStepsBySubNameOrStepName) {
    // The fields are owner, job, step and the step job's sub-name. An empty sub-name decides below
    // how a step is named.
    const QList<TRunningStep> rows = {
        {"SCOTT", "J1", "S1", ""}, {"SCOTT", "J1", "S2", "J1_S2_77"}, {"SCOTT", "J1", "S3", ""}};
    // Three steps of one job give one name, because the whole chain is stopped by its job name.
    EXPECT_EQ(BuildStopChainBlock(rows, false, k19),
              "BEGIN " + L({"DBMS_SCHEDULER.STOP_JOB(", " job_name          => 'SCOTT.J1'", ");"}) + " END;");
    QList<TRunningStep> two = rows;
    // Lower case and a blank are kept by Oracle only in a quoted name, so this job comes out as
    // HR."night job" while SCOTT.J1 stays plain.
    two << TRunningStep{"HR", "night job", "S1", ""};
    EXPECT_EQ(BuildStopChainBlock(two, true, k19),
              "BEGIN " +
                  L({"DBMS_SCHEDULER.STOP_JOB(", " job_name          => 'SCOTT.J1, HR.\"night job\"'",
                     ",force             => TRUE", ");"}) +
                  " END;");
    // A step with a sub-name is addressed by it, one without by its step name: S1 gives
    // SCOTT.J1.S1, S2 gives SCOTT.J1.J1_S2_77.
    EXPECT_EQ(
        BuildStopStepBlock(rows.mid(0, 2), false, k19),
        "BEGIN " +
            L({"DBMS_SCHEDULER.STOP_JOB(", " job_name          => 'SCOTT.J1.S1, SCOTT.J1.J1_S2_77'", ");"}) +
            " END;");
}

TEST(JobStepAttributes, OneAttributeOfTheChosenStepsAndAFailedStateNeedsAWholeErrorNumber) {
    const QStringList steps = {"A", "b c"};
    // The value goes in as it is, without quotes added. Cases with a text value must bring their
    // own, while True and False stand bare as PL/SQL booleans.
    auto call = [](const QString& attribute, const QString& value) {
        return "BEGIN DBMS_SCHEDULER.ALTER_RUNNING_CHAIN(\r\n JOB_NAME        =>  'SCOTT.J1'"
               "\r\n,STEP_NAME       =>  'A, \"b c\"'\r\n,ATTRIBUTE       =>  '" +
               attribute + "'\r\n,VALUE           =>  " + value + "\r\n);\r\n\r\n END;";
    };
    struct Case {
        TStepAttributeChange change;
        QString expected;
    };
    // The error number counts for a failed state alone: "12" beside SUCCEEDED is dropped, while
    // "27365" beside FAILED gives 'FAILED 27365'. TRUE and FALSE become the boolean words.
    const Case cases[] = {
        {{TStepAttribute::Skip, "TRUE", ""}, call("SKIP", "True")},
        {{TStepAttribute::Pause, "FALSE", ""}, call("PAUSE", "False")},
        {{TStepAttribute::RestartOnFailure, "TRUE", ""}, call("RESTART_ON_FAILURE", "True")},
        {{TStepAttribute::State, "SUCCEEDED", "12"}, call("STATE", "'SUCCEEDED'")},
        {{TStepAttribute::State, "FAILED", "27365"}, call("STATE", "'FAILED 27365'")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected.toStdString());
        EXPECT_EQ(BuildStepAttributeBlock("SCOTT", "J1", steps, c.change, k19), c.expected);
    }
    for (const char* bad : {"", "1.5", "x"}) {
        SCOPED_TRACE(bad);
        // A plain check for a throw would not show the message, so the exception is caught here.
        // ADD_FAILURE covers the path on which nothing is thrown.
        try {
            BuildStepAttributeBlock("SCOTT", "J1", steps, {TStepAttribute::State, "FAILED", bad}, k19);
            ADD_FAILURE() << "built with a bad error number";
        } catch (const qzo::Error& e) {
            // The number belongs to all the chosen steps, so the message has to name each of them.
            EXPECT_TRUE(e.message().contains("A") && e.message().contains("b c"))
                << e.message().toStdString();
        }
    }
}

TEST(JobRunChain, FromTheMiddleTakesSucceededAndFailedRowsInGridOrder) {
    // S2 has no state and S4 is still running, so neither can be given a final state and both are
    // left out. S1 and S3 keep their order, and S3 takes its error number along as 'FAILED 100'.
    const TRunChainOption o = ChainFromMiddle(
        "SCOTT", "CH", "",
        {{"S1", "SUCCEEDED", ""}, {"S2", "", ""}, {"S3", "FAILED", "100"}, {"S4", "RUNNING", ""}});
    EXPECT_EQ(
        BuildRunChainBlock(o, k19),
        "DECLARE wStepList sys.scheduler$_step_type_list; BEGIN " +
            L({"wStepList := sys.scheduler$_step_type_list(", "sys.scheduler$_step_type('S1', 'SUCCEEDED')",
               ", sys.scheduler$_step_type('S3', 'FAILED 100')", ");", "DBMS_SCHEDULER.RUN_CHAIN(",
               " CHAIN_NAME      => 'SCOTT.CH'", ",STEP_STATE_LIST => wStepList", ");"}) +
            " END;");
    // A failed row needs its error number; "100.0" is refused although its value is whole.
    for (const char* bad : {"", "100.0"}) {
        SCOPED_TRACE(bad);
        try {
            ChainFromMiddle("SCOTT", "CH", "", {{"S1", "SUCCEEDED", ""}, {"S3", "FAILED", bad}});
            ADD_FAILURE() << "built with a bad error number";
        } catch (const qzo::Error& e) {
            EXPECT_TRUE(e.message().contains("S3")) << e.message().toStdString();
        }
    }
    // A run without a step state list needs no variable, so the block must start at BEGIN with no
    // DECLARE before it.
    TRunChainOption specified;
    specified.sChainSchema = "SCOTT";
    specified.sChainName = "CH";
    specified.bSpecify = true;
    EXPECT_TRUE(BuildRunChainBlock(specified, k19).startsWith("BEGIN DBMS_SCHEDULER.RUN_CHAIN("));
}
