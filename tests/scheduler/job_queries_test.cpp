#include "app/server_release.h"
#include "scheduler/job_sql.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

using namespace qzo::scheduler;

namespace {
const int kVersions[] = {10020000,
                         11010007,
                         qzo::app::release::kOracle11_2Ex,
                         qzo::app::release::kOracle11_2_0_2Ex - 1,
                         qzo::app::release::kOracle11_2_0_2Ex,
                         qzo::app::release::kOracle12_1_0_2Ex - 1,
                         qzo::app::release::kOracle12_1_0_2Ex,
                         19030000};
}

// Every query is one line that starts with a blank; list items follow their comma
// directly, so no blank ever stands before a comma.
TEST(JobQueries, EveryKindIsOneLineStartingWithABlank) {
    for (int version : kVersions) {
        for (int kind = sqlSelListJob; kind <= sqlSelWindows; ++kind) {
            TJobStructure s;
            s.ArgumentOption.bPackage = kind % 2 == 1;
            const QString sql = BuildJobSQL(kind, s, version);
            ASSERT_FALSE(sql.isEmpty()) << kind;
            EXPECT_TRUE(sql.startsWith(u' ')) << kind;
            EXPECT_FALSE(sql.startsWith(QLatin1String("  "))) << kind;
            EXPECT_FALSE(sql.contains(u'\n') || sql.contains(u'\r')) << kind;
            EXPECT_FALSE(sql.contains(QLatin1String(" ,"))) << kind << ": " << sql.toStdString();
            EXPECT_TRUE(sql.startsWith(QLatin1String(" SELECT "))) << kind;
        }
    }
}

TEST(JobQueries, JobListReadsJobStyleFrom11_1) {
    const QString expected11 = QStringLiteral(
        " SELECT OWNER,       JOB_NAME,       JOB_STYLE,       PROGRAM_OWNER,       PROGRAM_NAME,"
        "       JOB_TYPE,       JOB_ACTION,       NUMBER_OF_ARGUMENTS,       SCHEDULE_OWNER,"
        "       SCHEDULE_NAME,       START_DATE,       REPEAT_INTERVAL,       END_DATE,       JOB_CLASS,"
        "       ENABLED,       AUTO_DROP,       STATE,       COMMENTS FROM   ALL_SCHEDULER_JOBS"
        " WHERE  OWNER = :OWNER");
    EXPECT_EQ(BuildJobSQL(sqlSelListJob, {}, qzo::app::release::kOracle11_1Ex), expected11);
    QString older = expected11;
    older.replace(QLatin1String(",       JOB_STYLE,"), QLatin1String(",       'REGULAR' AS JOB_STYLE,"));
    EXPECT_EQ(BuildJobSQL(sqlSelListJob, {}, 10020005), older);
}

