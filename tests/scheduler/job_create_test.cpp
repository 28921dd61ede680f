/*
 * Fills scheduler structures by hand and checks the PL/SQL text that BuildJobSQL makes of them,
 * either whole or by fragment. A test puts a record in the array that belongs to a statement kind,
 * passes kind, structure and server release, and reads back a string. The release matters as much
 * as the data: several tests build one structure for different releases and expect lines to appear
 * or vanish. Credentials also go through the bound and shown variants, which keep the password out
 * of the text.
 */
#include "app/server_release.h"
#include "job_sql_fixture.h"

using namespace qzo::scheduler;
using qzo::scheduler::test::L;

namespace {

const int k19 = qzo::app::release::kOracle19Ex;

// Sets owner and name and leaves the rest at the defaults of TJobInf. The tests lean on those: a
// job that does not set bEnabled or bAutoDrop is expected to give FALSE for both.
TJobInf Job(const char* name) {
    TJobInf job;
    job.sSchema = "SCOTT";
    job.sObject = QString::fromLatin1(name);
    return job;
}

}  // namespace

TEST(JobCreate, InlineBlockWithoutScheduleOrIntervalIsAnEventPatternWithoutEventLines) {
    TJobStructure s;
    TJobInf job = Job("J1");
    job.wJobType = typPLSQL_BLOCK;
    job.wAction.wActionType = actPLSQL_BLOCK;
    // The block is a list of lines, and each gets its own CR LF inside the literal, the last
    // included, so the third line end stands right before the closing quote.
    job.wAction.sSQL = QStringList{"BEGIN", "  NULL;", "END;"};
    job.wRunTimeType = rttONETIME;
    // The start date is a ready SQL expression, so it goes into the call without outer quotes and
    // its inner quotes are not doubled.
    job.sStDate = "TO_TIMESTAMP_TZ('2027-01-01 00:00:00 +09:00', 'YYYY-MM-DD HH24:MI:SS TZH:TZM')";
    job.bAutoDrop = true;
    job.sComment = "nightly";
    s.JobInf << job;
    EXPECT_EQ(
        BuildJobSQL(sqlCreateJob, s, k19),
        L({"DBMS_SCHEDULER.CREATE_JOB(", " job_name            => 'SCOTT.J1'",
           ",job_type            => 'PLSQL_BLOCK'", ",job_action          => 'BEGIN\r\n  NULL;\r\nEND;\r\n'",
           ",number_of_arguments => 0",
           ",start_date          => TO_TIMESTAMP_TZ('2027-01-01 00:00:00 +09:00', 'YYYY-MM-DD HH24:MI:SS "
           "TZH:TZM')",
           ",enabled             => FALSE", ",auto_drop           => TRUE",
           ",comments            => 'nightly'", ");"}));
}

// A program and a schedule given by name replace the inline parameters, so job_type, job_action,
// number_of_arguments and the timing lines must be absent although wJobType is set.
TEST(JobCreate, NamedProgramAndScheduleWriteNoInlineActionAndTheStyleFrom11_1) {
    TJobStructure s;
    TJobInf job = Job("J2");
    job.wJobType = typSTORED_PROCEDURE;
    job.sPgSchema = "SCOTT";
    job.sPgObject = "PRG";
    job.sSchSchema = "APP";
    job.sSchObject = "DAILY";
    // SYS comes out quoted in the class name while SCOTT and APP stay bare in the other names, so
    // upper case alone does not decide the quoting.
    job.sClsSchema = "SYS";
    job.sClsObject = "DEFAULT_JOB_CLASS";
    job.wJobStyle = styLIGHTWEIGHT;
    s.JobInf << job;
    const QString expected =
        L({"DBMS_SCHEDULER.CREATE_JOB(", " job_name            => 'SCOTT.J2'",
           ",program_name        => 'SCOTT.PRG'", ",schedule_name       => 'APP.DAILY'",
           ",job_class           => '\"SYS\".DEFAULT_JOB_CLASS'", ",enabled             => FALSE",
           ",auto_drop           => FALSE", ",job_style           => 'LIGHTWEIGHT'", ");"});
    EXPECT_EQ(BuildJobSQL(sqlCreateJob, s, qzo::app::release::kOracle11_1Ex), expected);
    // A class whose name keeps its case is quoted, never folded to upper case,
    // and the alter names it the same way.
    TJobStructure lower = s;
    lower.JobInf[0].sClsObject = "nightly";
    EXPECT_TRUE(BuildJobSQL(sqlCreateJob, lower, qzo::app::release::kOracle11_1Ex)
                    .contains(",job_class           => '\"SYS\".\"nightly\"'\r\n"));
    // The alter takes the new state from JobInf and the former one from JobInfOld. The two differ
    // in the class alone, so that is the change the text has to name.
    lower.JobInfOld = {lower.JobInf[0]};
    lower.JobInfOld[0].sClsObject = "DEFAULT_JOB_CLASS";
    EXPECT_TRUE(
        BuildJobSQL(sqlAlterJob, lower, qzo::app::release::kOracle11_1Ex).contains("'\"SYS\".\"nightly\"'"));
    QString older = expected;
    // The line goes together with its CR LF, or an empty line would stay behind. A remove that
    // finds nothing leaves the text as it is, and the comparison would then ask for job_style on
    // the older release too.
    older.remove(QStringLiteral(",job_style           => 'LIGHTWEIGHT'\r\n"));
    EXPECT_EQ(BuildJobSQL(sqlCreateJob, s, 10020005), older);
}

