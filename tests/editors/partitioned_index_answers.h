#pragma once
// The storage frame's dictionary answers for an index partitioned by range on
// EMPNO into P1 (below 1000) and P2 (MAXVALUE), global, in USERS: what the
// index and key tests load before they make the index again.

#include "editors/storage/storage_sql.h"
#include "support/scripted_server.h"

#include <vector>

namespace qzo::test {

inline void AnswerRangePartitionedIndex(ScriptedServer& server, const editors::TStorageQueries& q) {
    const FieldType V = FieldType::Varchar2;
    server.on(q.partHeader)
        .returns({{"PARTITIONING_TYPE", V}, {"SUBPARTITIONING_TYPE", V}}, {{"RANGE", "NONE"}});
    server.on(q.idxPart).returns({{"LOCALITY", V}}, {{"GLOBAL"}});
    server.on(q.partItem).returns({{"COLUMN_NAME", V}}, {{"EMPNO"}});
    std::vector<db::ColumnInfo> cols;
    for (const char* n : {"PARTITION_NAME", "HIGH_VALUE", "PCT_FREE", "PCT_USED", "INI_TRANS", "MAX_TRANS",
                          "EXPART", "INMEMORY", "TABLESPACE_NAME", "INITIAL", "NEXT", "MIN_EXTENT",
                          "MAX_EXTENT", "PCT_INCREASE", "FREELISTS", "FREELIST_GROUPS", "BUFFER_POOL"})
        cols.push_back({n, V});
    auto part = [](const char* name, const char* bound) -> Row {
        return {name, bound, "10", " ", "2", "255", "DISABLED", "DISABLED", "USERS",
                "64", "",    "1",  "",  "",  "",    "",         "DEFAULT"};
    };
    server.on(q.partition).returns(cols, {part("P1", "1000"), part("P2", "MAXVALUE")});
}

}  // namespace qzo::test
