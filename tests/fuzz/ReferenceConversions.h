#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Second, deliberately plain readings of the conversion rules, kept apart from the core's own
// code so that the fuzz targets can compare the two on any input.
namespace quorvel::reference {

// The value, or nothing when the text is no integer of the grammar or lies out of range.
std::optional<int32_t> ParseDecimal(std::string_view text);
std::string NotAnIntegerMessage(std::string_view text);

// The readers as loops over the characters from the right, with a 32-bit number and weight.
int32_t HexTextToValue(std::string_view text);
int32_t BinaryTextToValue(std::string_view text);

// The writers by repeated division on a 64-bit magnitude; negative values in their 32-bit
// two's-complement pattern.
std::string FormatDecimal(int32_t value);
std::string ToHexText(int32_t value);
std::string ToBinaryText(int32_t value);

} // namespace quorvel::reference