// With neither a program nor an action, the call shrinks to the name and the two flags. wJobType
// on its own must not bring in a job_type line.
TEST(JobCreate, ProcedureJobWithoutAnyTargetIsStillACompleteCall) {
    TJobStructure s;
    TJobInf job = Job("J3");
    job.wJobType = typSTORED_PROCEDURE;
    job.sRepeat = "FREQ=DAILY";  // pattern 0 takes no timing either
    s.JobInf << job;
    EXPECT_EQ(BuildJobSQL(sqlCreateJob, s, k19),
              L({"DBMS_SCHEDULER.CREATE_JOB(", " job_name            => 'SCOTT.J3'",
                 ",enabled             => FALSE", ",auto_drop           => FALSE", ");"}));
}

// The create call says enabled FALSE although bEnabled is true. ENABLE comes last, after the
// argument values, because a job enabled at creation could start before its arguments are set.
TEST(JobCreate, PackagedProcedureActionArgumentsAndEnableFollowTheCall) {
    TJobStructure s;
    TJobInf job = Job("J4");
    job.wJobType = typSTORED_PROCEDURE;
    job.wAction.wActionType = actSTORED_PROCEDURE;
    job.wAction.sSchema = "SCOTT";
    job.wAction.sPackage = "pkg";
    job.wAction.sObject = "PROC";
    job.wRunTimeType = rttREPEAT;
    job.sRepeat = "FREQ=HOURLY";
    job.wArgument.iArgumentNum = 2;
    // The position and the last field, the value, reach the call; name and type do not. The value
    // is written as a quoted string even for NUMBER, so 10 becomes '10'.
    job.wArgument.wDetails = {{1, "A", "NUMBER", "", "10"}, {2, "B", "VARCHAR2", "", "x"}};
    job.bEnabled = true;
    s.JobInf << job;
    const QString sql = BuildJobSQL(sqlCreateJob, s, k19);
    EXPECT_EQ(sql, L({"DBMS_SCHEDULER.CREATE_JOB(",
                      " job_name            => 'SCOTT.J4'",
                      ",job_type            => 'STORED_PROCEDURE'",
                      ",job_action          => 'SCOTT.\"pkg\".PROC'",
                      ",number_of_arguments => 2",
                      ",repeat_interval     => 'FREQ=HOURLY'",
                      ",enabled             => FALSE",
                      ",auto_drop           => FALSE",
                      ");",
                      "DBMS_SCHEDULER.SET_JOB_ARGUMENT_VALUE(",
                      " JOB_NAME          =>  'SCOTT.J4'",
                      ",ARGUMENT_POSITION =>  1",
                      ",ARGUMENT_VALUE    =>  '10'",
                      ");",
                      "",
                      "DBMS_SCHEDULER.SET_JOB_ARGUMENT_VALUE(",
                      " JOB_NAME          =>  'SCOTT.J4'",
                      ",ARGUMENT_POSITION =>  2",
                      ",ARGUMENT_VALUE    =>  'x'",
                      ");",
                      "",
                      "DBMS_SCHEDULER.ENABLE(",
                      " name             => 'SCOTT.J4'",
                      ");",
                      ""}));
}