TEST(JobQueries, VersionVariantsChooseTheirColumnsAndBinds) {
    // Job classes have an owner only from 12.1.0.2: before it, no WHERE and no bind.
    EXPECT_EQ(
        BuildJobSQL(sqlSelListJobCls, {}, qzo::app::release::kOracle12_1_0_2Ex - 1),
        QStringLiteral(" SELECT 'SYS'     AS OWNER,       JOB_CLASS_NAME,       RESOURCE_CONSUMER_GROUP,"
                       "       SERVICE,       LOGGING_LEVEL,       LOG_HISTORY,       COMMENTS"
                       " FROM   ALL_SCHEDULER_JOB_CLASSES"));
    EXPECT_TRUE(BuildJobSQL(sqlSelListJobCls, {}, qzo::app::release::kOracle12_1_0_2Ex)
                    .endsWith(QLatin1String(" WHERE  OWNER = :OWNER")));
    EXPECT_FALSE(BuildJobSQL(sqlSelJobCls, {}, qzo::app::release::kOracle12_1_0_2Ex - 1)
                     .contains(QLatin1String(":OWNER")));
    EXPECT_TRUE(BuildJobSQL(sqlSelJobCls, {}, qzo::app::release::kOracle12_1_0_2Ex)
                    .contains(QLatin1String(":OWNER")));

    // PAUSE_BEFORE: '' below 11.2, 'FALSE' on 11.2.0.0 and 11.2.0.1, the column after.
    struct Case {
        int version;
        const char* pauseBefore;
        const char* restartOnFailure;
    } cases[] = {
        {11010007, ",       '' AS PAUSE_BEFORE,", ",       '' AS RESTART_ON_FAILURE"},
        {qzo::app::release::kOracle11_2_0_2Ex - 1, ",       'FALSE' AS PAUSE_BEFORE,",
         ",       RESTART_ON_FAILURE"},
        {qzo::app::release::kOracle11_2_0_2Ex, ",       PAUSE_BEFORE,", ",       RESTART_ON_FAILURE"},
    };
    for (const Case& c : cases) {
        for (int kind : {sqlSelListStep, sqlSelChainStep}) {
            const QString sql = BuildJobSQL(kind, {}, c.version);
            EXPECT_TRUE(sql.contains(QLatin1String(c.pauseBefore))) << c.version << " " << sql.toStdString();
            EXPECT_TRUE(sql.contains(QLatin1String(c.restartOnFailure)))
                << c.version << " " << sql.toStdString();
        }
    }
    // The running chains' view: PAUSE_BEFORE from 11.2.0.2, RESTART_ON_FAILURE from 11.2, for
    // the running-chain list and the chain's history alike.
    for (int kind : {sqlSelListJobRunning, sqlSelChainHistory}) {
        EXPECT_TRUE(BuildJobSQL(kind, {}, qzo::app::release::kOracle11_2_0_2Ex - 1)
                        .contains(QLatin1String("'FALSE' AS PAUSE_BEFORE")))
            << kind;
        EXPECT_TRUE(BuildJobSQL(kind, {}, qzo::app::release::kOracle11_2_0_2Ex)
                        .contains(QLatin1String(",       PAUSE_BEFORE,")))
            << kind;
        EXPECT_TRUE(BuildJobSQL(kind, {}, 11010007).contains(QLatin1String("'' AS RESTART_ON_FAILURE")))
            << kind;
    }
    // Credentials: the enabled column is a constant before 12.1.0.2.
    EXPECT_TRUE(BuildJobSQL(sqlSelListCredentials, {}, qzo::app::release::kOracle12_1_0_2Ex - 1)
                    .contains(QLatin1String("'FALSE'   AS ENABLED")));
    EXPECT_TRUE(BuildJobSQL(sqlSelCredentials, {}, qzo::app::release::kOracle12_1_0_2Ex - 1)
                    .contains(QLatin1String(",       NULL,")));
    EXPECT_TRUE(BuildJobSQL(sqlSelWindows, {}, qzo::app::release::kOracle12_1_0_2Ex - 1)
                    .startsWith(QLatin1String(" SELECT NULL  AS OWNER,")));
}

TEST(JobQueries, ProcedureArgumentsBindThePackagedProcedureOnlyWhenAsked) {
    TJobStructure s;
    const QString plain = BuildJobSQL(sqlSelJobArgDetail, s, qzo::app::release::kOracle19Ex);
    EXPECT_FALSE(plain.contains(QLatin1String(":PRCNAME")));
    s.ArgumentOption.bPackage = true;
    const QString packaged = BuildJobSQL(sqlSelJobArgDetail, s, qzo::app::release::kOracle19Ex);
    EXPECT_TRUE(packaged.contains(QLatin1String(
        " AND    TPRC.OBJECT_NAME        = :NAME AND    TPRC.PROCEDURE_NAME     = :PRCNAME ORDER BY")));
    EXPECT_TRUE(packaged.endsWith(
        QLatin1String(" ORDER BY     TPRC.OBJECT_NAME,       TPRC.PROCEDURE_NAME,       TARG.POSITION")));
}

