#include "sql/builder/builder_sql.h"
#include "support/select_list.h"

#include <gtest/gtest.h>

using namespace qzo::sql;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::TQueryColumns;

// The builder's table picker takes its list's columns by their constants,
// whichever branch of the union opens the text.
TEST(SqlQueryColumns, TablePickerConstantsStandWhereTheirColumnsAre) {
    struct Kinds {
        bool tables, views, mviews, synonyms;
    };
    std::vector<TQueryColumns> queries;
    for (const Kinds k : {Kinds{true, false, false, false}, Kinds{false, true, false, false},
                          Kinds{false, false, true, true}, Kinds{true, true, true, true}})
        for (int dbVer : {90200, 100200})
            for (bool dba : {false, true})
                queries.push_back({"table list",
                                   TableListSql(k.tables, k.views, k.mviews, k.synonyms, dbVer, dba),
                                   tlcCount,
                                   {{tlcName, "OBJECT_NAME"}, {tlcType, "OBJECT_TYPE"}}});
    ExpectColumnsAtConstants(queries);
}
