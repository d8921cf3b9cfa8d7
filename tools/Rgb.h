#pragma once

#include <compare>
#include <cstdint>

namespace quorvel::skin {

struct Rgb {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;

    friend constexpr bool operator==(const Rgb&, const Rgb&) = default;
    friend constexpr auto operator<=>(const Rgb&, const Rgb&) = default;
};

// Red, green or blue for channel 0, 1 or 2.
constexpr int Channel(const Rgb& colour, int channel) {
    return channel == 0 ? colour.r : channel == 1 ? colour.g : colour.b;
}

// Colour at weight/256 of the way from `from` to `to`.
constexpr Rgb Blend(Rgb from, Rgb to, int weight) {
    auto mix = [weight](int a, int b) {
        return static_cast<std::uint8_t>(a + ((b - a) * weight + 128) / 256);
    };
    return {mix(from.r, to.r), mix(from.g, to.g), mix(from.b, to.b)};
}

} // namespace quorvel::skin
