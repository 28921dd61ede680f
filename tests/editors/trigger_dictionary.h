#pragma once
// The trigger editor's dictionary rows on the scripted server: ALL_TRIGGERS as
// a 19c server answers it (with the base object, crossedition and editionable
// columns) and the trigger's ordering.

#include "app/server_release.h"
#include "editors/trigger/trigger_source.h"
#include "support/scripted_server.h"

namespace trigger_test {

// The row without the columns after ACTION_TYPE, which default to a table
// trigger that is neither a crossedition nor a noneditionable one.
struct TTriggerRow {
    qzo::test::Row head;  // OWNER .. ACTION_TYPE
    qzo::test::Value baseObjectType = "TABLE";
    qzo::test::Value columnName = nullptr;
    qzo::test::Value crossedition = "NO";
    qzo::test::Value editionable = "Y";
};

inline qzo::test::Rule& OnTrigger(qzo::test::ScriptedServer& server, const std::vector<TTriggerRow>& rows) {
    using qzo::test::FieldType;
    std::vector<qzo::test::Row> out;
    for (const TTriggerRow& r : rows) {
        qzo::test::Row row = r.head;
        row.insert(row.end(), {r.baseObjectType, r.columnName, r.crossedition, r.editionable});
        out.push_back(row);
    }
    return server.on(qzo::editors::TriggerQuery(qzo::app::release::kOracle19, 0))
        .returns({{"OWNER", FieldType::Varchar2},
                  {"TRIGGER_NAME", FieldType::Varchar2},
                  {"TRIGGER_TYPE", FieldType::Varchar2},
                  {"TRIGGERING_EVENT", FieldType::Varchar2},
                  {"TABLE_OWNER", FieldType::Varchar2},
                  {"TABLE_NAME", FieldType::Varchar2},
                  {"REFERENCING_NAMES", FieldType::Varchar2},
                  {"WHEN_CLAUSE", FieldType::Varchar2},
                  {"STATUS", FieldType::Varchar2},
                  {"DESCRIPTION", FieldType::Varchar2},
                  {"TRIGGER_BODY", FieldType::Varchar2},
                  {"ACTION_TYPE", FieldType::Varchar2},
                  {"BASE_OBJECT_TYPE", FieldType::Varchar2},
                  {"COLUMN_NAME", FieldType::Varchar2},
                  {"CROSSEDITION", FieldType::Varchar2},
                  {"EDITIONABLE", FieldType::Varchar2}},
                 out);
}

inline qzo::test::Rule& OnOrdering(qzo::test::ScriptedServer& server, std::vector<qzo::test::Row> rows = {}) {
    using qzo::test::FieldType;
    return server.on(qzo::editors::kTriggerOrderingQuery)
        .returns({{"REFERENCED_TRIGGER_OWNER", FieldType::Varchar2},
                  {"REFERENCED_TRIGGER_NAME", FieldType::Varchar2},
                  {"ORDERING_TYPE", FieldType::Varchar2}},
                 std::move(rows));
}

// The trigger's columns (ALL_TRIGGER_COLS) as rows of owner, trigger, table
// owner, table, column, whether listed and its usage.
inline qzo::test::Rule& OnTriggerColumns(qzo::test::ScriptedServer& server,
                                         std::vector<qzo::test::Row> rows) {
    using qzo::test::FieldType;
    return server.on(qzo::editors::kTriggerColumnsQuery)
        .returns({{"TRIGGER_OWNER", FieldType::Varchar2},
                  {"TRIGGER_NAME", FieldType::Varchar2},
                  {"TABLE_OWNER", FieldType::Varchar2},
                  {"TABLE_NAME", FieldType::Varchar2},
                  {"COLUMN_NAME", FieldType::Varchar2},
                  {"COLUMN_LIST", FieldType::Varchar2},
                  {"COLUMN_USAGE", FieldType::Varchar2}},
                 std::move(rows));
}

}  // namespace trigger_test
