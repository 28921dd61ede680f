#pragma once
// The view editor's dictionary answers on the scripted server: the columns of
// its column query as a 19c server gives them, and the session's length
// semantics.

#include "db/query.h"
#include "editors/view/view_source.h"
#include "support/scripted_server.h"

#include <vector>

namespace view_test {

inline std::vector<qzo::db::ColumnInfo> ViewColumnInfo() {
    using qzo::test::FieldType;
    return {{"COLUMN_NAME", FieldType::Varchar2},
            {"DATA_TYPE", FieldType::Varchar2},
            {"DATA_TYPE_OWNER", FieldType::Varchar2},
            {"DATA_LENGTH", FieldType::Number},
            {"DATA_PRECISION", FieldType::Number},
            {"DATA_SCALE", FieldType::Number},
            {"NN", FieldType::Varchar2},
            {"DATA_DEFAULT", FieldType::Varchar2},
            {"COMMENTS", FieldType::Varchar2},
            {"CHAR_LENGTH", FieldType::Number},
            {"CHAR_USED", FieldType::Varchar2},
            {"VIRTUAL_COLUMN", FieldType::Varchar2}};
}

inline void OnByteSemantics(qzo::test::ScriptedServer& server) {
    using qzo::test::FieldType;
    server.on(qzo::editors::kLengthSemanticsQuery)
        .returns({{"PARAMETER", FieldType::Varchar2}, {"VALUE", FieldType::Varchar2}},
                 {{"NLS_LENGTH_SEMANTICS", "BYTE"}});
}

}  // namespace view_test
