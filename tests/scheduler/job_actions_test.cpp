/*
 * Checks the PL/SQL text that BuildJobSQL gives for dropping, running, stopping, enabling and
 * disabling scheduler objects. Each test fills the record lists and option structs of a
 * TJobStructure, passes it with an action constant and a server version, and compares the whole
 * text with the expected lines given through L. The action decides which list and which options
 * are read, so a test can reuse one structure and leave earlier records in it. Spacing and letter
 * case are part of the comparison.
 */
#include "app/server_release.h"
#include "job_sql_fixture.h"

using namespace qzo::scheduler;
using qzo::scheduler::test::L;

namespace {

const int k19 = qzo::app::release::kOracle19Ex;

// Works for record types that have sSchema and sObject. The other fields keep their defaults, so
// they add nothing to the expected text.
template <typename T> T Named(const char* schema, const char* name) {
    T r;
    r.sSchema = QString::fromLatin1(schema);
    r.sObject = QString::fromLatin1(name);
    return r;
}

}  // namespace

TEST(JobActions, DropJobsNamesAllInOneLiteral) {
    TJobStructure s;
    s.JobInf << Named<TJobInf>("SCOTT", "J1") << Named<TJobInf>("SCOTT", "night job");
    s.DropOption.bForce = true;
    EXPECT_EQ(BuildJobSQL(sqlDropJob, s, k19),
              L({"DBMS_SCHEDULER.DROP_JOB(", " job_name          => 'SCOTT.J1, SCOTT.\"night job\"'",
                 ",force             => TRUE", ");"}));
    // The whole struct is replaced, so bForce from the first call is gone: force is false and
    // gives no line, defer is true and gives one.
    s.DropOption = {false, true, "ABSORB_ERRORS"};
    EXPECT_EQ(BuildJobSQL(sqlDropJob, s, k19),
              L({"DBMS_SCHEDULER.DROP_JOB(", " job_name          => 'SCOTT.J1, SCOTT.\"night job\"'",
                 ",defer             => TRUE", ",commit_semantics  => 'ABSORB_ERRORS'", ");"}));
    // Nothing selected still gives a call; the server reports it.
    EXPECT_EQ(BuildJobSQL(sqlDropJob, {}, k19),
              L({"DBMS_SCHEDULER.DROP_JOB(", " job_name          => ''", ");"}));
}

