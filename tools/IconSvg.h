#pragma once

#include "Images.h"

#include <string>

namespace quorvel::skin {

// The image as SVG, one rectangle for each run of equal opaque pixels in a row, drawn with
// crisp edges so that a scaled icon keeps its hard pixel look.
std::string EncodeIconSvg(const RgbaImage& image);

} // namespace quorvel::skin
