#include "job_sql_fixture.h"

using namespace qzo::scheduler;
using qzo::scheduler::test::L;

TEST(JobHelpers, SetAttributeCallsInTheirColumns) {
    EXPECT_EQ(SetAttributeNull("SCOTT", "J1", jaSTART_DATE),
              L({"DBMS_SCHEDULER.SET_ATTRIBUTE_NULL(", " NAME      =>  'SCOTT.J1'",
                 ",ATTRIBUTE =>  'START_DATE'", ");"}));
    // A lower-case name keeps its case through double quotes; a quote in a value is doubled.
    EXPECT_EQ(SetAttributeText("SCOTT", "nightly", jaCOMMENTS, "it's"),
              L({"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'SCOTT.\"nightly\"'",
                 ",ATTRIBUTE =>  'COMMENTS'", ",VALUE     =>  'it''s'", ");"}));
    EXPECT_EQ(SetAttributeText2("", "J", jaEVENT_SPEC, "tab.user_data = 1", "Q"),
              L({"DBMS_SCHEDULER.SET_ATTRIBUTE(", " NAME      =>  'J'", ",ATTRIBUTE =>  'EVENT_SPEC'",
                 ",VALUE     =>  'tab.user_data = 1'", ",VALUE2    =>  'Q'", ");"}));
    EXPECT_TRUE(SetAttributeBool("S", "J", jaAUTO_DROP, false).contains(",VALUE     =>  FALSE\r\n"));
    EXPECT_TRUE(
        SetAttributeExpr("S", "J", jaSTART_DATE, "SYSTIMESTAMP").contains(",VALUE     =>  SYSTIMESTAMP\r\n"));
    // File sizes beyond 32 bits are written whole.
    EXPECT_TRUE(SetAttributeNumber("S", "W", jaMIN_FILE_SIZE, 5000000000LL)
                    .contains(",VALUE     =>  5000000000\r\n"));
    // A blank owner names the object alone; a blank name gives the empty literal.
    EXPECT_TRUE(SetAttributeNull("  ", "J", jaEND_DATE).contains(" NAME      =>  'J'\r\n"));
    EXPECT_TRUE(SetAttributeNull("S", " ", jaEND_DATE).contains(" NAME      =>  ''\r\n"));
}

TEST(JobHelpers, ArgumentCalls) {
    EXPECT_EQ(SetJobArgumentValue("S", "J", 2, "x'y"),
              L({"DBMS_SCHEDULER.SET_JOB_ARGUMENT_VALUE(", " JOB_NAME          =>  'S.J'",
                 ",ARGUMENT_POSITION =>  2", ",ARGUMENT_VALUE    =>  'x''y'", ");"}));
    EXPECT_EQ(ResetJobArgumentValue("S", "J", 1),
              L({"DBMS_SCHEDULER.RESET_JOB_ARGUMENT_VALUE(", " JOB_NAME          =>  'S.J'",
                 ",ARGUMENT_POSITION =>  1", ");"}));
    EXPECT_EQ(DefineProgramArgument("S", "P", "", 1, "VARCHAR2"),
              L({"DBMS_SCHEDULER.DEFINE_PROGRAM_ARGUMENT(", " PROGRAM_NAME      =>  'S.P'",
                 ",ARGUMENT_NAME     =>  NULL", ",ARGUMENT_POSITION =>  1",
                 ",ARGUMENT_TYPE     =>  'VARCHAR2'", ",OUT_ARGUMENT      =>  FALSE", ");"}));
    EXPECT_EQ(DefineProgramArgumentDefault("S", "P", "\"p_day\"", 2, "NUMBER", "7"),
              L({"DBMS_SCHEDULER.DEFINE_PROGRAM_ARGUMENT(", " PROGRAM_NAME      =>  'S.P'",
                 ",ARGUMENT_NAME     =>  '\"p_day\"'", ",ARGUMENT_POSITION =>  2",
                 ",ARGUMENT_TYPE     =>  'NUMBER'", ",DEFAULT_VALUE     =>  '7'",
                 ",OUT_ARGUMENT      =>  FALSE", ");"}));
    EXPECT_EQ(DropProgramArgument("S", "P", 3),
              L({"DBMS_SCHEDULER.DROP_PROGRAM_ARGUMENT(", " PROGRAM_NAME      =>  'S.P'",
                 ",ARGUMENT_POSITION =>  3", ");"}));
}

