#include "BenchInputs.h"
#include "IntegerText.h"
#include "PerCall.h"
#include "RadixText.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <string>
#include <system_error>

namespace quorvel::bench {
namespace {

// Like the core readers, the standard side must take the whole text, not a prefix of it.
template <typename Number> bool StdRead(const std::string& text, int base, Number& number) {
    const char* const last = text.data() + text.size();
    const auto result = std::from_chars(text.data(), last, number, base);
    return result.ec == std::errc{} && result.ptr == last;
}

void ParseDecimalCore(benchmark::State& state) {
    const auto& texts = DecimalTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            int32_t value = ParseDecimal(text);
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerCall(state);
}

void ParseDecimalStd(benchmark::State& state) {
    const auto& texts = DecimalTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            int32_t value = 0;
            if (!StdRead(text, 10, value)) {
                state.SkipWithError("from_chars rejected a decimal text");
                break;
            }
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerCall(state);
}

void HexTextToValueCore(benchmark::State& state) {
    const auto& texts = HexTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            int32_t value = HexTextToValue(text);
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerCall(state);
}

// A text that is not all hex digits reads as 0, as in the core reader.
void HexTextToValueStd(benchmark::State& state) {
    const auto& texts = HexTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            uint32_t bits = 0;
            if (!StdRead(text, 16, bits)) {
                bits = 0;
            }
            auto value = static_cast<int32_t>(bits);
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerCall(state);
}

void BinaryTextToValueCore(benchmark::State& state) {
    const auto& texts = BinaryTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            int32_t value = BinaryTextToValue(text);
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerCall(state);
}

void BinaryTextToValueStd(benchmark::State& state) {
    const auto& texts = BinaryTexts();
    for (auto _ : state) {
        for (const std::string& text : texts) {
            uint32_t bits = 0;
            if (!StdRead(text, 2, bits)) {
                bits = 0;
            }
            auto value = static_cast<int32_t>(bits);
            benchmark::DoNotOptimize(value);
        }
    }
    ReportPerCall(state);
}

BENCHMARK(ParseDecimalCore)->Name("ParseDecimal/core");
BENCHMARK(ParseDecimalStd)->Name("ParseDecimal/std");
BENCHMARK(HexTextToValueCore)->Name("HexTextToValue/core");
BENCHMARK(HexTextToValueStd)->Name("HexTextToValue/std");
BENCHMARK(BinaryTextToValueCore)->Name("BinaryTextToValue/core");
BENCHMARK(BinaryTextToValueStd)->Name("BinaryTextToValue/std");

} // namespace
} // namespace quorvel::bench
