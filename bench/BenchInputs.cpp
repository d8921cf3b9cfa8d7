#include "BenchInputs.h"

#include "IntegerText.h"
#include "RadixText.h"

#include <random>

namespace quorvel::bench {
namespace {

// mt19937's output is fixed by the standard, unlike the library's distributions, so the raw
// words are shaped by hand to keep the set identical across standard libraries.
std::vector<int32_t> MakeValues() {
    std::mt19937 words(20240611u);
    std::vector<int32_t> values;
    values.reserve(kInputCount);
    for (std::size_t i = 0; i < kInputCount; ++i) {
        uint32_t bits = words();
        if (i % 4 != 0) {
            const unsigned length = 1 + words() % 31;
            bits &= (1u << length) - 1u;
            if (words() & 1u) {
                bits = ~bits + 1u;
            }
        }
        values.push_back(static_cast<int32_t>(bits));
    }
    return values;
}

template <typename Writer> std::vector<std::string> MakeTexts(Writer write) {
    std::vector<std::string> texts;
    texts.reserve(kInputCount);
    for (const int32_t value : BenchValues()) {
        texts.push_back(write(value));
    }
    return texts;
}

} // namespace

const std::vector<int32_t>& BenchValues() {
    static const std::vector<int32_t> values = MakeValues();
    return values;
}

const std::vector<std::string>& DecimalTexts() {
    static const std::vector<std::string> texts = MakeTexts(FormatDecimal);
    return texts;
}

const std::vector<std::string>& HexTexts() {
    static const std::vector<std::string> texts = MakeTexts(ToHexText);
    return texts;
}

const std::vector<std::string>& BinaryTexts() {
    static const std::vector<std::string> texts = MakeTexts(ToBinaryText);
    return texts;
}

} // namespace quorvel::bench