TEST(JobHelpers, CredentialChainAndGroupCalls) {
    EXPECT_EQ(UpdateCredentialExpr("S", "C", jaPASSWORD, "NULL"),
              L({"DBMS_CREDENTIAL.UPDATE_CREDENTIAL(", " CREDENTIAL_NAME =>  'S.C'",
                 ",ATTRIBUTE       =>  'PASSWORD'", ",VALUE           =>  NULL", ");"}));
    EXPECT_EQ(AlterChainStep("S", "CH", "step1", jaSTEP_CREDENTIAL_NAME, "", true),
              L({"DBMS_SCHEDULER.ALTER_CHAIN(", " CHAIN_NAME      =>  'S.CH'", ",STEP_NAME       =>  'step1'",
                 ",ATTRIBUTE       =>  'CREDENTIAL_NAME'", ",CHAR_VALUE      =>  NULL", ");"}));
    EXPECT_TRUE(
        AlterChainStep("S", "CH", "A", jaSKIP, "False", false).contains(",VALUE           =>  False\r\n"));
    EXPECT_TRUE(AlterChainStep("S", "CH", "A", jaDESTINATION_NAME, "S.D", true)
                    .contains(",CHAR_VALUE      =>  'S.D'\r\n"));

    TChainStepsInf steps(3);
    const char* names[] = {"A", "b", "C"};
    for (int i = 0; i < 3; ++i) {
        steps[i].sObject = QString::fromLatin1(names[i]);
        steps[i].sJobSchema = "S";
        steps[i].sJobObject = i == 0 ? "RUNNER" : "OTHER";
    }
    // The running-chain call has no CHAR_VALUE: a character value is a literal VALUE.
    EXPECT_TRUE(
        AlterRunningChainSteps(steps, jaDESTINATION_NAME, "", true).contains(",VALUE           =>  ''\r\n"));
    EXPECT_TRUE(AlterRunningChainSteps(steps, jaDESTINATION_NAME, "S.D", true)
                    .contains(",VALUE           =>  'S.D'\r\n"));
    EXPECT_EQ(AlterRunningChainSteps(steps, jaPAUSE, "True", false),
              L({"DBMS_SCHEDULER.ALTER_RUNNING_CHAIN(", " JOB_NAME        =>  'S.RUNNER'",
                 ",STEP_NAME       =>  'A, \"b\", C'", ",ATTRIBUTE       =>  'PAUSE'",
                 ",VALUE           =>  True", ");"}));
    EXPECT_TRUE(AlterRunningChainSteps({}, jaPAUSE, "True", false).isEmpty());

    EXPECT_EQ(AddGroupMember("S", "G", "S.D1,S.CRED@S.D2"),
              L({"DBMS_SCHEDULER.ADD_GROUP_MEMBER(", " GROUP_NAME  =>  'S.G'",
                 ",MEMBER      =>  'S.D1,S.CRED@S.D2'", ");"}));
    EXPECT_TRUE(RemoveGroupMember("S", "G", "X").startsWith("DBMS_SCHEDULER.REMOVE_GROUP_MEMBER(\r\n"));
}

TEST(JobHelpers, AttributeNames) {
    EXPECT_EQ(JobAttributeName(jaCREDENTIAL_NAME), "CREDENTIAL_NAME");
    EXPECT_EQ(JobAttributeName(jaSTEP_CREDENTIAL_NAME), "CREDENTIAL_NAME");
    EXPECT_EQ(JobAttributeName(0), "ALLOW_RUNS_IN_RESTRICTED_MODE");
    EXPECT_EQ(JobAttributeName(jaSTATE), "STATE");
    EXPECT_EQ(JobAttributeName(78), "WINDOWS_DOMAIN");
    EXPECT_TRUE(JobAttributeName(79).isEmpty());
    EXPECT_TRUE(JobAttributeName(-1).isEmpty());
}

// A name that cannot be an identifier never reaches the package call.
TEST(JobHelpers, ANameHoldingADoubleQuoteIsRefused) {
    EXPECT_ANY_THROW(SetAttributeNull("S", "a\"b", jaEND_DATE));
}
