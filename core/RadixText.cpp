#include "RadixText.h"

#include "DigitTables.h"

#include <bit>

namespace quorvel {

std::string ToBinaryText(int32_t value) {
    // One character per bit, computed rather than chosen: a branch per bit mispredicts on
    // irregular patterns.
    char buffer[32];
    char* const end = buffer + sizeof buffer;
    char* first = end;
    auto bits = static_cast<uint32_t>(value);
    do {
        *--first = static_cast<char>('0' + (bits & 1u));
        bits >>= 1;
    } while (bits != 0);
    return std::string(first, end);
}

std::string ToHexText(int32_t value) {
    const auto bits = static_cast<uint32_t>(value);
    const int length = bits == 0 ? 1 : (35 - std::countl_zero(bits)) / 4;
    std::string text(static_cast<std::size_t>(length), '0');
    for (int i = 0; i < length; ++i) {
        text[static_cast<std::size_t>(length - 1 - i)] = kUpperHexDigits[(bits >> (4 * i)) & 0xFu];
    }
    return text;
}

int32_t HexTextToValue(std::string_view text) {
    // Digits beyond the eighth from the right weigh nothing, yet any stray character anywhere
    // still makes the whole value zero.
    uint32_t number = 0;
    unsigned shift = 0;
    for (auto it = text.rbegin(); it != text.rend(); ++it) {
        const int d = HexDigitValue(*it);
        if (d < 0) {
            return 0;
        }
        if (shift < 32) {
            number |= static_cast<uint32_t>(d) << shift;
            shift += 4;
        }
    }
    return static_cast<int32_t>(number);
}

int32_t BinaryTextToValue(std::string_view text) {
    const std::size_t count = text.size() < 32 ? text.size() : 32;
    const std::string_view last = text.substr(text.size() - count);
    uint32_t number = 0;
    for (const char c : last) {
        number = (number << 1) | (c == '1' ? 1u : 0u);
    }
    return static_cast<int32_t>(number);
}

} // namespace quorvel
