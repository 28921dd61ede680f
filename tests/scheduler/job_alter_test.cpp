/*
 * Checks the PL/SQL text that changes an existing scheduler object, built by comparing an edited
 * record with the loaded one. The edited record sits in a list such as JobInf and its baseline in
 * the matching list, such as JobInfOld; a field that is equal in both normally gives no call. The
 * tests start from two equal records, change one, and compare either the full text or the outline
 * that Calls makes of it. The order of the calls is checked as closely as their presence, because
 * the server runs them one after another.
 */
#include "app/server_release.h"
#include "job_sql_fixture.h"

using namespace qzo::scheduler;
using qzo::scheduler::test::L;

namespace {

const int k19 = qzo::app::release::kOracle19Ex;

// A loaded job and its copy in the editor: the test changes the copy.
TJobStructure LoadedJob(TRunTimeType timing) {
    TJobInf job;
    job.sSchema = "S";
    job.sObject = "J";
    job.wJobType = typPLSQL_BLOCK;
    job.wAction.sSQL = QStringList{"NULL;"};
    job.wRunTimeType = timing;
    // A repeating job fills all three timing texts, so a test that moves away from this timing has
    // three attributes to clear. An immediate job leaves them all empty.
    if (timing == rttREPEAT) {
        job.sRepeat = "FREQ=DAILY";
        job.sStDate = "SYSTIMESTAMP";
        job.sEdDate = "SYSTIMESTAMP + 30";
    }
    if (timing == rttONETIME)
        job.sStDate = "SYSTIMESTAMP";
    TJobStructure s;
    // Both lists get the same record. Without this an untouched job would already differ from its
    // baseline, and tests for a single change would see extra calls.
    s.JobInf << job;
    s.JobInfOld << job;
    return s;
}

// The package calls of a text, as "PROCEDURE ATTRIBUTE" (the attribute when the call has one).
QStringList Calls(const QString& sql) {
    // Reads the text line by line. A line that starts with DBMS_ opens an entry, less its closing
    // bracket character; a later ATTRIBUTE line adds the text between its first two quotes, so
    // ",ATTRIBUTE =>  'COMMENTS'" adds COMMENTS. The prefix is matched without its padding, so
    // calls with other column widths work too. Values do not appear in the outline: a test that
    // cares about them has to look at the text itself.
    QStringList calls;
    for (const QString& line : sql.split("\r\n")) {
        if (line.startsWith("DBMS_"))
            calls << line.chopped(1);
        else if (line.startsWith(",ATTRIBUTE") && !calls.isEmpty())
            calls.last() += u' ' + line.section(u'\'', 1, 1);
        else if (line.startsWith("DECLARE"))
            calls << line;
    }
    return calls;
}

}  // namespace

TEST(JobAlter, OnlyTheCommentGivesOneCall) {
    TJobStructure s = LoadedJob(rttREPEAT);
    s.JobInf[0].sComment = "new";
    // The empty last entry stands for the line break that follows each call of an alter, also the
    // last one. The drop and run texts have no such break.
    EXPECT_EQ(BuildJobSQL(sqlAlterJob, s, k19),
              L({"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'S.J'", ",ATTRIBUTE =>  'COMMENTS'",
                 ",VALUE     =>  'new'", ");", ""}));
}

TEST(JobAlter, NothingChangedGivesEmptyText) {
    EXPECT_TRUE(BuildJobSQL(sqlAlterJob, LoadedJob(rttREPEAT), k19).isEmpty());
    // An executable job whose argument count alone differs: that call is no change.
    TJobStructure s = LoadedJob(rttIMMEDIATE);
    // Both copies become executable jobs. If just one did, the job type and action would count as
    // changes and hide what is tested here.
    for (TJobInf* job : {&s.JobInf[0], &s.JobInfOld[0]}) {
        job->wJobType = typEXECUTABLE;
        job->wAction.wActionType = actEXECUTABLE;
        job->wAction.sFile = "/bin/true";
    }
    s.JobInf[0].wArgument.iArgumentNum = 1;
    EXPECT_TRUE(BuildJobSQL(sqlAlterJob, s, k19).isEmpty());
}

