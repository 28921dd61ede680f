// The schema comparison's pairing of two lists of 50,000 objects each, DDL
// stubbed with a fixed text so that only the pairing and the comparison of the
// texts are timed (the bar is 1 s). Half the objects of each side pair; among
// the names every tenth stands twice, so the last-match rule is exercised.
#include "tools/compare/compare_engine.h"

#include <benchmark/benchmark.h>

namespace {

using namespace qzo::tools;

QList<TCompEntry> sideList(const QString& owner, int count, int offset) {
    QList<TCompEntry> list;
    list.reserve(count);
    for (int i = 0; i < count; ++i) {
        const int n = offset + i;
        const QString name = QStringLiteral("OBJECT_%1").arg(n % 10 == 0 ? n / 10 : n);
        list.append({owner, name, i % 2 ? QStringLiteral("TABLE") : QStringLiteral("PACKAGE BODY")});
    }
    return list;
}

void BM_PairFiftyThousandPerSide(benchmark::State& state) {
    const QList<TCompEntry> list1 = sideList(QStringLiteral("APP"), 50000, 0);
    const QList<TCompEntry> list2 = sideList(QStringLiteral("APP2"), 50000, 25000);
    const QString text = QStringLiteral("CREATE TABLE APP.T (ID NUMBER, NAME VARCHAR2(30))");
    qint64 rows = 0;
    for (auto _ : state) {
        TCompRun run;
        run.side1 = {QStringLiteral("u @ db"), QStringLiteral("APP")};
        run.side2 = {QStringLiteral("u @ db"), QStringLiteral("APP2")};
        run.list1 = list1;
        run.list2 = list2;
        run.filter = {true, true, true, true};
        run.ddl1 = [&text](int, const QString&, const QString&) { return text; };
        run.ddl2 = [&text](int, const QString&, const QString&) { return text; };
        run.escape = [] { return false; };
        run.addRow = [&rows](const TCompRow&) { ++rows; };
        benchmark::DoNotOptimize(RunComparison(run));
    }
    state.counters["rows"] = double(rows) / double(state.iterations());
}

}  // namespace

BENCHMARK(BM_PairFiftyThousandPerSide)->Unit(benchmark::kMillisecond)->Iterations(3);

BENCHMARK_MAIN();