TEST(JobCreate, QueueEventJobWritesConditionAndQueueWithAgent) {
    TJobStructure s;
    TJobInf job = Job("J5");
    job.wAction.sSQL = QStringList{"NULL;"};
    job.wRunTimeType = rttQUE;
    // The condition is plain text here and becomes a string literal in the call, so its quotes are
    // doubled: 'X' turns into ''X'', followed by the closing quote.
    job.sCond = "tab.user_data.kind = 'X'";
    job.sQueSchema = "APP";
    job.sQueObject = "EVQ";
    job.sQueAgent = "agent1";
    s.JobInf << job;
    const QString sql = BuildJobSQL(sqlCreateJob, s, k19);
    EXPECT_TRUE(sql.contains(",event_condition     => 'tab.user_data.kind = ''X'''\r\n"))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(",queue_spec          => 'APP.EVQ, \"agent1\"'\r\n")) << sql.toStdString();
}

TEST(JobCreate, CredentialCallByServerVersionAndItsPasswordMaskedWhenShown) {
    TJobStructure s;
    TCredentialInf c;
    c.sSchema = "SCOTT";
    c.sObject = "OSUSER";
    c.sUserName = "oracle";
    c.sPassword = "s3cr'et";
    c.bEnabled = true;
    s.CredentialsInf << c;
    const TJobSQL older = BuildJobSQLBound(sqlCreateCredentials, s, 12010001);
    EXPECT_EQ(older.text, L({"DBMS_SCHEDULER.CREATE_CREDENTIAL(", " credential_name => 'SCOTT.OSUSER'",
                             ",username        => 'oracle'", ",password        => :PASSWORD", ");"}));
    EXPECT_EQ(older.binds, QStringList{"s3cr'et"});
    // Two credentials of one text bind one password each.
    s.CredentialsInf << c;
    // The second credential needs a placeholder of its own, :PASSWORD2, and binds lists the
    // passwords in the order of the placeholders. With one shared name both credentials would end
    // up with the same password.
    s.CredentialsInf[1].sObject = "OTHER";
    s.CredentialsInf[1].sPassword = "2nd";
    const TJobSQL newer = BuildJobSQLBound(sqlCreateCredentials, s, qzo::app::release::kOracle12_1_0_2Ex);
    EXPECT_EQ(newer.text, L({"DBMS_CREDENTIAL.CREATE_CREDENTIAL(", " credential_name => 'SCOTT.OSUSER'",
                             ",username        => 'oracle'", ",password        => :PASSWORD",
                             ",enabled         => TRUE", ");", "DBMS_CREDENTIAL.CREATE_CREDENTIAL(",
                             " credential_name => 'SCOTT.OTHER'", ",username        => 'oracle'",
                             ",password        => :PASSWORD2", ",enabled         => TRUE", ");"}));
    EXPECT_EQ(newer.binds, (QStringList{"s3cr'et", "2nd"}));
    s.CredentialsInf.removeLast();
    const QString shown = BuildJobSQLShown(sqlCreateCredentials, s, qzo::app::release::kOracle12_1_0_2Ex);
    // Looks for the part before the quote, so the password is found whether or not its quote was
    // doubled.
    EXPECT_FALSE(shown.contains("s3cr")) << shown.toStdString();
    EXPECT_TRUE(shown.contains(",password        => '********'\r\n"));
    s.CredentialsInf[0].sPassword.clear();
    EXPECT_TRUE(BuildJobSQL(sqlCreateCredentials, s, qzo::app::release::kOracle12_1_0_2Ex)
                    .contains(",password        => NULL\r\n"));
}

