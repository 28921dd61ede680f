#pragma once
// The cost of one row (or object) as a counter, so runs at several sizes can
// be compared for flatness: shown as time per row.

#include <benchmark/benchmark.h>

namespace qzo::bench {

inline void CountPerRow(benchmark::State& state, double rows) {
    state.counters["per_row"] =
        benchmark::Counter(rows, benchmark::Counter::kIsIterationInvariantRate | benchmark::Counter::kInvert);
}

}  // namespace qzo::bench
