#pragma once
// The index editor's row of HR.EMP_IX, a plain visible index on HR.EMP, as
// the scripted server answers the window's index-row query.

#include "editors/index/index_source.h"
#include "support/scripted_server.h"

#include <vector>

namespace qzo::test {

inline void AnswerPlainIndexRow(ScriptedServer& server, int dbVer) {
    const FieldType V = FieldType::Varchar2;
    std::vector<db::ColumnInfo> cols;
    for (const char* n :
         {"UNIQUENESS",      "TABLE_TYPE",  "INDEX_TYPE",  "TABLE_OWNER",     "TABLE_NAME",
          "PCT_FREE",        "INI_TRANS",   "MAX_TRANS",   "TABLESPACE_NAME", "INITIAL_EXTENT",
          "NEXT_EXTENT",     "MIN_EXTENTS", "MAX_EXTENTS", "PCT_INCREASE",    "FREELISTS",
          "FREELIST_GROUPS", "BUFFER_POOL", "LOGGING",     "DURATION",        "VISIBILITY"})
        cols.push_back({n, V});
    server.on(editors::IndexRowQuery(dbVer, false, false))
        .returns(cols, {{"NONUNIQUE", "TABLE", "NORMAL", "HR", "EMP", "", "", "",    "", "",
                         "",          "",      "",       "",   "",    "", "", "YES", "", "VISIBLE"}});
}

}  // namespace qzo::test
