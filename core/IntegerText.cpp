/*
 * Converts between int32_t and decimal text. Reading skips leading spaces, picks hexadecimal or
 * signed decimal by the next character and gives the digits to a helper that accumulates in 64
 * bits; when the helper returns false, the caller throws an EConvertError quoting the whole input.
 * Writing fills a small buffer from its end backwards. Both directions work on an unsigned
 * magnitude, so the lowest int32_t needs no special path.
 */
#include "IntegerText.h"

#include "DigitTables.h"
#include "Exception.h"

#include <cstring>

namespace quorvel {
namespace {

[[noreturn]] void ThrowNotAnInteger(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 30);
    message += '\'';
    message += text;
    message += "' is not a valid integer value";
    throw EConvertError(std::move(message));
}

constexpr uint64_t kMaxPositiveMagnitude = 2147483647u;
constexpr uint64_t kMaxNegativeMagnitude = 2147483648u;
constexpr uint64_t kMaxHexValue = 0xFFFFFFFFu;

// Reads digits up to the end of the text; false when a character is no digit or the
// magnitude passes the limit. Leading zeros never overflow the accumulator.
bool ReadDecimalMagnitude(std::string_view digits, uint64_t limit, uint64_t& magnitude) {
    if (digits.empty()) {
        return false;
    }
    uint64_t value = 0;
    for (const char c : digits) {
        // Characters below '0' wrap round to huge unsigned values, so the one comparison rejects
        // both sides of the digit range.
        const unsigned d = static_cast<unsigned char>(c) - unsigned{'0'};
        if (d > 9) {
            return false;
        }
        value = value * 10 + d;
        // Checked after each digit, so value is at most limit before the next multiplication and
        // cannot overflow 64 bits, however long the text.
        if (value > limit) {
            return false;
        }
    }
    magnitude = value;
    return true;
}

bool ReadHexValue(std::string_view digits, uint64_t& result) {
    if (digits.empty()) {
        return false;
    }
    uint64_t value = 0;
    for (const char c : digits) {
        const int d = HexDigitValue(c);
        if (d < 0) {
            return false;
        }
        value = value * 16 + static_cast<unsigned>(d);
        if (value > kMaxHexValue) {
            return false;
        }
    }
    result = value;
    return true;
}

} // namespace

int32_t ParseDecimal(std::string_view text) {
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ') {
        ++pos;
    }
    if (pos == text.size()) {
        ThrowNotAnInteger(text);
    }

    const char lead = text[pos];
    uint64_t magnitude = 0;
    if (lead == '$') {
        if (!ReadHexValue(text.substr(pos + 1), magnitude)) {
            ThrowNotAnInteger(text);
        }
        // The 32 bits are taken as they stand: "$FFFFFFFF" gives -1.
        return static_cast<int32_t>(static_cast<uint32_t>(magnitude));
    }

    const bool negative = lead == '-';
    if (lead == '-' || lead == '+') {
        ++pos;
    }
    const uint64_t limit = negative ? kMaxNegativeMagnitude : kMaxPositiveMagnitude;
    if (!ReadDecimalMagnitude(text.substr(pos), limit, magnitude)) {
        ThrowNotAnInteger(text);
    }
    auto bits = static_cast<uint32_t>(magnitude);
    if (negative) {
        bits = ~bits + 1u;
    }
    return static_cast<int32_t>(bits);
}

std::string FormatDecimal(int32_t value) {
    // Ten digits and a sign, as in "-2147483648"; no terminator, since the string is built from a
    // pointer range.
    char buffer[11];
    char* const end = buffer + sizeof buffer;
    char* first = end;
    auto magnitude = static_cast<uint32_t>(value);
    if (value < 0) {
        magnitude = ~magnitude + 1u;
    }
    // Two digits per division halve the chain of dependent multiplications.
    while (magnitude >= 100) {
        first -= 2;
        std::memcpy(first, &kDecimalDigitPairs[2 * (magnitude % 100)], 2);
        magnitude /= 100;
    }
    // 12345 has written "45" and "23" by now and leaves 1, which goes out as a single digit to
    // avoid a leading zero. Zero takes that branch too.
    if (magnitude >= 10) {
        first -= 2;
        std::memcpy(first, &kDecimalDigitPairs[2 * magnitude], 2);
    } else {
        *--first = static_cast<char>('0' + magnitude);
    }
    if (value < 0) {
        *--first = '-';
    }
    return std::string(first, end);
}

} // namespace quorvel