TEST(JobCreate, SchedulesFileWatchersAndClasses) {
    TJobStructure s;
    TScheduleInf sc;
    sc.sSchema = "S";
    sc.sObject = "SC";
    sc.wRunTimeType = rttFILEWATCHER;
    sc.sFWSchema = "S";
    sc.sFWObject = "FW";
    sc.sCond = "tab.user_data.file_size > 0";
    s.ScheduleInf << sc;
    EXPECT_EQ(BuildJobSQL(sqlCreateSchedule, s, k19),
              L({"DBMS_SCHEDULER.CREATE_EVENT_SCHEDULE(", " schedule_name   => 'S.SC'",
                 ",event_condition => 'tab.user_data.file_size > 0'", ",queue_spec      => 'S.FW'", ");"}));
    // These run types must give no text at all, even though the record still holds a watcher and a
    // condition.
    for (TRunTimeType t : {rttIMMEDIATE, rttONETIME, rttSCHEDULE}) {
        s.ScheduleInf[0].wRunTimeType = t;
        EXPECT_TRUE(BuildJobSQL(sqlCreateSchedule, s, k19).isEmpty()) << t;
    }

    TFileWatcherInf fw;
    fw.sSchema = "S";
    fw.sObject = "FW";
    fw.sDirPath = "/data/in";
    fw.sFile = "*.csv";
    // The size is beyond a signed 32-bit integer, whose largest value is 2147483647, so a number
    // cut on its way into the text would show.
    fw.iFileMinSize = 3000000000LL;
    fw.sFilePeriod = "0 0:00:30";
    s.FileWatcherInf << fw;
    // Unset fields have two spellings: credential_name gets '' while destination and comments get
    // NULL. Oracle treats both as null, but the text is compared exactly.
    EXPECT_EQ(BuildJobSQL(sqlCreateFileWatcher, s, k19),
              L({"DBMS_SCHEDULER.CREATE_FILE_WATCHER(", " file_watcher_name     => 'S.FW'",
                 ",directory_path        => '/data/in'", ",file_name             => '*.csv'",
                 ",credential_name       => ''", ",destination           => NULL",
                 ",min_file_size         => 3000000000",
                 ",steady_state_duration => INTERVAL '0 0:00:30' DAY TO SECOND",
                 ",comments              => NULL", ",enabled               => FALSE", ");"}));

    TJobClassInf cls;
    cls.sObject = "batch";
    cls.wLogLevel = lvLOGGING_FAILED_RUNS;
    cls.iLogHistory = 30;
    s.JobClassInf << cls;
    EXPECT_EQ(BuildJobSQL(sqlCreateJobCls, s, k19),
              L({"DBMS_SCHEDULER.CREATE_JOB_CLASS(", " job_class_name          => '\"batch\"'",
                 ",logging_level           => DBMS_SCHEDULER.LOGGING_FAILED_RUNS",
                 ",log_history             => 30", ",comments                => ''", ");"}));
}

// The create call carries no enabled parameter, so a second call sets the state, and a group left
// disabled gets an explicit DISABLE.
TEST(JobCreate, DestinationsAndGroupsAreAlwaysEnabledOrDisabledAfterTheCall) {
    TJobStructure s;
    TGroupInf g;
    g.sSchema = "S";
    g.sObject = "G";
    g.sGroupType = "DB_DEST";
    s.GroupInf << g;
    EXPECT_EQ(BuildJobSQL(sqlCreateGroup, s, k19),
              L({"DBMS_SCHEDULER.CREATE_GROUP(", " group_name  => 'S.G'", ",group_type  => 'DB_DEST'",
                 ",member      => NULL", ",comments    => NULL", ");", "DBMS_SCHEDULER.DISABLE(",
                 " name             => 'S.G'", ");", ""}));
    s.GroupInf[0].wMemberInf.iMemberNum = 2;
    s.GroupInf[0].wMemberInf.wDetails = {{"S", "CRED", "S", "D1"}, {"", "", "S", "D2"}};
    s.GroupInf[0].bEnabled = true;
    const QString sql = BuildJobSQL(sqlCreateGroup, s, k19);
    EXPECT_TRUE(sql.contains(",member      => 'S.CRED@S.D1,S.D2'\r\n")) << sql.toStdString();
    EXPECT_TRUE(sql.contains("DBMS_SCHEDULER.ENABLE(\r\n"));

    TJobStructure d;
    TDBConnectInf dest;
    dest.sSchema = "S";
    dest.sObject = "REMOTE1";
    dest.sConnect = "orcl2";
    d.DBConnectInf << dest;
    EXPECT_EQ(BuildJobSQL(sqlCreateDBConnect, d, k19),
              L({"DBMS_SCHEDULER.CREATE_DATABASE_DESTINATION(", " destination_name  => 'S.REMOTE1'",
                 ",agent             => ''", ",tns_name          => 'orcl2'", ",comments          => NULL",
                 ");", "DBMS_SCHEDULER.DISABLE(", " name             => 'S.REMOTE1'", ");", ""}));
}

