/*
 * Adjusts a fixed-point field so that chosen boxes reach given means. Each step measures a box on
 * clamped values, then spreads the missing amount over the box and its surroundings with a smooth
 * weight. Because neighbouring corrections overlap and disturb each other, the steps are repeated
 * in sweeps.
 */
#include "RegionFit.h"

#include <algorithm>
#include <cstdlib>

namespace quorvel::skin {
namespace {

bool IsCounted(const CountedMask& counted, const ScalarField& field, int x, int y) {
    return counted.empty() || counted[std::size_t(y) * field.width + x];
}

// Smooth bump, 1 - 3u^2 + 2u^3 of the distance u from the box centre in reaches, scaled to the
// reach; doubled coordinates give even-sized boxes an exact centre. Its slope vanishes at the
// centre and at the rim, so the corrections leave no creases.
std::int64_t BumpWeight(int position, int boxStart, int boxSize) {
    // Example for a box of 4 starting at 0: the reach is 8 in doubled units, positions 0 to 3
    // weigh 5, 7, 7, 5, position 4 still weighs 2 and position 5 rounds down to 0.
    const std::int64_t reach2 = 2 * boxSize;
    const std::int64_t distance2 = std::abs(2 * position - (2 * boxStart + boxSize - 1));
    if (distance2 >= reach2) {
        return 0;
    }
    const std::int64_t rest = reach2 - distance2;
    return rest * rest * (reach2 + 2 * distance2) / (reach2 * reach2);
}

void ApplyCorrection(ScalarField& field, const RegionTarget& region, std::int32_t error,
                     const CountedMask& counted) {
    const Box& box = region.box;
    std::int64_t weightInBox = 0;
    std::int64_t countInBox = 0;
    // Unlike in ClampedMean, the box is not clipped to the field, so it must lie inside it.
    for (int y = box.top; y <= box.Bottom(); ++y) {
        for (int x = box.left; x <= box.Right(); ++x) {
            if (IsCounted(counted, field, x, y)) {
                weightInBox +=
                    BumpWeight(x, box.left, box.width) * BumpWeight(y, box.top, box.height);
                ++countInBox;
            }
        }
    }
    // Nothing in the box is counted, so there is no mean to correct and no divisor for the step
    // below.
    if (weightInBox == 0) {
        return;
    }
    // Pixels outside the mask are moved too, which keeps the surface continuous beneath them.
    for (int y = 0; y < field.height; ++y) {
        const std::int64_t wy = BumpWeight(y, box.top, box.height);
        if (wy == 0) {
            continue;
        }
        for (int x = 0; x < field.width; ++x) {
            const std::int64_t w = BumpWeight(x, box.left, box.width) * wy;
            if (w != 0) {
                // The additions over the counted pixels of the box sum to about error *
                // countInBox, so its unclamped mean moves by the error. Weights 10, 14, 14, 10 and
                // an error of 256 give 213, 299, 299, 213, together 1024 = 4 * 256.
                field.At(x, y) += static_cast<std::int32_t>(
                    DivideRounded(std::int64_t(error) * w * countInBox, weightInBox));
            }
        }
    }
}

} // namespace

std::int32_t ClampedMean(const ScalarField& field, const Box& box, FitLimits limits,
                         const CountedMask& counted) {
    std::int64_t sum = 0;
    std::int64_t count = 0;
    for (int y = std::max(0, box.top); y <= std::min(field.height - 1, box.Bottom()); ++y) {
        for (int x = std::max(0, box.left); x <= std::min(field.width - 1, box.Right()); ++x) {
            if (IsCounted(counted, field, x, y)) {
                // Only the value taken into the sum is clamped; the field itself may stay outside
                // the limits.
                sum += std::clamp(field.At(x, y), limits.low, limits.high);
                ++count;
            }
        }
    }
    return count == 0 ? 0 : static_cast<std::int32_t>(DivideRounded(sum, count));
}

void FitRegionMeans(ScalarField& field, std::span<const RegionTarget> regions, FitLimits limits,
                    const CountedMask& counted, int sweeps) {
    for (int sweep = 0; sweep < sweeps; ++sweep) {
        for (const auto& region : regions) {
            // The mean is measured afresh for each region, so it includes the corrections just
            // made for the regions before it. Later regions therefore have the last word in a
            // sweep where boxes overlap.
            const std::int32_t error =
                region.mean - ClampedMean(field, region.box, limits, counted);
            ApplyCorrection(field, region, error, counted);
        }
    }
}

} // namespace quorvel::skin
