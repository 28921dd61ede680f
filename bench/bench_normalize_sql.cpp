// The table access matrix's statement collection: 100,000 statements from trace
// files, blanked of their literals and made distinct (goal under 1 s). Argument
// 0: every statement differs only in its values, so all but a few fold into one;
// 1: every statement is a text of its own.

#include "tuning/normalize_sql.h"

#include <QStringList>

#include <benchmark/benchmark.h>

using qzo::tuning::NormalizeSQL;
using qzo::tuning::TStatementSet;

namespace {

constexpr int kStatements = 100000;

QStringList Statements(bool distinct) {
    QStringList out;
    out.reserve(kStatements);
    for (int i = 0; i < kStatements; ++i) {
        const QString table = distinct ? QStringLiteral("T%1").arg(i) : QStringLiteral("EMP");
        out << QStringLiteral(
                   "SELECT EMPNO, ENAME, /* plan 2 */ SAL FROM %1 WHERE EMPNO = %2 AND ENAME = 'N%3' "
                   "AND HIREDATE > TO_DATE('2026-01-%4', 'YYYY-MM-DD') -- run %2\r\nORDER BY 1")
                   .arg(table)
                   .arg(i)
                   .arg(i * 7)
                   .arg(i % 28 + 1);
    }
    return out;
}

void BM_NormalizeAndDeduplicate(benchmark::State& state) {
    const QStringList statements = Statements(state.range(0) == 1);
    for (auto _ : state) {
        TStatementSet set;
        for (const QString& s : statements)
            set.Add(NormalizeSQL(s));
        benchmark::DoNotOptimize(set.Count());
    }
}

}  // namespace

BENCHMARK(BM_NormalizeAndDeduplicate)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
