/*
 * Finds a colour channel for a given red by walking to the first stop that reaches it and blending
 * with the stop before.
 */
#include "ColourRamp.h"

#include "ScalarField.h"

namespace quorvel::skin {

std::int32_t RampChannel(std::span<const Rgb> stops, int channel, std::int32_t red) {
    if (stops.empty()) {
        return 0;
    }
    if (red <= stops.front().r * kFieldOne) {
        return Channel(stops.front(), channel) * kFieldOne;
    }
    for (std::size_t i = 1; i < stops.size(); ++i) {
        const std::int32_t r0 = stops[i - 1].r * kFieldOne;
        const std::int32_t r1 = stops[i].r * kFieldOne;
        // Neighbours with equal reds are passed over, which keeps the divisor r1 - r0 above zero.
        if (red <= r1 && r1 > r0) {
            const std::int32_t v0 = Channel(stops[i - 1], channel) * kFieldOne;
            const std::int32_t v1 = Channel(stops[i], channel) * kFieldOne;
            // Halfway between reds 10 and 20, greens of 100 and 200 give 150, in field units.
            return v0 + static_cast<std::int32_t>(
                            DivideRounded(std::int64_t(v1 - v0) * (red - r0), r1 - r0));
        }
    }
    return Channel(stops.back(), channel) * kFieldOne;
}

} // namespace quorvel::skin
