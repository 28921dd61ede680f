// The real-time SQL monitor's list: 10,000 monitored executions read and filled
// in one update of the list (goal under 1 s).

#include "app/db_form.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "support/scripted_server.h"
#include "tuning/sql_monitor.h"
#include "tuning/sql_monitor_sql.h"

#include "bench_fixture.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using namespace qzo::app;

using qzo::db::FieldType;
using qzo::test::Row;
using qzo::test::ScriptedServer;
using qzo::tuning::TfrmSQLMonitor;

namespace {

QApplication* app() {
    return qzo::bench::BenchApplication("bench_sql_monitor");
}

struct Connected : qzo::bench::TBenchConnection {
    Connected() { DBVer = 190300; }
};

void BM_SQLMonitorFill(benchmark::State& state) {
    app();
    constexpr int rows = 10000;
    ScriptedServer server;
    std::vector<qzo::db::ColumnInfo> columns;
    for (const char* name :
         {"SID", "FETCHES", "CPU_TIME", "ELAPSED_TIME", "DISK_READS", "SQL_EXEC_START", "PROGRAM", "USERNAME",
          "SQL_TEXT", "SQL_EXEC_ID", "SQL_ID", "SQL_PLAN_HASH_VALUE", "SQL_FULL_PLAN_HASH_VALUE"})
        columns.push_back({QString::fromLatin1(name), FieldType::Varchar2, 100});
    server.onFragment(QStringLiteral("FROM V$ALL_SQL_MONITOR S"))
        .generates(columns, rows, [](qint64 r, Row& out) {
            out = {QString::number(r % 300),
                   QString::number(r % 17),
                   QString::number(r * 13),
                   QString::number(r * 29),
                   QString::number(r % 101),
                   QStringLiteral("2026/12/18 10:%1:00").arg(r % 60, 2, 10, QLatin1Char('0')),
                   QStringLiteral("sqlplus@host"),
                   QStringLiteral("SCOTT"),
                   QStringLiteral(
                       "SELECT E.EMPNO, E.ENAME, D.DNAME FROM EMP E, DEPT D WHERE E.DEPTNO = D.DEPTNO AND "
                       "E.EMPNO = %1")
                       .arg(r),
                   QString::number(16777216 + r),
                   QStringLiteral("a%1").arg(r, 12, 36, QLatin1Char('0')),
                   QString::number(r * 7919),
                   QString::number(r * 104729)};
        });
    Connected connection;
    std::unique_ptr<TfrmSQLMonitor> window(CreateForm<TfrmSQLMonitor>(&connection));
    for (auto _ : state) {
        window->RefreshSQLList();
        benchmark::DoNotOptimize(window->lstSQLList->ItemCount());
    }
    if (window->lstSQLList->ItemCount() != rows)
        state.SkipWithError("the list does not hold every row");
}

}  // namespace

BENCHMARK(BM_SQLMonitorFill)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
