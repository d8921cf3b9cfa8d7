#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace quorvel {

// Reads a decimal text, or a "$"-prefixed hexadecimal one, after optional leading spaces.
// Strict: anything else, or a number outside int32_t, throws EConvertError naming the text.
int32_t ParseDecimal(std::string_view text);

// The shortest decimal text of a value, with "-" for a negative one.
std::string FormatDecimal(int32_t value);

} // namespace quorvel