TEST(JobCreate, ChainsRulesAndStepsWithTheirVersionGates) {
    TJobStructure s;
    TChainInf chain;
    chain.sSchema = "S";
    chain.sObject = "CH";
    chain.sEvaluationInterval = "0 0:05:00";
    chain.bEnabled = true;
    s.ChainInf << chain;
    EXPECT_EQ(BuildJobSQL(sqlCreateChain, s, k19),
              L({"DBMS_SCHEDULER.create_chain(", " chain_name          => 'S.CH'",
                 ",evaluation_interval => INTERVAL '0 0:05:00' DAY TO SECOND", ");", "DBMS_SCHEDULER.ENABLE(",
                 " name             => 'S.CH'", ");", ""}));

    TChainRuleInf rule;
    // The rule name goes into the literal as typed, without the inner quotes that a lower-case
    // class name gets.
    rule.sObject = "r1";
    rule.sChainSchema = "S";
    rule.sChainObject = "CH";
    rule.sCondition = "TRUE";
    rule.sAction = "START A";
    s.ChainRuleInf << rule;
    EXPECT_EQ(BuildJobSQL(sqlCreateChainRule, s, k19),
              L({"DBMS_SCHEDULER.DEFINE_CHAIN_RULE(", "  chain_name          => 'S.CH'",
                 ", rule_name           => 'r1'", ", condition           => 'TRUE'",
                 ", action              => 'START A'", ");"}));

    TChainStepInf step;
    step.sObject = "A";
    step.sChainSchema = "S";
    step.sChainObject = "CH";
    step.sProgramSchema = "S";
    step.sProgramObject = "PRG";
    step.sCreSchema = "S";
    step.sCreObject = "CRED";
    step.bSkip = true;
    s.ChainStepInf << step;
    // Lists the attribute names in the order in which the calls set them. The prefix is 22
    // characters long, so mid(22) starts at the name and chopped(1) drops the closing quote,
    // leaving SKIP from 'SKIP'.
    const auto attributes = [&](int version) {
        QStringList found;
        const QString sql = BuildJobSQL(sqlCreateChainStep, s, version);
        for (const QString& line : sql.split("\r\n"))
            if (line.startsWith(",ATTRIBUTE       =>  '"))
                found << line.mid(22).chopped(1);
        return found;
    };
    // The step has a credential, yet this release gets no CREDENTIAL_NAME. The next number adds it
    // and RESTART_ON_FAILURE, and the last one adds PAUSE_BEFORE right after PAUSE.
    EXPECT_EQ(attributes(qzo::app::release::kOracle11_1Ex),
              QStringList({"SKIP", "PAUSE", "RESTART_ON_RECOVERY"}));
    EXPECT_EQ(attributes(11020001),
              QStringList({"CREDENTIAL_NAME", "SKIP", "PAUSE", "RESTART_ON_RECOVERY", "RESTART_ON_FAILURE"}));
    EXPECT_EQ(attributes(qzo::app::release::kOracle11_2_0_2Ex),
              QStringList({"CREDENTIAL_NAME", "SKIP", "PAUSE", "PAUSE_BEFORE", "RESTART_ON_RECOVERY",
                           "RESTART_ON_FAILURE"}));
    // The define call comes first, since ALTER_CHAIN needs an existing step. The credential is
    // text and goes in CHAR_VALUE, while SKIP goes in VALUE as a bare boolean.
    const QString sql = BuildJobSQL(sqlCreateChainStep, s, k19);
    EXPECT_TRUE(sql.startsWith(
        L({"DBMS_SCHEDULER.DEFINE_CHAIN_STEP(", "  chain_name          => 'S.CH'",
           ", step_name           => 'A'", ", program_name        => 'S.PRG'", ");",
           "DBMS_SCHEDULER.ALTER_CHAIN(", " CHAIN_NAME      =>  'S.CH'", ",STEP_NAME       =>  'A'",
           ",ATTRIBUTE       =>  'CREDENTIAL_NAME'", ",CHAR_VALUE      =>  'S.CRED'", ");", ""})))
        << sql.toStdString();
    EXPECT_TRUE(sql.contains(",ATTRIBUTE       =>  'SKIP'\r\n,VALUE           =>  True\r\n"));

    // An event step names its event schedule, never a program.
    s.ChainStepInf[0].sStepType = "EVENT_SCHEDULE";
    // The schedule's name is taken from the program fields, which still hold S and PRG; this field
    // must leave no trace in the text.
    s.ChainStepInf[0].sEventScheduleObject = "IGNORED";
    const QString event = BuildJobSQL(sqlCreateChainStep, s, k19);
    EXPECT_TRUE(event.startsWith("DBMS_SCHEDULER.DEFINE_CHAIN_EVENT_STEP(\r\n"));
    EXPECT_TRUE(event.contains(", event_schedule_name => 'S.PRG'\r\n"));
    EXPECT_FALSE(event.contains("IGNORED"));
}

TEST(JobCreate, AnEmptyArrayGivesEmptyText) {
    // The kinds are walked as integers, so the loop relies on the enumerators between these two
    // having consecutive values. The kind is streamed to name the one that fails.
    for (int kind = sqlCreateJob; kind <= sqlCreateChainStep; ++kind)
        EXPECT_TRUE(BuildJobSQL(kind, {}, k19).isEmpty()) << kind;
}
