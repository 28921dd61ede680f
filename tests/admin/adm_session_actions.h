#pragma once
// The session monitor's actions on session 23 (serial 4711) of a 19c server,
// each with the statement it sends and whether it asks before it runs: the
// tables of the tests that take every action the same way.

#include "admin/session_sql.h"
#include "admin/session_window.h"

#include <QString>

#include <functional>
#include <vector>

namespace qzo::admin::test {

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
