#pragma once

#include "Images.h"

namespace quorvel::skin {

// The program's icon drawn for 16, 22, 24 or 32 pixels, pixel for pixel in the standard
// palette: a small copy of the window, its dark title strip with the red minimize arrow and
// the close cross over a framed navy panel holding the three fields, which show ten in decimal,
// hex and binary. Every stroke stays one whole pixel; at 16 each figure is a single dot. Throws
// std::invalid_argument for any other size.
RgbaImage DrawIcon(int size);

} // namespace quorvel::skin
