#pragma once
// The session list's columns, and the session monitor's actions on session 23 (serial 4711) of a 19c server,
// each with the statement it sends and whether it asks before it runs: the
// tables of the tests that take every action the same way.

#include "admin/session_sql.h"
#include "admin/session_window.h"
#include "db/driver.h"

#include <QString>

#include <functional>
#include <vector>

namespace qzo::admin::test {

// The columns of the session list's query.
inline const std::vector<qzo::db::ColumnInfo> kSessionColumns = {
    {"SID", qzo::db::FieldType::Number},        {"STATUS", qzo::db::FieldType::Varchar2},
    {"USERNAME", qzo::db::FieldType::Varchar2}, {"SCHEMANAME", qzo::db::FieldType::Varchar2},
    {"OSUSER", qzo::db::FieldType::Varchar2},   {"MACHINE", qzo::db::FieldType::Varchar2},
    {"PROGRAM", qzo::db::FieldType::Varchar2},  {"SERIAL#", qzo::db::FieldType::Number},
    {"COMMAND", qzo::db::FieldType::Number}};

struct TSessionActionCase {
    const char* name;
    int acsPoint;  // 0, or the managed RDS connection's
    QString statement;
    bool asks;  // the action asks before it runs
    std::function<void(TfrmSession*)> action;
};

inline std::vector<TSessionActionCase> SessionActionCases() {
    return {
        {"kill", 0, KillStatement({23, 4711}, false, 190300), true,
         [](TfrmSession* w) { w->actKillExecute(); }},
        {"kill on RDS", 1, KillStatement({23, 4711}, true, 190300), true,
         [](TfrmSession* w) { w->actKillExecute(); }},
        {"cancel", 0, CancelSqlStatement({23, 4711}), true, [](TfrmSession* w) { w->actSQLCancelExecute(); }},
        {"trace", 0, TraceStatement({23, 4711}, true), false, [](TfrmSession* w) { w->actTraceOnExecute(); }},
    };
}

}  // namespace qzo::admin::test
