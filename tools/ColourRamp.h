#pragma once

#include "Rgb.h"

#include <cstdint>
#include <span>

namespace quorvel::skin {

// Both textures of the skin are shades of one hue family, so a colour is keyed by its red:
// green or blue (channel 1 or 2) in field units for a red in field units, interpolated
// between stops given in ascending red order; reds beyond the ends take the end colours.
std::int32_t RampChannel(std::span<const Rgb> stops, int channel, std::int32_t red);

} // namespace quorvel::skin