TEST(JobAlter, TimingChangesClearTheOldTimingFirst) {
    TJobStructure s = LoadedJob(rttREPEAT);
    // The edited copy still holds its old interval and dates. They are cleared all the same, so it
    // is the change of timing type that decides, not the texts.
    s.JobInf[0].wRunTimeType = rttSCHEDULE;
    s.JobInf[0].sSchSchema = "S";
    s.JobInf[0].sSchObject = "NIGHTS";
    EXPECT_EQ(Calls(BuildJobSQL(sqlAlterJob, s, k19)),
              QStringList({"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL REPEAT_INTERVAL",
                           "DBMS_SCHEDULER.SET_ATTRIBUTE_NULL START_DATE",
                           "DBMS_SCHEDULER.SET_ATTRIBUTE_NULL END_DATE",
                           "DBMS_SCHEDULER.SET_ATTRIBUTE SCHEDULE_NAME"}));

    // START_DATE appears twice. It is first nulled as part of the old timing, then set again from
    // the unchanged sStDate, because the clearing has just removed it. The end date was never
    // filled and goes as a null call.
    TJobStructure once = LoadedJob(rttONETIME);
    once.JobInf[0].wRunTimeType = rttREPEAT;
    once.JobInf[0].sRepeat = "FREQ=WEEKLY";
    EXPECT_EQ(Calls(BuildJobSQL(sqlAlterJob, once, k19)),
              QStringList({"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL START_DATE",
                           "DBMS_SCHEDULER.SET_ATTRIBUTE REPEAT_INTERVAL",
                           "DBMS_SCHEDULER.SET_ATTRIBUTE START_DATE",
                           "DBMS_SCHEDULER.SET_ATTRIBUTE_NULL END_DATE"}));

    // With the timing type unchanged there is no general clearing: just the one field that differs
    // is sent.
    TJobStructure endCleared = LoadedJob(rttREPEAT);
    endCleared.JobInf[0].sEdDate.clear();
    EXPECT_EQ(Calls(BuildJobSQL(sqlAlterJob, endCleared, k19)),
              QStringList({"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL END_DATE"}));
}

TEST(JobAlter, InlineBlockToNamedProgramClearsWhatTheDictionaryStillHolds) {
    TJobStructure s = LoadedJob(rttIMMEDIATE);
    // This refers into the list, so nothing may be appended to s.JobInf while it is in use;
    // growing the list could move the record.
    TJobInf& n = s.JobInf[0];
    n.bTypeChange = true;
    n.wJobType = typSTORED_PROCEDURE;
    // A fresh action drops the old block text, so the edited copy holds nothing but the reference
    // to the named program.
    n.wAction = TActionInf{};
    n.wAction.wActionType = actSTORED_PROCEDURE;
    n.sPgSchema = "S";
    n.sPgObject = "PRG";
    n.wArgument.iArgumentNum = 1;
    // Position comes first and the value last. Name and type stay empty, as a job argument can be
    // set by its position alone.
    n.wArgument.wDetails = {{1, "", "", "", "v"}};
    const QString sql = BuildJobSQL(sqlAlterJob, s, k19);
    // The text asks the dictionary at run time whether the job still has a type, and nulls the
    // attribute just in that case. The action gets a block of its own after it, so its query sees
    // the state that the first block has left behind. The full text is compared here because the
    // outline leaves out the query and the condition.
    EXPECT_TRUE(
        sql.startsWith(L({"DECLARE  vJobType SYS.ALL_SCHEDULER_JOBS.JOB_TYPE%TYPE;", "   BEGIN",
                          "     SELECT JOB_TYPE INTO vJobType FROM SYS.ALL_SCHEDULER_JOBS WHERE OWNER = 'S' "
                          "AND JOB_NAME = 'J';",
                          "     IF vJobType IS NOT NULL THEN", "DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(",
                          " NAME      =>  'S.J'", ",ATTRIBUTE =>  'JOB_TYPE'", ");", "", "     END IF;",
                          "   END;", "DECLARE  vJobAction SYS.ALL_SCHEDULER_JOBS.JOB_ACTION%TYPE;"})))
        << sql.toStdString();
    // What belongs to the inline block is cleared before PROGRAM_NAME is set, and the argument
    // value comes last, when the program it belongs to is in place. NUMBER_OF_ARGUMENTS is nulled
    // although the new copy counts 1.
    EXPECT_EQ(Calls(sql), QStringList({"DECLARE  vJobType SYS.ALL_SCHEDULER_JOBS.JOB_TYPE%TYPE;",
                                       "DBMS_SCHEDULER.SET_ATTRIBUTE_NULL JOB_TYPE",
                                       "DECLARE  vJobAction SYS.ALL_SCHEDULER_JOBS.JOB_ACTION%TYPE;",
                                       "DBMS_SCHEDULER.SET_ATTRIBUTE_NULL JOB_ACTION",
                                       "DBMS_SCHEDULER.SET_ATTRIBUTE_NULL NUMBER_OF_ARGUMENTS",
                                       "DBMS_SCHEDULER.SET_ATTRIBUTE PROGRAM_NAME",
                                       "DBMS_SCHEDULER.SET_JOB_ARGUMENT_VALUE"}));
}

