#pragma once

#include "Images.h"

#include <array>

namespace quorvel::skin {

// The sizes of the hicolor theme that the program's icon is installed at, as tools/CMakeLists.txt
// lists them.
inline constexpr std::array kThemeIconSizes{QUORVEL_THEME_ICON_SIZES};

// Each pixel becomes a factor x factor block: no new colours, no blur.
RgbaImage ScaleByWhole(const RgbaImage& image, int factor);

// The icon at one of kThemeIconSizes: 16, 22, 24 and 32 are drawn for their size, 32 being the
// program's own icon; 64 and 128 are it scaled by 2 and 4; 48 is the 24 scaled by 2, as 1.5 times
// the 32 would double every other pixel and warp the strokes. Throws std::invalid_argument for
// any other size.
RgbaImage IconAtSize(int size);

} // namespace quorvel::skin
