// The real-time SQL monitor's list: 10,000 monitored executions read and filled
// in one update of the list (goal under 1 s).

#include "app/db_form.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "support/scripted_server.h"
#include "tuning/sql_monitor.h"
#include "tuning/sql_monitor_sql.h"

#include <QApplication>

#include <benchmark/benchmark.h>

#include <memory>

using qzo::db::FieldType;
using qzo::test::Row;
using qzo::test::ScriptedServer;
using qzo::tuning::TfrmSQLMonitor;

namespace {

QApplication* app() {
    static int argc = 1;
    static char arg0[] = "bench_sql_monitor";
    static char* argv[] = {arg0, nullptr};
    static QApplication* instance = [] {
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return instance;
}

class Connected : public TqzDBForm {
public:
    Connected() : m_conn(QStringLiteral("dbsMain")) {
        m_conn.Params().SetUserName(QStringLiteral("SCOTT"));
        m_conn.Params().SetDatabase(QStringLiteral("ORCL"));
        m_conn.Open();
        DBVer = 190300;
    }
    qzo::db::Connection* dbsMain() const override { return const_cast<qzo::db::Connection*>(&m_conn); }
    QString UserName() const override { return m_conn.Params().UserName(); }
    QString DatabaseName() const override { return m_conn.Params().Database(); }
    int ObjectCount() const override { return 0; }
    int SelectedObjectCount() const override { return 0; }
    void SetObjectViewStyle(TObjectViewStyle) override {}
    void ExecuteSQL(const QString& sql) override { m_conn.ExecSQL(sql); }
    void actNewExecute(int) override {}

private:
    qzo::db::Connection m_conn;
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
