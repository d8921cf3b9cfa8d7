#pragma once

#include "Rgb.h"

#include <array>
#include <cstdint>
#include <vector>

namespace quorvel::skin {

inline constexpr int kIconSize = 32;

// The standard 16-colour Windows palette, in its usual order.
inline constexpr std::array<Rgb, 16> kStandardPalette16{{
    {0, 0, 0},
    {128, 0, 0},
    {0, 128, 0},
    {128, 128, 0},
    {0, 0, 128},
    {128, 0, 128},
    {0, 128, 128},
    {192, 192, 192},
    {128, 128, 128},
    {255, 0, 0},
    {0, 255, 0},
    {255, 255, 0},
    {0, 0, 255},
    {255, 0, 255},
    {0, 255, 255},
    {255, 255, 255},
}};

// A 32 x 32 icon image in the standard palette, rows from the top.
struct IconImage {
    std::array<std::uint8_t, kIconSize * kIconSize> indices{};
    std::array<bool, kIconSize * kIconSize> transparent{};

    std::uint8_t& At(int x, int y) { return indices[std::size_t(y) * kIconSize + x]; }
    std::uint8_t At(int x, int y) const { return indices[std::size_t(y) * kIconSize + x]; }
    bool IsTransparent(int x, int y) const { return transparent[std::size_t(y) * kIconSize + x]; }
    void SetTransparent(int x, int y) { transparent[std::size_t(y) * kIconSize + x] = true; }
};

// A Windows .ico file holding the one image at 4 bits per pixel with its 1-bit AND mask;
// transparent pixels are black in the colour bits and set in the mask.
std::vector<std::uint8_t> EncodeIconFile(const IconImage& image);

} // namespace quorvel::skin
