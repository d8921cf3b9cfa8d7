#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace quorvel::bench {

inline constexpr std::size_t kInputCount = 4096;

// The same values on every run: a quarter spread evenly over the whole int32_t range, the rest
// with a random bit length of 1 to 31 and a random sign, so short numbers are as common as
// long ones.
const std::vector<int32_t>& BenchValues();

// The core writers' texts of BenchValues(), in the same order; the readers are timed on these.
const std::vector<std::string>& DecimalTexts();
const std::vector<std::string>& HexTexts();
const std::vector<std::string>& BinaryTexts();

} // namespace quorvel::bench
