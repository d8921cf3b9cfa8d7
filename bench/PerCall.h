#pragma once

#include "BenchInputs.h"

#include <benchmark/benchmark.h>

namespace quorvel::bench {

// Every benchmark makes kInputCount calls per iteration; report the rate and the time per call.
inline void ReportPerCall(benchmark::State& state) {
    state.SetItemsProcessed(state.iterations() * static_cast<int64_t>(kInputCount));
    state.counters["per_call"] = benchmark::Counter(static_cast<double>(kInputCount),
                                                    benchmark::Counter::kIsIterationInvariantRate |
                                                        benchmark::Counter::kInvert);
}

} // namespace quorvel::bench
