// Report writing speed: rows by 20 columns of mixed texts and numbers given to
// a sheet as one block and saved as .xlsx (the argument is the number of rows).
#include "platform/excel/excel.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include "bench_per_row.h"

namespace {

using namespace qzo::platform::excel;

ValueBlock rows(int count, int columns) {
    ValueBlock block(count, columns);
    for (int r = 0; r < count; ++r)
        for (int c = 0; c < columns; ++c)
            block.at(r, c) =
                c % 2 ? QVariant(r * 100.0 + c) : QVariant(QStringLiteral("EMP_%1_%2").arg(r % 5000).arg(c));
    return block;
}

void BM_WriteBlockAndSave(benchmark::State& state) {
    const int count = int(state.range(0));
    const ValueBlock block = rows(count, 20);
    QTemporaryDir dir;
    for (auto _ : state) {
        Application app;
        Workbook book = app.WorkBooks().Add();
        Worksheet sheet = book.ActiveSheet();
        sheet.Range(sheet.Cells(1, 1), sheet.Cells(count, 20)).SetValues(block);
        book.SaveAs(dir.path() + QStringLiteral("/bench.xlsx"));
        app.Quit();
    }
    state.SetItemsProcessed(state.iterations() * count * 20);
    qzo::bench::CountPerRow(state, count);
}
BENCHMARK(BM_WriteBlockAndSave)->Arg(10000)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_OpenLargeWorkbook(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const QString file = dir.path() + QStringLiteral("/large.xlsx");
    {
        Application app;
        Workbook book = app.WorkBooks().Add();
        Worksheet sheet = book.ActiveSheet();
        sheet.Range(sheet.Cells(1, 1), sheet.Cells(count, 20)).SetValues(rows(count, 20));
        book.SaveAs(file);
    }
    for (auto _ : state) {
        Application app;
        benchmark::DoNotOptimize(app.WorkBooks().Open(file).ActiveSheet().Cells(count, 20).Value());
    }
}
BENCHMARK(BM_OpenLargeWorkbook)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