TEST(JobActions, DropsOfOneKind) {
    TJobStructure s;
    s.DropOption.bForce = true;
    // The name with a space must come out quoted inside the literal, while C is written bare.
    s.CredentialsInf << Named<TCredentialInf>("S", "C") << Named<TCredentialInf>("S", "c 2");
    s.DBConnectInf << Named<TDBConnectInf>("S", "D");
    // One call per credential: each name gets its own error.
    EXPECT_EQ(BuildJobSQL(sqlDropCredentials, s, 12010001),
              L({"DBMS_SCHEDULER.DROP_CREDENTIAL(", " credential_name => 'S.C'", ",force           => TRUE",
                 ");", "DBMS_SCHEDULER.DROP_CREDENTIAL(", " credential_name => 'S.\"c 2\"'",
                 ",force           => TRUE", ");"}));
    EXPECT_EQ(BuildJobSQL(sqlDropCredentials, s, qzo::app::release::kOracle12_1_0_2Ex),
              L({"DBMS_CREDENTIAL.DROP_CREDENTIAL(", " credential_name => 'S.C'", ",force           => TRUE",
                 ");", "DBMS_CREDENTIAL.DROP_CREDENTIAL(", " credential_name => 'S.\"c 2\"'",
                 ",force           => TRUE", ");"}));
    // bForce is still true here, but the destination drop writes no force line.
    EXPECT_EQ(BuildJobSQL(sqlDropDBConnect, s, k19),
              L({"DBMS_SCHEDULER.DROP_DATABASE_DESTINATION(", " destination_name  => 'S.D'", ");"}));

    TChainRuleInf r1, r2;
    r1.sObject = "R1";
    // The chain is named with its owner, the rule's: a bare name would be
    // looked up in the login user's schema.
    r1.sSchema = "S";
    r1.sChainSchema = "S";
    r1.sChainObject = "ch";
    r2 = r1;
    r2.sObject = "R2";
    s.ChainRuleInf = {r1, r2};
    EXPECT_EQ(BuildJobSQL(sqlDropChainRule, s, k19),
              L({"DBMS_SCHEDULER.DROP_CHAIN_RULE(", "  chain_name => 'S.\"ch\"'", ", rule_name  => 'R1'",
                 ",force       => TRUE", ");", "DBMS_SCHEDULER.DROP_CHAIN_RULE(",
                 "  chain_name => 'S.\"ch\"'", ", rule_name  => 'R2'", ",force       => TRUE", ");"}));
    // An empty list gives empty text here, unlike the job drop, which still writes a call with an
    // empty name.
    EXPECT_TRUE(BuildJobSQL(sqlDropChainStep, {}, k19).isEmpty());
    TChainStepInf st;
    st.sSchema = "S";
    // sChainSchema is not filled: the owner in 'S.CH' comes from the step's sSchema.
    st.sChainObject = "CH";
    st.sObject = "step 1";
    s.ChainStepInf = {st};
    s.DropOption.bForce = false;
    EXPECT_EQ(BuildJobSQL(sqlDropChainStep, s, k19),
              L({"DBMS_SCHEDULER.DROP_CHAIN_STEP(", "  chain_name => 'S.CH'", ", step_name  => '\"step 1\"'",
                 ");"}));
}

TEST(JobActions, RunJobAndRunChain) {
    TJobStructure s;
    s.JobInf << Named<TJobInf>("S", "J");
    EXPECT_EQ(BuildJobSQL(sqlRunJob, s, k19), L({"DBMS_SCHEDULER.RUN_JOB(", " job_name            => 'S.J'",
                                                 ",use_current_session => FALSE", ");"}));
    // The argument is written just for FALSE. TRUE is the package's own default, so the line falls
    // away.
    s.RunOption.bUseCurrent = true;
    EXPECT_EQ(BuildJobSQL(sqlRunJob, s, k19),
              L({"DBMS_SCHEDULER.RUN_JOB(", " job_name            => 'S.J'", ");"}));

    TJobStructure c;
    c.RunChainOption.sChainSchema = "S";
    c.RunChainOption.sChainName = "CH";
    c.RunChainOption.bSpecify = true;
    EXPECT_EQ(BuildJobSQL(sqlRunChain, c, k19), L({"DBMS_SCHEDULER.RUN_CHAIN(", " CHAIN_NAME      => 'S.CH'",
                                                   ",START_STEPS     => NULL", ");"}));
    c.RunChainOption.bSpecify = false;
    c.RunChainOption.bMiddle = true;
    c.RunChainOption.sJobName = "run1";
    // The third field is an error code. 0 adds nothing, so A gives 'SUCCEEDED'; 20001 is appended,
    // so b gives 'FAILED 20001'.
    c.RunChainOption.wStepInf = {{"A", "SUCCEEDED", 0}, {"b", "FAILED", 20001}};
    EXPECT_EQ(BuildJobSQL(sqlRunChain, c, k19),
              L({"wStepList := sys.scheduler$_step_type_list(", "sys.scheduler$_step_type('A', 'SUCCEEDED')",
                 ", sys.scheduler$_step_type('\"b\"', 'FAILED 20001')", ");", "DBMS_SCHEDULER.RUN_CHAIN(",
                 " CHAIN_NAME      => 'S.CH'", ",STEP_STATE_LIST => wStepList",
                 ",JOB_NAME        => '\"run1\"'", ");"}));
}

