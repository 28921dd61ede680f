// The result frame's exports over rows already read: the CSV file of 1,000,000
// rows x 10 columns (the writer keeps one block of 65,536 records in memory, not
// the file) and the Excel workbook of 100,000 rows x 20 columns.

#include "grid/result_export.h"

#include <QCoreApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

using namespace qzo::grid;
using qzo::db::FieldType;
using qzo::db::Value;

namespace {

std::vector<ExportField> fields(int n) {
    std::vector<ExportField> f;
    for (int i = 0; i < n; ++i)
        f.push_back({i, QStringLiteral("COL%1").arg(i), i % 2 ? FieldType::Varchar2 : FieldType::Number});
    return f;
}

Value cellValue(int r, int f) {
    return f % 2 ? Value(QStringLiteral("text %1, 日本").arg(r)) : Value(qint64(r) * 10 + f);
}

void BM_CsvExport(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const auto f = fields(10);
    for (auto _ : state) {
        const CsvResult r = WriteCsvFile(
            dir.filePath(QStringLiteral("bench.csv")), f,
            {qzo::platform::TextEncoding::Utf8, false, true, CsvQuoting::WhenNeeded}, count, cellValue);
        if (!r.ok)
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_CsvExport)->Arg(1000000)->Unit(benchmark::kMillisecond);

void BM_ExcelExport(benchmark::State& state) {
    const int count = int(state.range(0));
    QTemporaryDir dir;
    const auto f = fields(20);
    for (auto _ : state) {
        ExcelExportOptions o;
        o.file = dir.filePath(QStringLiteral("bench.xlsx"));
        o.header = true;
        benchmark::DoNotOptimize(WriteExcelFile(f, count, cellValue, o));
    }
    state.SetItemsProcessed(state.iterations() * count);
}
BENCHMARK(BM_ExcelExport)->Arg(100000)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    return 0;
}
