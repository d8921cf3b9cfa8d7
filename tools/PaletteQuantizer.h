#pragma once

#include "Images.h"

#include <span>

namespace quorvel::skin {

// Reduces a full-colour picture to an indexed one whose palette has exactly `paletteSize`
// entries, all different and all used by some pixel. The reserved colours keep their exact
// values, take the first entries in the order given, and are used only by the pixels that
// have them; the other entries are found by k-means over the remaining colours, which keeps
// the local averages of the picture. Throws std::invalid_argument when a reserved colour is
// missing from the picture or the picture has too few other colours to fill the palette.
IndexedImage QuantizeToPalette(const RgbImage& image, std::span<const Rgb> reserved,
                               int paletteSize = 256);

} // namespace quorvel::skin