TEST(JobAlter, EnabledStateAloneGivesTheEnableStatement) {
    TJobStructure s = LoadedJob(rttREPEAT);
    // The enabled state is no attribute call: it gives the same ENABLE statement as the enable
    // action, with the alter's line break after it.
    s.JobInf[0].bEnabled = true;
    EXPECT_EQ(BuildJobSQL(sqlAlterJob, s, k19),
              L({"DBMS_SCHEDULER.ENABLE(", " name             => 'S.J'", ");", ""}));
}

TEST(JobAlter, AnEnabledProgramIsDisabledAroundItsChanges) {
    TProgramInf p;
    p.sSchema = "S";
    p.sObject = "P";
    p.bEnabled = true;
    TJobStructure s;
    s.ProgramInf << p;
    s.ProgramInfOld << p;
    // The disable and enable pair is written around changes, not by itself: an enabled program
    // with no differences gives empty text.
    EXPECT_TRUE(BuildJobSQL(sqlAlterProgram, s, k19).isEmpty());
    s.ProgramInf[0].sComment = "c";
    EXPECT_EQ(Calls(BuildJobSQL(sqlAlterProgram, s, k19)),
              QStringList({"DBMS_SCHEDULER.DISABLE", "DBMS_SCHEDULER.SET_ATTRIBUTE COMMENTS",
                           "DBMS_SCHEDULER.ENABLE"}));
    // New arguments replace the old ones in place: only the position no new
    // argument takes is dropped, so a refused definition loses nothing.
    s.ProgramInf[0].sComment.clear();
    // The old program takes positions 1 and 2, the new one just 1. Position 1 is therefore defined
    // again in place, and position 2 is the one to drop.
    s.ProgramInfOld[0].wArgument.iArgumentNum = 2;
    s.ProgramInfOld[0].wArgument.wDetails = {{1, "p_day", "NUMBER", "", ""}, {2, "p_x", "DATE", "", ""}};
    s.ProgramInf[0].bArgInit = true;
    s.ProgramInf[0].wArgument.iArgumentNum = 1;
    s.ProgramInf[0].wArgument.wDetails = {{1, "p_day", "NUMBER", "1", ""}};
    const QString sql = BuildJobSQL(sqlAlterProgram, s, k19);
    EXPECT_EQ(Calls(sql), QStringList({"DBMS_SCHEDULER.DISABLE", "DBMS_SCHEDULER.DROP_PROGRAM_ARGUMENT",
                                       "DBMS_SCHEDULER.SET_ATTRIBUTE NUMBER_OF_ARGUMENTS",
                                       "DBMS_SCHEDULER.DEFINE_PROGRAM_ARGUMENT", "DBMS_SCHEDULER.ENABLE"}));
    // The position followed at once by the closing bracket marks a drop call, since a define call
    // goes on with further arguments. The first check finds the drop of 2, the next one proves
    // there is none for 1, though 1 is defined again.
    EXPECT_TRUE(sql.contains(",ARGUMENT_POSITION =>  2\r\n);")) << sql.toStdString();
    EXPECT_FALSE(sql.contains(",ARGUMENT_POSITION =>  1\r\n);")) << sql.toStdString();
    EXPECT_TRUE(sql.contains(",ARGUMENT_NAME     =>  '\"p_day\"'\r\n"));

    // A name moving to another position must leave its old one first (the
    // server refuses a name held at a different position): the old argument
    // loses its name in place and keeps its type, nothing is dropped.
    s.ProgramInf[0].wArgument.iArgumentNum = 2;
    // p_day moves from position 1 to 2, and p_new takes position 1. The old p_x at 2 needs no step
    // of its own, because no new argument asks for its name.
    s.ProgramInf[0].wArgument.wDetails = {{1, "p_new", "NUMBER", "", ""}, {2, "p_day", "NUMBER", "", ""}};
    const QString moved = BuildJobSQL(sqlAlterProgram, s, k19);
    // The three define calls are, in order: position 1 without a name, then p_new at 1, then p_day
    // at 2. The first must come before the attribute and the new definitions.
    EXPECT_EQ(Calls(moved), QStringList({"DBMS_SCHEDULER.DISABLE", "DBMS_SCHEDULER.DEFINE_PROGRAM_ARGUMENT",
                                         "DBMS_SCHEDULER.SET_ATTRIBUTE NUMBER_OF_ARGUMENTS",
                                         "DBMS_SCHEDULER.DEFINE_PROGRAM_ARGUMENT",
                                         "DBMS_SCHEDULER.DEFINE_PROGRAM_ARGUMENT", "DBMS_SCHEDULER.ENABLE"}));
    EXPECT_FALSE(moved.contains("DROP_PROGRAM_ARGUMENT")) << moved.toStdString();
    const QString unnamed = DefineProgramArgument("S", "P", QString(), 1, "NUMBER");
    EXPECT_TRUE(moved.contains(unnamed)) << moved.toStdString();
    // The unnamed call does not mention p_day, so the first place where that name occurs is its
    // definition at position 2.
    EXPECT_LT(moved.indexOf(unnamed), moved.indexOf("'\"p_day\"'")) << "the name is freed before it is taken";
}

