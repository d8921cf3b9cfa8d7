#pragma once

#include "Images.h"

#include <cstdint>

namespace quorvel::skin {

// Fixed-point values: 256 units make one colour step, so the texture maths stays
// in integers and gives the same bytes with every compiler and optimisation level.
inline constexpr int kFieldOne = 256;

using ScalarField = Grid<std::int32_t>;

// Division rounding half away from zero, for signed fixed-point sums.
constexpr std::int64_t DivideRounded(std::int64_t numerator, std::int64_t denominator) {
    if (denominator < 0) {
        numerator = -numerator;
        denominator = -denominator;
    }
    return numerator >= 0 ? (numerator + denominator / 2) / denominator
                          : -((-numerator + denominator / 2) / denominator);
}

} // namespace quorvel::skin
