#include "support/select_list.h"
#include "tools/browser/field_sql.h"
#include "tools/objtools/objtools_sql.h"
#include "tools/testdata/data_gen_sql.h"

#include <gtest/gtest.h>

using namespace qzo::tools;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::TQueryColumns;

// The column browser and the test-data window take these queries' columns by
// their constants: each text has as many columns as its constants count, and
// each constant stands where its column does, whatever the release makes of it.
TEST(ToolQueryColumns, ConstantsStandWhereTheirColumnsAre) {
    std::vector<TQueryColumns> queries = {
        {"synonym", FieldSynonymSQL(), fscCount, {{fscOwner, "TABLE_OWNER"}, {fscName, "TABLE_NAME"}}},
        {"synonym literal",
         FieldSynonymLiteralSQL(QStringLiteral("S"), QStringLiteral("N")),
         fscCount,
         {{fscOwner, "TABLE_OWNER"}, {fscName, "TABLE_NAME"}}},
        {"referenced columns",
         kDataGenRefColumnsSQL,
         dgrCount,
         {{dgrOwner, "OWNER"}, {dgrTable, "TABLE_NAME"}, {dgrColumn, "COLUMN_NAME"}}},
    };
    for (bool dba : {false, true})
        queries.push_back(
            {"synonym target",
             SynonymTargetQuery(dba),
             stcCount,
             {{stcOwner, "S.TABLE_OWNER"}, {stcName, "S.TABLE_NAME"}, {stcType, "O.OBJECT_TYPE"}}});
    for (int dbVer : {70300, 80100, 90200, 110200, 120100, 190000}) {
        // Before 9.0 the character length is the byte length.
        const char* charLength = dbVer < 90000 ? "A.DATA_LENGTH" : "A.CHAR_LENGTH";
        queries.push_back({"browsed columns",
                           FieldColumnSQL(dbVer),
                           fccCount,
                           {{fccName, "COLUMN_NAME"},
                            {fccType, "DATA_TYPE"},
                            {fccLength, "DATA_LENGTH"},
                            {fccPrecision, "DATA_PRECISION"},
                            {fccScale, "DATA_SCALE"},
                            {fccCharLength, charLength},
                            {fccCharUsed, "CHAR_USED"},
                            {fccVirtual, "VIRTUAL_COLUMN"},
                            {fccComment, "COMMENTS"}}});
        queries.push_back({"generated columns",
                           DataGenColumnQuery(dbVer),
                           dgcCount,
                           {{dgcName, "COLUMN_NAME"},
                            {dgcType, "DATA_TYPE"},
                            {dgcTypeOwner, "DATA_TYPE_OWNER"},
                            {dgcLength, "DATA_LENGTH"},
                            {dgcPrecision, "DATA_PRECISION"},
                            {dgcScale, "DATA_SCALE"},
                            {dgcNotNull, "A.NULLABLE"},
                            {dgcDefault, "DATA_DEFAULT"},
                            {dgcComment, "COMMENTS"},
                            {dgcCharLength, charLength},
                            {dgcCharUsed, "CHAR_USED"},
                            {dgcVirtual, "VIRTUAL_COLUMN"},
                            {dgcIdentity, "IDENTITY_COLUMN"}}});
        bool bind = false;
        queries.push_back({"constraints",
                           DataGenConstraintQuery(dbVer, QStringLiteral("S"), QStringLiteral("T"), &bind),
                           dgkCount,
                           {{dgkName, "CONSTRAINT_NAME"},
                            {dgkType, "CONSTRAINT_TYPE"},
                            {dgkSearchCondition, "SEARCH_CONDITION"},
                            {dgkRefOwner, "R_OWNER"},
                            {dgkRefName, "R_CONSTRAINT_NAME"},
                            {dgkDeleteRule, "DELETE_RULE"},
                            {dgkStatus, "STATUS"}}});
    }
    ExpectColumnsAtConstants(queries);
}