TEST(JobAlter, ClearedCredentialPasswordByServerVersion) {
    TCredentialInf c;
    c.sSchema = "S";
    c.sObject = "C";
    c.sPassword = "old";
    TJobStructure s;
    s.CredentialsInf << c;
    s.CredentialsInfOld << c;
    s.CredentialsInf[0].sPassword.clear();
    s.CredentialsInf[0].sDBRole = "SYSDBA";
    EXPECT_EQ(BuildJobSQL(sqlAlterCredentials, s, 12010001),
              SetAttributeNull("S", "C", jaPASSWORD) + "\r\n" +
                  SetAttributeText("S", "C", jaDATABASE_ROLE, "SYSDBA") + "\r\n");
    EXPECT_EQ(BuildJobSQL(sqlAlterCredentials, s, qzo::app::release::kOracle12_1_0_2Ex),
              UpdateCredentialExpr("S", "C", jaPASSWORD, "NULL") + "\r\n" +
                  SetAttributeText("S", "C", jaDATABASE_ROLE, "SYSDBA") + "\r\n");
    // A new password reaches the server, never the shown text.
    s.CredentialsInf[0].sPassword = "n3w";
    s.CredentialsInf[0].bEnabled = true;
    // The bound form keeps the password apart: the text has a placeholder and the value travels in
    // binds. Whoever runs the text has to pass both.
    const TJobSQL bound = BuildJobSQLBound(sqlAlterCredentials, s, qzo::app::release::kOracle12_1_0_2Ex);
    EXPECT_TRUE(bound.text.contains(",VALUE           =>  :PASSWORD\r\n")) << bound.text.toStdString();
    EXPECT_EQ(bound.binds, QStringList{"n3w"});
    const QString shown = BuildJobSQLShown(sqlAlterCredentials, s, qzo::app::release::kOracle12_1_0_2Ex);
    EXPECT_FALSE(shown.contains("n3w"));
    // The mask has eight stars for a password of three characters, so it does not give away the
    // length.
    EXPECT_TRUE(shown.contains(",VALUE           =>  '********'\r\n"));
    EXPECT_TRUE(shown.contains("DBMS_CREDENTIAL.ENABLE_CREDENTIAL(\r\n credential_name => 'S.C'\r\n);\r\n"));
}

