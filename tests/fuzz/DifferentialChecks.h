#pragma once

#include <string>
#include <string_view>

// Each check runs one core conversion and its plain reference on the same input and describes
// the first disagreement; an empty result means they agree. The fuzz targets abort on a
// disagreement, the corpus replay test reports it.
namespace quorvel::fuzz {

// Accept or reject, the value, and for a rejection the exact conversion message.
std::string CheckParseDecimal(std::string_view text);
std::string CheckHexTextToValue(std::string_view text);
std::string CheckBinaryTextToValue(std::string_view text);
// The bytes read as 32-bit values, four at a time: each is written by the three writers, which
// must match their references and read back to the same value.
std::string CheckRoundTrips(std::string_view bytes);

} // namespace quorvel::fuzz
