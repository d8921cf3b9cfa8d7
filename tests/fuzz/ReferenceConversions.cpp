/*
 * Converts between text and 32-bit integers with simple loops, in types wide enough to make the
 * range checks plain comparisons. ParseDecimal is the strict reader: it leaves digit checking to
 * Magnitude, then applies sign and range itself. The hex and binary readers accept any text and
 * let 32-bit arithmetic wrap. The three writers share Digits and differ in how they turn a
 * negative value into a magnitude.
 */
#include "ReferenceConversions.h"

#include <algorithm>

namespace quorvel::reference {
namespace {

// Wide enough that no accumulation below can overflow; a compiler extension, said as such.
__extension__ using Wide = unsigned __int128;

// Far beyond any limit, yet small enough that the digits fit a Wide without overflow.
constexpr std::size_t kSignificantDigitCap = 30;

bool IsDecimalDigit(char c) {
    return c >= '0' && c <= '9';
}

int HexDigit(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    return -1;
}

// The magnitude of a run of digits in the given base that spans the whole text, or nothing.
std::optional<Wide> Magnitude(std::string_view digits, unsigned base) {
    if (digits.empty()) {
        return std::nullopt;
    }
    for (const char c : digits) {
        const bool digit = base == 10 ? IsDecimalDigit(c) : HexDigit(c) >= 0;
        if (!digit) {
            return std::nullopt;
        }
    }
    // With nothing but zeros the search gives npos; min turns that into the length, so the rest is
    // empty and the value 0.
    const std::size_t firstSignificant = std::min(digits.find_first_not_of('0'), digits.size());
    const std::string_view significant = digits.substr(firstSignificant);
    // Leading zeros do not count towards the cap. Thirty hex digits need 120 bits, so the loop
    // below stays within 128.
    if (significant.size() > kSignificantDigitCap) {
        return static_cast<Wide>(-1); // out of range for every caller
    }
    Wide value = 0;
    for (const char c : significant) {
        value = value * base + static_cast<unsigned>(HexDigit(c));
    }
    return value;
}

} // namespace

std::optional<int32_t> ParseDecimal(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    if (pos == text.size()) {
        return std::nullopt;
    }
    const std::string_view rest = text.substr(pos);
    if (rest[0] == '$') {
        const auto value = Magnitude(rest.substr(1), 16);
        // The hex form covers the full 32-bit pattern, without a sign: $7FFFFFFF is the largest
        // positive value, $80000000 the smallest negative one and $FFFFFFFF is -1.
        if (!value || *value > 0xFFFFFFFFu) {
            return std::nullopt;
        }
        const auto bits = static_cast<int64_t>(*value);
        return static_cast<int32_t>(bits >= 0x80000000 ? bits - 0x100000000 : bits);
    }
    const bool negative = rest[0] == '-';
    const bool signed_ = negative || rest[0] == '+';
    // A sign alone leaves an empty run, which Magnitude rejects, as it does blanks after the
    // number.
    const auto magnitude = Magnitude(rest.substr(signed_ ? 1 : 0), 10);
    if (!magnitude) {
        return std::nullopt;
    }
    const Wide limit = negative ? 2147483648u : 2147483647u;
    if (*magnitude > limit) {
        return std::nullopt;
    }
    // Negated in 64 bits, since 2147483648 does not fit an int32_t before the sign is applied.
    const auto value = static_cast<int64_t>(*magnitude);
    return static_cast<int32_t>(negative ? -value : value);
}

std::string NotAnIntegerMessage(std::string_view text) {
    return "'" + std::string(text) + "' is not a valid integer value";
}

int32_t HexTextToValue(std::string_view text) {
    uint32_t number = 0;
    uint32_t weight = 1;
    for (std::size_t i = text.size(); i-- > 0;) {
        const int d = HexDigit(text[i]);
        if (d >= 0) {
            number += static_cast<uint32_t>(d) * weight;
        } else {
            // A weight of 0 stays 0, so one character that is no hex digit makes the whole result
            // 0, wherever it stands.
            number = 0;
            weight = 0;
        }
        // Wraps to 0 after eight digits, so only the last eight count: "123456789" gives
        // 0x23456789.
        weight *= 16;
    }
    return static_cast<int32_t>(number);
}

int32_t BinaryTextToValue(std::string_view text) {
    uint32_t number = 0;
    uint32_t weight = 1;
    for (std::size_t i = text.size(); i-- > 0;) {
        // Another character adds nothing but still takes a place: "1x1" gives 5.
        if (text[i] == '1') {
            number += weight;
        }
        weight *= 2;
    }
    return static_cast<int32_t>(number);
}

namespace {

std::string Digits(uint64_t magnitude, unsigned base) {
    std::string reversed;
    // Runs at least once, so that 0 is written as "0" and not as an empty text.
    do {
        reversed += "0123456789ABCDEF"[magnitude % base];
        magnitude /= base;
    } while (magnitude != 0);
    return std::string(reversed.rbegin(), reversed.rend());
}

} // namespace

std::string FormatDecimal(int32_t value) {
    // Widened first, because the smallest int32_t has no positive counterpart in 32 bits.
    const int64_t wide = value;
    return wide < 0 ? "-" + Digits(static_cast<uint64_t>(-wide), 10)
                    : Digits(static_cast<uint64_t>(wide), 10);
}

std::string ToHexText(int32_t value) {
    // The unsigned cast gives the two's-complement pattern: -1 becomes "FFFFFFFF", while 10 is
    // just "A".
    return Digits(static_cast<uint32_t>(value), 16);
}

std::string ToBinaryText(int32_t value) {
    return Digits(static_cast<uint32_t>(value), 2);
}

} // namespace quorvel::reference