TEST(JobAlter, ScheduleFromEmptyIntervalToQueueGetsAYearlyIntervalFirst) {
    TScheduleInf sc;
    sc.sSchema = "S";
    sc.sObject = "SC";
    // sRepeat is left empty in both copies; this is the empty interval that the switch to a queue
    // starts from.
    sc.wRunTimeType = rttREPEAT;
    TJobStructure s;
    s.ScheduleInf << sc;
    s.ScheduleInfOld << sc;
    TScheduleInf& n = s.ScheduleInf[0];
    n.wRunTimeType = rttQUE;
    n.sQueSchema = "S";
    n.sQueObject = "Q";
    n.sCond = "1 = 1";
    const QString sql = BuildJobSQL(sqlAlterSchedule, s, k19);
    EXPECT_EQ(Calls(sql), QStringList({"DBMS_SCHEDULER.SET_ATTRIBUTE REPEAT_INTERVAL",
                                       "DBMS_SCHEDULER.SET_ATTRIBUTE EVENT_SPEC"}));
    EXPECT_TRUE(sql.contains(",VALUE     =>  'FREQ=YEARLY'\r\n"));
    // An event schedule is one attribute with two values: the condition goes first and the queue
    // with its owner second.
    EXPECT_TRUE(sql.contains(",VALUE     =>  '1 = 1'\r\n,VALUE2    =>  'S.Q'\r\n"));
}

TEST(JobAlter, GroupsDestinationsChainsAndSteps) {
    TGroupInf g;
    g.sSchema = "S";
    g.sObject = "G";
    g.wMemberInf.iMemberNum = 2;
    g.wMemberInf.wDetails = {{"", "", "S", "D1"}, {"", "", "S", "D2"}};
    TJobStructure s;
    s.GroupInf << g;
    s.GroupInfOld << g;
    // The members stay the same and just their order changes, from D1, D2 to D2, D1. That counts
    // as a change: the old list is removed whole and the new one added in its order.
    std::swap(s.GroupInf[0].wMemberInf.wDetails[0], s.GroupInf[0].wMemberInf.wDetails[1]);
    EXPECT_EQ(BuildJobSQL(sqlAlterGroup, s, k19), RemoveGroupMember("S", "G", "S.D1,S.D2") + "\r\n" +
                                                      AddGroupMember("S", "G", "S.D2,S.D1") + "\r\n");

    TDBConnectInf d;
    d.sSchema = "S";
    d.sObject = "D";
    d.bEnabled = true;
    TJobStructure ds;
    ds.DBConnectInf << d;
    ds.DBConnectInfOld << d;
    // Here the two copies are equal, yet the pair is written. This differs from the enabled
    // program above, which gives empty text when nothing changed.
    EXPECT_EQ(Calls(BuildJobSQL(sqlAlterDBConnect, ds, k19)),
              QStringList({"DBMS_SCHEDULER.DISABLE", "DBMS_SCHEDULER.ENABLE"}));

    TChainInf c;
    c.sSchema = "S";
    c.sObject = "CH";
    c.sEvaluationInterval = "0 0:01:00";
    TJobStructure cs;
    cs.ChainInf << c;
    cs.ChainInfOld << c;
    cs.ChainInf[0].sEvaluationInterval.clear();
    EXPECT_EQ(BuildJobSQL(sqlAlterChain, cs, k19),
              SetAttributeNull("S", "CH", jaEVALUATION_INTERVAL) + "\r\n");

    TChainStepInf st;
    st.sObject = "A";
    // For an alter the chain's owner is given in sChainSchema, and sSchema stays empty.
    st.sChainSchema = "S";
    st.sChainObject = "CH";
    TJobStructure ss;
    ss.ChainStepInf << st;
    ss.ChainStepInfOld << st;
    ss.ChainStepInf[0].sCreObject = "CRED";
    ss.ChainStepInf[0].bPauseBefore = true;
    ss.ChainStepInf[0].bPause = true;
    EXPECT_EQ(Calls(BuildJobSQL(sqlAlterChainStep, ss, qzo::app::release::kOracle11_1Ex)),
              QStringList({"DBMS_SCHEDULER.ALTER_CHAIN PAUSE"}));
    EXPECT_EQ(Calls(BuildJobSQL(sqlAlterChainStep, ss, qzo::app::release::kOracle11_2_0_2Ex)),
              QStringList({"DBMS_SCHEDULER.ALTER_CHAIN CREDENTIAL_NAME", "DBMS_SCHEDULER.ALTER_CHAIN PAUSE",
                           "DBMS_SCHEDULER.ALTER_CHAIN PAUSE_BEFORE"}));
}

