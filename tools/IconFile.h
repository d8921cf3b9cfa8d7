#pragma once

#include "Images.h"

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

// A Windows .ico file holding the one 32 x 32 image at 4 bits per pixel with its 1-bit AND mask;
// clear pixels are black in the colour bits and set in the mask. Throws std::invalid_argument
// for another size or for a pixel that is neither clear nor an opaque colour of the palette.
std::vector<std::uint8_t> EncodeIconFile(const RgbaImage& image);

} // namespace quorvel::skin