TEST(JobActions, StopsNameJobsChainsAndSteps) {
    TJobStructure s;
    TChainStepInf st;
    // A running step is named owner.job.step, so sJobObject has to be filled as well as sObject.
    st.sSchema = "S";
    st.sJobObject = "RUNJOB";
    st.sObject = "step a";
    s.ChainStepInf << st;
    s.StopOption = {true, "STOP_ON_FIRST_ERROR"};
    EXPECT_EQ(BuildJobSQL(sqlStopChainStep, s, k19),
              L({"DBMS_SCHEDULER.STOP_JOB(", " job_name          => 'S.RUNJOB.\"step a\"'",
                 ",force             => TRUE", ",commit_semantics  => 'STOP_ON_FIRST_ERROR'", ");"}));
    TJobStructure c;
    // A running chain is stopped through its job, so the record carries the job's name. The
    // default StopOption adds no further lines.
    c.ChainInf << Named<TChainInf>("S", "RUNJOB");
    EXPECT_EQ(BuildJobSQL(sqlStopChain, c, k19),
              L({"DBMS_SCHEDULER.STOP_JOB(", " job_name          => 'S.RUNJOB'", ");"}));
}

TEST(JobActions, EnableAndDisableNameEveryKindJobsFirstChainsLast) {
    TJobStructure s;
    s.ChainInf << Named<TChainInf>("S", "CH");
    s.GroupInf << Named<TGroupInf>("S", "G");
    s.JobInf << Named<TJobInf>("S", "J");
    s.ProgramInf << Named<TProgramInf>("S", "P");
    // Schedules have no enabled state, so both actions must pass over this list.
    s.ScheduleInf << Named<TScheduleInf>("S", "NOT_NAMED");
    s.EnableOption.sCommit = "TRANSACTIONAL";
    EXPECT_EQ(BuildJobSQL(sqlEnable, s, k19),
              L({"DBMS_SCHEDULER.ENABLE(", " name             => 'S.J, S.P, S.G, S.CH'",
                 ",commit_semantics => 'TRANSACTIONAL'", ");"}));
    // EnableOption.sCommit is still set; its absence from the text below shows that disabling
    // reads its own options.
    s.DisableOption.bForce = true;
    EXPECT_EQ(BuildJobSQL(sqlDisable, s, k19),
              L({"DBMS_SCHEDULER.DISABLE(", " name             => 'S.J, S.P, S.G, S.CH'",
                 ",force            => TRUE", ");"}));
}

TEST(JobActions, CredentialsAreSwitchedOneCallEachFrom12102AndNotAtAllBelow) {
    TJobStructure c;
    c.CredentialsInf << Named<TCredentialInf>("S", "C") << Named<TCredentialInf>("S", "D");
    // The flag gives a force line in the disable calls and must leave the enable calls without
    // one.
    c.DisableOption.bForce = true;
    EXPECT_EQ(BuildJobSQL(sqlEnableCredential, c, qzo::app::release::kOracle12_1_0_2Ex),
              L({"DBMS_CREDENTIAL.ENABLE_CREDENTIAL(", " credential_name => 'S.C'", ");",
                 "DBMS_CREDENTIAL.ENABLE_CREDENTIAL(", " credential_name => 'S.D'", ");"}));
    EXPECT_EQ(BuildJobSQL(sqlDisableCredential, c, qzo::app::release::kOracle12_1_0_2Ex),
              L({"DBMS_CREDENTIAL.DISABLE_CREDENTIAL(", " credential_name => 'S.C'",
                 ",force           => TRUE", ");", "DBMS_CREDENTIAL.DISABLE_CREDENTIAL(",
                 " credential_name => 'S.D'", ",force           => TRUE", ");"}));
    // 12010001 is below 12.1.0.2. Both actions then give empty text, so a caller has nothing to
    // run.
    for (int kind : {sqlEnableCredential, sqlDisableCredential})
        EXPECT_EQ(BuildJobSQL(kind, c, 12010001), QString()) << kind;
}
