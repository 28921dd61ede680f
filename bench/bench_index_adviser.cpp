// The index adviser's reasoning on a large statement: 2 000 conditions (about
// 8 000 condition items) attributed to a table alternative by alternative, and
// the proposals for a table with 200 condition columns. No widgets, no server.
#include "tuning/index_advice.h"

#include <benchmark/benchmark.h>

namespace {

QStringList conditions(int count) {
    QStringList items;
    for (int i = 0; i < count; ++i) {
        if (i > 0)
            items << (i % 50 == 0 ? QStringLiteral("OR") : QStringLiteral("AND"));
        items << QStringLiteral("E.COL%1").arg(i % 300) << QStringLiteral("=") << QString::number(i);
    }
    return items;
}

void BM_AttributeConditionItems(benchmark::State& state) {
    const QStringList items = conditions(int(state.range(0)));
    for (auto _ : state) {
        qzo::tuning::TIndexAnalysis analysis;
        analysis.BuildCandidates(items);
        int columns = 0;
        for (int g = 0; g <= analysis.OrCount(); ++g)
            columns += int(
                analysis.TakeColumns(g, QStringLiteral("E"), [](const QString&) { return false; }).size());
        benchmark::DoNotOptimize(columns);
    }
}
BENCHMARK(BM_AttributeConditionItems)->Arg(2000)->Unit(benchmark::kMillisecond);

void BM_ProposeColumnSets(benchmark::State& state) {
    QStringList columns;
    for (int i = 0; i < state.range(0); ++i)
        columns << QStringLiteral("COL%1").arg(i);
    for (auto _ : state) {
        const QList<QStringList> sets = qzo::tuning::ProposalColumnSets(columns, 5);
        benchmark::DoNotOptimize(sets.size());
    }
}
BENCHMARK(BM_ProposeColumnSets)->Arg(200)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
