#pragma once

#include <cstdint>
#include <vector>

namespace quorvel::skin {

// Fixed-point values: 256 units make one colour step, so the texture maths stays
// in integers and gives the same bytes with every compiler and optimisation level.
inline constexpr int kFieldOne = 256;

struct ScalarField {
    int width = 0;
    int height = 0;
    std::vector<std::int32_t> values;

    ScalarField() = default;
    ScalarField(int w, int h, std::int32_t fill = 0)
        : width(w), height(h), values(std::size_t(w) * h, fill) {}
    std::int32_t& At(int x, int y) { return values[std::size_t(y) * width + x]; }
    std::int32_t At(int x, int y) const { return values[std::size_t(y) * width + x]; }
};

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
