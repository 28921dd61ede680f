#include "connection/object_actions_sql.h"
#include "support/select_list.h"

#include <gtest/gtest.h>

using namespace qzo::connection;
using qzo::test::ExpectColumnsAtConstants;
using qzo::test::TQueryColumns;

// The object actions take the grant query's columns by their constants, in DBA
// mode and out of it.
TEST(ConnectionQueryColumns, ConstantsStandWhereTheirColumnsAre) {
    std::vector<TQueryColumns> queries;
    for (bool dba : {false, true})
        queries.push_back({"grants",
                           GrantQuery(dba),
                           ogcCount,
                           {{ogcGrantee, "GRANTEE"},
                            {ogcPrivilege, "PRIVILEGE"},
                            {ogcGrantable, "GRANTABLE"},
                            {ogcTableName, "TABLE_NAME"}}});
    ExpectColumnsAtConstants(queries);
}
