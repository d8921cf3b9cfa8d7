#include "BenchInputs.h"
#include "IntegerText.h"
#include "PerCall.h"
#include "RadixText.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <string>

namespace quorvel::bench {
namespace {

template <std::string (*Write)(int32_t)> void CoreWriter(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state) {
        for (const int32_t value : values) {
            std::string text = Write(value);
            benchmark::DoNotOptimize(text);
        }
    }
    ReportPerCall(state);
}

// The standard side builds the same std::string result the core returns: the decimal text of the
// signed value, the hex and binary texts of its unsigned bit pattern. to_chars writes lower-case
// letters; upper-casing them gives the core's very hex text. Only letters have bit 0x40, and
// clearing their 0x20 bit without a branch keeps random digits from costing mispredictions.
template <int base> void StdWriter(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state) {
        for (const int32_t value : values) {
            char buffer[32];
            const auto result = base == 10 ? std::to_chars(buffer, buffer + sizeof buffer, value)
                                           : std::to_chars(buffer, buffer + sizeof buffer,
                                                           static_cast<uint32_t>(value), base);
            std::string text(buffer, result.ptr);
            if constexpr (base == 16) {
                for (char& c : text) {
                    c = static_cast<char>(c ^ ((c & 0x40) >> 1));
                }
            }
            benchmark::DoNotOptimize(text);
        }
    }
    ReportPerCall(state);
}

BENCHMARK(CoreWriter<FormatDecimal>)->Name("FormatDecimal/core");
BENCHMARK(StdWriter<10>)->Name("FormatDecimal/std");
BENCHMARK(CoreWriter<ToHexText>)->Name("ToHexText/core");
BENCHMARK(StdWriter<16>)->Name("ToHexText/std");
BENCHMARK(CoreWriter<ToBinaryText>)->Name("ToBinaryText/core");
BENCHMARK(StdWriter<2>)->Name("ToBinaryText/std");

} // namespace
} // namespace quorvel::bench
