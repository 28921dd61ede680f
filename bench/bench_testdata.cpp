// Test-data rows: rows of 10 columns computed by SetRowValues into parameter
// arrays of 500 elements (the default batch), without prefixes or link
// tables, so no database call happens. Goal: 1,000,000 rows under 2 s; the
// argument is the number of rows, the other sizes show whether the cost per
// row stays flat.

#include "tools/testdata/row_generator.h"

#include "platform/clock.h"
#include "tools/testdata_column.h"  // tests/tools

#include <benchmark/benchmark.h>

#include "bench_per_row.h"

using namespace qzo::tools;

namespace {

// Both the array size set on the query and the divisor that picks the slot in the loop; were they
// to differ, rows could land outside the arrays or leave slots unused.
constexpr int kBatch = 500;

TDataGenRules TenColumns() {
    TDataGenRules rules;
    TColParams id = TestColumn("ID", "NUMBER", 10, stSeqNum, 0);
    id.NumFrom = 1;
    id.Marume = 1;
    TColParams code = TestColumn("CODE", "VARCHAR2", 10, stSeqNum, 0);
    code.NumFrom = 1;
    code.Marume = 1;
    code.StrFull = true;
    TColParams price = TestColumn("PRICE", "NUMBER", 7, stRandNum, 2);
    price.NumFrom = 100;
    price.NumTo = 5000;
    price.Marume = 0.5;
    TColParams qty = TestColumn("QTY", "NUMBER", 10, stRandNum, 0);
    TColParams name = TestColumn("NAME", "VARCHAR2", 20, stRandStr, 0);
    TColParams mail = TestColumn("MAIL", "VARCHAR2", 40, stRandStr, 0);
    mail.StrType = strMail;
    mail.NullPar = 10;
    TColParams created = TestColumn("CREATED", "DATE", 7, stRandDate, 0);
    created.DateFrom = QDateTime(QDate(2020, 1, 1), QTime(0, 0));
    created.DateTo = QDateTime(QDate(2025, 1, 1), QTime(0, 0));
    TColParams day = TestColumn("DAY", "DATE", 7, stSeqDate, 0);
    // Copied from the column above, so created must have its DateFrom set before this line.
    day.DateFrom = created.DateFrom;
    TColParams status = TestColumn("STATUS", "CHAR", 1, stIn, 0);
    status.Variable = QStringList{"A", "B", "C", "D"};
    TColParams kana = TestColumn("KANA", "NVARCHAR2", 10, stRandStr, 0);
    kana.StrType = strFullWidth;
    kana.CharUsed = true;
    // The position in this list is the column's index: ColumnOrder below counts 0 to 9 through it,
    // and the SQL text numbers its parameters the same way. An eleventh column needs both loops
    // raised as well.
    rules.ColParams = {id, code, price, qty, name, mail, created, day, status, kana};
    for (int i = 0; i < 10; ++i)
        rules.ColumnOrder << i;
    return rules;
}

void BM_SetRowValues(benchmark::State& state) {
    const int kRows = int(state.range(0));
    TDataGenRules rules = TenColumns();
    TDataGenerator gen(rules, nullptr);
    QString values;
    // Builds ":COL0, :COL1" and so on up to ":COL9"; only the first name goes without a leading
    // comma.
    for (int i = 0; i < 10; ++i)
        values += (i ? QStringLiteral(", :COL") : QStringLiteral(":COL")) + QString::number(i);
    gen.qryExec().SetSQL(QStringLiteral("INSERT INTO T VALUES (") + values + QLatin1Char(')'));
    gen.qryExec().SetArraySize(kBatch);
    // A named local, so that the fixed seed stays in force until the function returns.
    qzo::platform::RandomOverride seed(1);
    for (auto _ : state) {
        // The slot wraps at the batch size: row 499 fills slot 499, row 500 slot 0 again, row 1234
        // slot 234. Later batches overwrite earlier ones.
        for (int row = 0; row < kRows; ++row)
            gen.SetRowValues(row, row % kBatch);
        // Uses one computed value, so the compiler can't treat the work as unneeded.
        benchmark::DoNotOptimize(gen.qryExec().Params(0).Values(0));
    }
    state.SetItemsProcessed(state.iterations() * kRows);
    qzo::bench::CountPerRow(state, kRows);
}

}  // namespace

BENCHMARK(BM_SetRowValues)
    ->Arg(10000)
    ->Arg(100000)
    ->Arg(1000000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

BENCHMARK_MAIN();
