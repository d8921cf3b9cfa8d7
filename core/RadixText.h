#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Shortest binary and upper-case hexadecimal texts. A negative value is written as its
// 32-bit two's-complement pattern, so the readers below give back the same value.
std::string ToBinaryText(int32_t value);
std::string ToHexText(int32_t value);

// Lenient readers that never fail. The hex reader gives 0 when any character is no hex digit;
// otherwise the value of the last eight digits. The binary reader takes "1" as a 1 bit and
// every other character as a 0 bit, and keeps the last 32 of them.
int32_t HexTextToValue(std::string_view text);
int32_t BinaryTextToValue(std::string_view text);

} // namespace quorvel