TEST(JobAlter, RunningChainStepsChangeTogether) {
    TChainStepInf a;
    a.sObject = "A";
    a.sJobSchema = "S";
    a.sJobObject = "RUNJOB";
    a.sState = "NOT_STARTED";
    TChainStepInf b = a;
    b.sObject = "B";
    TJobStructure s;
    s.ChainStepInf = {a, b};
    s.ChainStepInfOld = {a, b};
    // Just the first step is edited, yet both steps are named in each call. B therefore also goes
    // to SUCCEEDED, although its own record still says NOT_STARTED. The value is passed as an
    // expression, so the state brings its own quotes and True has none.
    s.ChainStepInf[0].sState = "SUCCEEDED";
    s.ChainStepInf[0].bSkip = true;
    EXPECT_EQ(BuildJobSQL(sqlAlterRunChainStep, s, k19),
              AlterRunningChainSteps(s.ChainStepInf, jaSKIP, "True", false) + "\r\n" +
                  AlterRunningChainSteps(s.ChainStepInf, jaSTATE, "'SUCCEEDED'", false) + "\r\n");
    EXPECT_TRUE(BuildJobSQL(sqlAlterRunChainStep, s, k19).contains(",STEP_NAME       =>  'A, B'\r\n"));
    // Without a baseline there is nothing to compare with, and the result is empty text rather
    // than calls for all fields.
    s.ChainStepInfOld.clear();
    EXPECT_TRUE(BuildJobSQL(sqlAlterRunChainStep, s, k19).isEmpty());
}

TEST(JobAlter, ArgumentValuesAreResetAndGivenAgain) {
    TJobStructure s = LoadedJob(rttIMMEDIATE);
    // The old record has a count of 2 and no detail rows, so the two resets go by the count. They
    // come before the new count of 1 is set, while both positions still exist.
    s.JobInfOld[0].wArgument.iArgumentNum = 2;
    s.JobInf[0].wArgument.iArgumentNum = 1;
    s.JobInf[0].wArgument.wDetails = {{1, "", "", "", "a"}};
    EXPECT_EQ(
        Calls(BuildJobSQL(sqlAlterJobArg, s, k19)),
        QStringList({"DBMS_SCHEDULER.RESET_JOB_ARGUMENT_VALUE", "DBMS_SCHEDULER.RESET_JOB_ARGUMENT_VALUE",
                     "DBMS_SCHEDULER.SET_ATTRIBUTE NUMBER_OF_ARGUMENTS",
                     "DBMS_SCHEDULER.SET_JOB_ARGUMENT_VALUE"}));
}

