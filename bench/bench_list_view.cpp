// A column click on the report-style list: the sort of 1,000 to 100,000 rows,
// with none, one or every row selected, by a text column and by a numeric one.
// The time per row should stay flat as the list grows: the keys are read once
// per row and the selection comes back in one call.

#include "bench_fixture.h"
#include "controls/list_view.h"

#include <benchmark/benchmark.h>

using qzo::controls::TqzListView;

namespace {

enum Selection { kNone, kOne, kAll };

void BM_ListSort(benchmark::State& state) {
    qzo::bench::BenchApplication("bench_list_view");
    const int rows = int(state.range(0));
    const auto selection = Selection(state.range(1));
    const int column = int(state.range(2));
    TqzListView view;
    view.setMultiSelect(true);
    view.setHeaderLabels({QStringLiteral("NAME"), QStringLiteral("SIZE")});
    view.setColumnAlignment(1, Qt::AlignRight);
    for (int i = 0; i < rows; ++i) {
        const int k = int((quint64(i) * 2654435761u) % quint64(rows));
        view.AddItem(QStringLiteral("TABLE_%1").arg(k),
                     {QString::number(k * 7 % 1000) + QStringLiteral(",000")});
    }
    if (selection == kAll)
        view.selectAll();
    else if (selection == kOne)
        view.Items(rows / 2)->setSelected(true);
    for (auto _ : state)
        view.ColumnClick(column);
    state.SetItemsProcessed(state.iterations() * rows);
}

}  // namespace

BENCHMARK(BM_ListSort)
    ->ArgsProduct({{1000, 10000, 100000}, {kNone, kOne, kAll}, {0, 1}})
    ->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
