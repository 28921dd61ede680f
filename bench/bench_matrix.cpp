// The object matrix's refresh on the scripted server: 1,000 selected objects
// with 5,000 related rows, each object related to five others; argument 0 draws
// the related objects from a pool of 1,000 (shared columns), 1 makes all 5,000
// different (the widest table). Goal: under 2 s.

#include "app/object_types.h"
#include "app/startup.h"
#include "connection/client_info.h"
#include "connection/object_window.h"
#include "controls/list_view.h"
#include "controls/string_grid.h"
#include "support/scripted_server.h"
#include "tools/matrix/matrix_sql.h"
#include "tools/matrix/matrix_window.h"

#include "bench_fixture.h"
#include <QAction>

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qzo::connection;

using namespace qzo::app;

namespace {

QApplication* app() {
    return qzo::bench::BenchApplication("bench_matrix", true);
}

constexpr int kObjects = 1000, kRelated = 5;

void BM_MatrixReloadOf1000ObjectsWith5000Related(benchmark::State& state) {
    app();
    const bool distinct = state.range(0) == 1;
    qzo::test::ScriptedServer server;
    OCIVersion = 1903000000;
    std::unique_ptr<TfrmObject> cw(
        TfrmObject::Create(nullptr, "ORCL", "SCOTT", "tiger", 0, "AL32UTF8", 0, 0x00C0E0FF));
    cw->lstObject->clear();
    cw->lstObject->setColumnCount(3);
    for (int i = 0; i < kObjects; ++i) {
        auto* item =
            new QTreeWidgetItem(cw->lstObject, {QStringLiteral("T%1").arg(i, 4, 10, QLatin1Char('0')),
                                                QStringLiteral("SCOTT"), QStringLiteral("TABLE")});
        item->setData(0, Qt::UserRole + 1, int(otTable));
        item->setSelected(true);
    }
    // One answer a call, in the order the objects are read.
    const std::vector<qzo::db::ColumnInfo> columns = {{"OWNER", qzo::db::FieldType::Varchar2},
                                                      {"NAME", qzo::db::FieldType::Varchar2},
                                                      {"RENAME_TYPE", qzo::db::FieldType::Varchar2},
                                                      {"TYPE", qzo::db::FieldType::Varchar2}};
    auto answers = [&](qzo::test::Rule& rule) {
        for (int i = 0; i < kObjects; ++i) {
            std::vector<qzo::test::Row> rows;
            for (int k = 0; k < kRelated; ++k) {
                const int n = distinct ? i * kRelated + k : (i * 7 + k * 131) % kObjects;
                rows.push_back({k % 2 ? QStringLiteral("HR") : QStringLiteral("SCOTT"),
                                QStringLiteral("P%1").arg(n, 4, 10, QLatin1Char('0')),
                                QStringLiteral("PACKAGE"), QStringLiteral("PACKAGE")});
            }
            rule.returns(columns, rows);
            if (i + 1 < kObjects)
                rule.then();
        }
    };
    const QString sql = qzo::tools::MatrixDependencySql(qzo::tools::TMatrixView::Referenced, false, false);
    qzo::tools::TfrmMatrix* w = nullptr;
    {
        qzo::test::Rule& first = server.on(sql);
        answers(first);
        w = qzo::tools::TfrmMatrix::ShowWindow(cw.get());
    }
    for (auto _ : state) {
        state.PauseTiming();
        answers(server.on(sql));
        state.ResumeTiming();
        w->actRefresh->trigger();
        if (w->grdMatrix->RowCount() != kObjects + 2)
            state.SkipWithError("rows missing");
    }
    state.counters["columns"] = w->grdMatrix->ColCount() - 2;
}
BENCHMARK(BM_MatrixReloadOf1000ObjectsWith5000Related)
    ->Arg(0)
    ->Arg(1)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(2);

}  // namespace

BENCHMARK_MAIN();