// The package takes no empty value in SET_ATTRIBUTE (an empty literal is NULL in
// PL/SQL); a cleared text goes as SET_ATTRIBUTE_NULL, in every kind that has one.
TEST(JobAlter, ClearedTextsAreSetToNull) {
    const auto cleared = [](auto& list, auto& olds, const char* name) {
        using Inf = std::decay_t<decltype(list.first())>;
        Inf inf;
        inf.sSchema = "S";
        inf.sObject = QString::fromLatin1(name);
        inf.sComment = "old";
        // The copy with the comment must be stored before the comment is cleared. The two records
        // then differ in that one field.
        olds << inf;
        inf.sComment.clear();
        list << inf;
    };
    // The name serves both as the object's name in the expected call and as the label of a
    // failure. Credentials run at 12010001, where a cleared text is still a null attribute call.
    const struct {
        const char* name;
        int alter;
        int ver;
        std::function<void(TJobStructure&)> fill;
    } cases[] = {
        {"JOB", sqlAlterJob, k19, [&](TJobStructure& s) { cleared(s.JobInf, s.JobInfOld, "JOB"); }},
        {"CLS", sqlAlterJobCls, k19,
         [&](TJobStructure& s) { cleared(s.JobClassInf, s.JobClassInfOld, "CLS"); }},
        {"PRG", sqlAlterProgram, k19,
         [&](TJobStructure& s) { cleared(s.ProgramInf, s.ProgramInfOld, "PRG"); }},
        {"SCH", sqlAlterSchedule, k19,
         [&](TJobStructure& s) {
             cleared(s.ScheduleInf, s.ScheduleInfOld, "SCH");
             // Both copies get the same timing, so it does not count as a change beside the
             // comment.
             s.ScheduleInf[0].wRunTimeType = s.ScheduleInfOld[0].wRunTimeType = rttREPEAT;
         }},
        {"CRED", sqlAlterCredentials, 12010001,
         [&](TJobStructure& s) { cleared(s.CredentialsInf, s.CredentialsInfOld, "CRED"); }},
        {"FW", sqlAlterFileWatcher, k19,
         [&](TJobStructure& s) { cleared(s.FileWatcherInf, s.FileWatcherInfOld, "FW"); }},
        {"DEST", sqlAlterDBConnect, k19,
         [&](TJobStructure& s) { cleared(s.DBConnectInf, s.DBConnectInfOld, "DEST"); }},
        {"GRP", sqlAlterGroup, k19, [&](TJobStructure& s) { cleared(s.GroupInf, s.GroupInfOld, "GRP"); }},
        {"CH", sqlAlterChain, k19, [&](TJobStructure& s) { cleared(s.ChainInf, s.ChainInfOld, "CH"); }},
    };
    for (const auto& c : cases) {
        TJobStructure s;
        c.fill(s);
        const QString sql = BuildJobSQL(c.alter, s, c.ver);
        EXPECT_TRUE(sql.contains(SetAttributeNull("S", c.name, jaCOMMENTS))) << c.name << "\n"
                                                                             << sql.toStdString();
        // The two spaces match the padding of the VALUE line in SET_ATTRIBUTE. If that padding
        // changes, this search has to change with it, or it will no longer find anything.
        EXPECT_FALSE(sql.contains("=>  ''")) << c.name;
    }
    // A credential's Windows domain below the credential package, and the text helper itself.
    TCredentialInf c;
    c.sSchema = "S";
    c.sObject = "C";
    c.sWinDomain = "DOM";
    TJobStructure s;
    s.CredentialsInfOld << c;
    c.sWinDomain.clear();
    s.CredentialsInf << c;
    EXPECT_EQ(BuildJobSQL(sqlAlterCredentials, s, 12010001),
              SetAttributeNull("S", "C", jaWINDOWS_DOMAIN) + "\r\n");
    // The helper turns an empty value into the null call by itself, so callers need not check for
    // it first.
    EXPECT_EQ(SetAttributeText("S", "J", jaJOB_CLASS, ""), SetAttributeNull("S", "J", jaJOB_CLASS));
}
