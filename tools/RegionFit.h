#pragma once

#include "Images.h"
#include "ScalarField.h"

#include <span>
#include <vector>

namespace quorvel::skin {

// The mean that a field should have over one box (field coordinates, field units).
struct RegionTarget {
    Box box;
    std::int32_t mean = 0;
};

struct FitLimits {
    std::int32_t low = 0;  // values are clamped to [low, high] before they are used,
    std::int32_t high = 0; // so the means are measured on the clamped values
};

// Pixels that take part in the means; empty means all of them.
using CountedMask = std::vector<bool>;

// Mean of the clamped field over the box, counting only the masked-in pixels.
std::int32_t ClampedMean(const ScalarField& field, const Box& box, FitLimits limits,
                         const CountedMask& counted);

// Bends the field until every region's clamped mean is at its target. Each correction is a
// smooth bump centred on its region and reaching one region size from its centre, so that
// the corrections of neighbouring regions blend into one surface instead of blocks.
void FitRegionMeans(ScalarField& field, std::span<const RegionTarget> regions, FitLimits limits,
                    const CountedMask& counted, int sweeps);

} // namespace quorvel::skin
