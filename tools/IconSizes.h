#pragma once

#include "IconFile.h"
#include "PngFile.h"

#include <array>

namespace quorvel::skin {

// The sizes of the hicolor theme that the program's icon is installed at.
inline constexpr std::array<int, 7> kThemeIconSizes{16, 22, 24, 32, 48, 64, 128};

// The 32-pixel icon in full colour; transparent pixels become fully clear.
RgbaImage ToRgba(const IconImage& icon);

// Each pixel becomes a factor x factor block: no new colours, no blur.
RgbaImage ScaleByWhole(const RgbaImage& image, int factor);

// The icon at one of kThemeIconSizes: 32 is the program's own icon; 64 and 128 are it scaled
// by 2 and 4; 16, 22 and 24 are drawn for their size; 48 is the 24 scaled by 2, as 1.5 times
// the 32 would double every other pixel and warp the strokes. Throws std::invalid_argument for
// any other size.
RgbaImage IconAtSize(int size);

} // namespace quorvel::skin
