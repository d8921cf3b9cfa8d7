#include "BenchInputs.h"
#include "IntegerText.h"
#include "PerCall.h"
#include "RadixText.h"

#include <benchmark/benchmark.h>
#include <charconv>
#include <string>

namespace quorvel::bench {
namespace {

// The standard side builds the same std::string result the core returns.
std::string StdText(uint32_t bits, int base) {
    char buffer[32];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, base);
    return std::string(buffer, result.ptr);
}

void FormatDecimalCore(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state) {
        for (const int32_t value : values) {
            std::string text = FormatDecimal(value);
            benchmark::DoNotOptimize(text);
        }
    }
    ReportPerCall(state);
}

void FormatDecimalStd(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state) {
        for (const int32_t value : values) {
            char buffer[11];
            const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
            std::string text(buffer, result.ptr);
            benchmark::DoNotOptimize(text);
        }
    }
    ReportPerCall(state);
}

void ToHexTextCore(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state) {
        for (const int32_t value : values) {
            std::string text = ToHexText(value);
            benchmark::DoNotOptimize(text);
        }
    }
    ReportPerCall(state);
}

// to_chars writes lower-case letters; upper-casing them gives the core's very text. Only letters
// have bit 0x40, and clearing their 0x20 bit without a branch keeps random digits from costing
// mispredictions.
void ToHexTextStd(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state) {
        for (const int32_t value : values) {
            std::string text = StdText(static_cast<uint32_t>(value), 16);
            for (char& c : text) {
                c = static_cast<char>(c ^ ((c & 0x40) >> 1));
            }
            benchmark::DoNotOptimize(text);
        }
    }
    ReportPerCall(state);
}

void ToBinaryTextCore(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state) {
        for (const int32_t value : values) {
            std::string text = ToBinaryText(value);
            benchmark::DoNotOptimize(text);
        }
    }
    ReportPerCall(state);
}

void ToBinaryTextStd(benchmark::State& state) {
    const auto& values = BenchValues();
    for (auto _ : state) {
        for (const int32_t value : values) {
            std::string text = StdText(static_cast<uint32_t>(value), 2);
            benchmark::DoNotOptimize(text);
        }
    }
    ReportPerCall(state);
}

BENCHMARK(FormatDecimalCore)->Name("FormatDecimal/core");
BENCHMARK(FormatDecimalStd)->Name("FormatDecimal/std");
BENCHMARK(ToHexTextCore)->Name("ToHexText/core");
BENCHMARK(ToHexTextStd)->Name("ToHexText/std");
BENCHMARK(ToBinaryTextCore)->Name("ToBinaryText/core");
BENCHMARK(ToBinaryTextStd)->Name("ToBinaryText/std");

} // namespace
} // namespace quorvel::bench
