// The IMCU page of the In-Memory window with 100,000 compression units: read
// from the query and put into the list in one update. Goal: under 2 s.

#include "admin/inmemory_mng.h"
#include "admin/inmemory_mng_sql.h"
#include "controls/list_view.h"
#include "db/connection.h"
#include "support/scripted_server.h"

#include "bench_fixture.h"

#include <QApplication>
#include <QTabWidget>

#include <benchmark/benchmark.h>

using namespace qzo::admin;
using qzo::db::FieldType;
using qzo::test::Row;
using qzo::test::ScriptedServer;

namespace {

QApplication* app() {
    return qzo::bench::BenchApplication("bench_inmemory_mng");
}

constexpr int kRows = 100000;

struct Connected : qzo::bench::TBenchConnection {
    Connected() { DBVerEx = 19030000; }
};

struct Fixture {
    ScriptedServer server;
    Connected connection;
    std::unique_ptr<TfrmInMemoryMng> window;

    Fixture() {
        server.on(InMemoryProbeQuery()).returns({{"POOL", FieldType::Varchar2}}, {{"1MB POOL"}});
        const std::vector<qzo::db::ColumnInfo> columns = {
            {"OBJECT_NAME", FieldType::Varchar2}, {"SUBOBJECT_NAME", FieldType::Varchar2},
            {"OWNER", FieldType::Varchar2},       {"OBJECT_TYPE", FieldType::Varchar2},
            {"TSNAME", FieldType::Varchar2},      {"ALLOCATED_LEN", FieldType::Number},
            {"NUM_ROWS", FieldType::Number},      {"NUM_COLS", FieldType::Number},
            {"PDB_NAME", FieldType::Varchar2}};
        // As IMCUs come: a few objects, each in many units.
        server.on(ImcuQuery(false)).generates(columns, kRows, [](qint64 r, Row& out) {
            out[0] = QStringLiteral("SALES_%1").arg(r % 50);
            out[1] = r % 3 == 0 ? qzo::db::Value() : qzo::db::Value(QStringLiteral("P%1").arg(r % 12));
            out[2] = QStringLiteral("SCOTT");
            out[3] = r % 3 == 0 ? QStringLiteral("TABLE") : QStringLiteral("TABLE PARTITION");
            out[4] = QStringLiteral("USERS");
            out[5] = qint64(1048576 + r * 8192);
            out[6] = qint64(500000 + r % 1000);
            out[7] = qint64(12);
            out[8] = qzo::db::Value();
        });
        window.reset(TfrmAdminBase::Open<TfrmInMemoryMng>(&connection));
        window->pagInMemoryMng->setCurrentWidget(window->tabIMCU);
    }
};

void BM_InMemoryImcuFill(benchmark::State& state) {
    app();
    Fixture f;
    for (auto _ : state) {
        f.window->LoadImcu();
        benchmark::DoNotOptimize(f.window->lstImcu->ItemCount());
    }
    if (f.window->lstImcu->ItemCount() != kRows)
        state.SkipWithError("the page did not hold every unit");
}

}  // namespace

BENCHMARK(BM_InMemoryImcuFill)->Unit(benchmark::kMillisecond)->Iterations(2);

BENCHMARK_MAIN();