TEST(JobQueries, BindsAppearOnceEachInTheirOrder) {
    const QString rule = BuildJobSQL(sqlSelChainRule, {}, qzo::app::release::kOracle19Ex);
    const QRegularExpression bind(QStringLiteral(":([A-Z_]+)"));
    QStringList names;
    for (auto it = bind.globalMatch(rule); it.hasNext();)
        names << it.next().captured(1);
    EXPECT_EQ(names, QStringList({"OWNER", "CHAIN_NAME", "RULE_NAME"}));
    // The job log has no WHERE: the history window appends its own filter.
    const QString log = BuildJobSQL(sqlSelListJobLog, {}, qzo::app::release::kOracle19Ex);
    EXPECT_FALSE(log.contains(QLatin1String("WHERE")));
    EXPECT_TRUE(log.endsWith(QLatin1String(" ON     l.LOG_ID = d.LOG_ID")));
}

TEST(JobSql, KindsWithoutAStatementGiveEmptyText) {
    TJobStructure s;
    TChainRuleInf rule;
    rule.sSchema = QStringLiteral("S");
    rule.sObject = QStringLiteral("R");
    s.ChainRuleInf.append(rule);
    s.ChainRuleInfOld = s.ChainRuleInf;
    EXPECT_TRUE(BuildJobSQL(sqlAlterChainRule, s, qzo::app::release::kOracle19Ex).isEmpty());
    EXPECT_TRUE(BuildJobSQL(76, s, qzo::app::release::kOracle19Ex).isEmpty());
    EXPECT_TRUE(BuildJobSQL(-1, s, qzo::app::release::kOracle19Ex).isEmpty());
}

// The group editor's candidates: the type's list, its owner's where the view
// names one, ordered by name; and the credential and destination pickers'
// names by a pattern.
TEST(JobQueries, GroupCandidatesAndCredentialNamesAreWholeStatements) {
    const QString dbDests =
        QStringLiteral(" SELECT OWNER,       DESTINATION_NAME,       CONNECT_INFO,       AGENT,"
                       "       ENABLED,       REFS_ENABLED,       COMMENTS"
                       " FROM   ALL_SCHEDULER_DB_DESTS WHERE OWNER = :OWNER"
                       " ORDER BY DESTINATION_NAME");
    const QString externalTail =
        QStringLiteral(",       DESTINATION_NAME,       HOSTNAME,       PORT,"
                       "       IP_ADDRESS,       ENABLED,       COMMENTS"
                       " FROM   ALL_SCHEDULER_EXTERNAL_DESTS ORDER BY DESTINATION_NAME");
    const struct {
        const char* type;
        int version;
        QString text;
        bool ownerBound;
    } cases[] = {
        {"DB_DEST", 19030000, dbDests, true},
        {"DB_DEST", qzo::app::release::kOracle11_2Ex, dbDests, true},
        {"EXTERNAL_DEST", 19030000, QStringLiteral(" SELECT OWNER") + externalTail, false},
        {"EXTERNAL_DEST", qzo::app::release::kOracle12_1_0_2Ex - 1,
         QStringLiteral(" SELECT NULL  AS OWNER") + externalTail, false},
    };
    for (const auto& c : cases) {
        bool owner = !c.ownerBound;
        EXPECT_EQ(GroupCandidateQuery(QString::fromLatin1(c.type), c.version, &owner), c.text)
            << c.type << " " << c.version;
        EXPECT_EQ(owner, c.ownerBound) << c.type << " " << c.version;
    }
    EXPECT_EQ(CredentialNamesQuery(), QStringLiteral("SELECT CREDENTIAL_NAME FROM ALL_SCHEDULER_CREDENTIALS"
                                                     " WHERE OWNER LIKE :OWNER ORDER BY CREDENTIAL_NAME"));
    EXPECT_EQ(DBDestinationNamesQuery(),
              QStringLiteral("SELECT DESTINATION_NAME FROM ALL_SCHEDULER_DB_DESTS"
                             " WHERE OWNER LIKE :OWNER ORDER BY DESTINATION_NAME"));
}
