#include "BenchInputs.h"
#include "IntegerText.h"
#include "PerCall.h"
#include "RadixText.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <string>
#include <string_view>
#include <system_error>
#include <vector>

namespace quorvel::bench {
namespace {

using Texts = const std::vector<std::string>& (*)();

template <int32_t (*Read)(std::string_view), Texts texts> void CoreReader(benchmark::State& state) {
    const auto& inputs = texts();
    for (auto _ : state) {
        for (const std::string& text : inputs) {
            int32_t value = Read(text);
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerCall(state);
}

// The standard side reads the decimal text as a signed number and the hex and binary texts as the
// unsigned bit pattern. Like the core readers, it must take the whole text, not a prefix of it;
// a text the core's hex or binary reader cannot read reads as 0, one its decimal reader cannot
// read is an error.
template <typename Number, int base, Texts texts> void StdReader(benchmark::State& state) {
    const auto& inputs = texts();
    for (auto _ : state) {
        for (const std::string& text : inputs) {
            const char* const last = text.data() + text.size();
            Number number = 0;
            const auto result = std::from_chars(text.data(), last, number, base);
            if (result.ec != std::errc{} || result.ptr != last) {
                if constexpr (base == 10) {
                    state.SkipWithError("from_chars rejected a decimal text");
                    break;
                }
                number = 0;
            }
            auto value = static_cast<int32_t>(number);
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerCall(state);
}

BENCHMARK(CoreReader<ParseDecimal, DecimalTexts>)->Name("ParseDecimal/core");
BENCHMARK(StdReader<int32_t, 10, DecimalTexts>)->Name("ParseDecimal/std");
BENCHMARK(CoreReader<HexTextToValue, HexTexts>)->Name("HexTextToValue/core");
BENCHMARK(StdReader<uint32_t, 16, HexTexts>)->Name("HexTextToValue/std");
BENCHMARK(CoreReader<BinaryTextToValue, BinaryTexts>)->Name("BinaryTextToValue/core");
BENCHMARK(StdReader<uint32_t, 2, BinaryTexts>)->Name("BinaryTextToValue/std");

} // namespace
} // namespace quorvel::bench
