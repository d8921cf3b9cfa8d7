#pragma once

#include "PngFile.h"

namespace quorvel::skin {

// The icon drawn anew for a small size (16, 22 or 24), pixel for pixel: the same title strip,
// arrow, cross, navy panel and three fields as the 32-pixel icon, laid out so that every
// stroke stays one whole pixel. At 22 and 24 the fields show ten in 3-pixel-high figures; at
// 16 each figure is a single dot. Throws std::invalid_argument for any other size.
RgbaImage DrawSmallIcon(int size);

} // namespace quorvel::skin
