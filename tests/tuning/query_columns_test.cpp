/*
 * Guards the agreement between the column constants and the query texts they index. Each entry
 * pairs one text with its expected column count and a list of constant and column name pairs, and
 * ExpectColumnsAtConstants checks the whole list at the end. Texts that are built by a function
 * are entered once per variation, so a column added or moved in one branch shows up here.
 */
#include "sql/explain_frame.h"
#include "support/select_list.h"
#include "tuning/index_adviser_sql.h"
#include "tuning/sql_monitor_sql.h"

#include <gtest/gtest.h>

using namespace qzo::tuning;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::TColumnAt;
using qzo::test::TQueryColumns;

// The readers take these queries' columns by their constants: each text has as
// many columns as its constants count, and each constant stands where its column
// does, whatever the release makes of the text.
TEST(TuningQueryColumns, ConstantsStandWhereTheirColumnsAre) {
    namespace sql = qzo::sql;
    // Shared by the monitored plan and the explained plan, since both are read through the same
    // constants; a column moved in one of them has to move in the other.
    const std::vector<TColumnAt> planColumns = {{sql::pcLevel, "LEVEL"},
                                                {sql::pcOperation, "OPERATION"},
                                                {sql::pcOptions, "OPTIONS"},
                                                {sql::pcObjectOwner, "OBJECT_OWNER"},
                                                {sql::pcObjectName, "OBJECT_NAME"},
                                                {sql::pcCost, "COST"},
                                                {sql::pcBytes, "BYTES"},
                                                {sql::pcOptimizer, "OPTIMIZER"}};
    std::vector<TQueryColumns> queries = {
        {"plan indexes",
         PlanIndexSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO")),
         picCount,
         {{picOwner, "OBJECT_OWNER"}, {picName, "OBJECT_NAME"}}},
        {"index expression",
         kIndexExpressionSQL,
         iecCount,
         {{iecExpression, "A.COLUMN_EXPRESSION"}, {iecDescend, "B.DESCEND"}}},
        {"monitored plan", kSQLMonitorPlanSQL, sql::pcCount, planColumns},
    };
    // With or without cost columns the count stays sql::pcCount, so COST and BYTES must keep their
    // places in both texts.
    for (bool costColumns : {false, true})
        queries.push_back(
            {"explained plan",
             sql::PlanSelectSQL(QStringLiteral("PLAN_TABLE"), QStringLiteral("QZO"), costColumns),
             sql::pcCount, planColumns});
    // The text is built for three releases while the constants stay fixed. The extended number is
    // the release times 100, so 110200 goes in with 11020000.
    for (int dbVer : {70300, 80100, 110200}) {
        const int dbVerEx = dbVer * 100;
        queries.push_back({"indexes",
                           IndexListSQL(dbVer, dbVerEx),
                           ilcCount,
                           {{ilcOwner, "I.OWNER"},
                            {ilcName, "I.INDEX_NAME"},
                            {ilcUniqueness, "I.UNIQUENESS"},
                            {ilcType, "INDEX_TYPE"},
                            {ilcVisibility, "VISIBILITY"}}});
    }

    ExpectColumnsAtConstants(queries);
}
