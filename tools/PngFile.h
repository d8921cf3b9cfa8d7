#pragma once

#include "Images.h"

#include <cstdint>
#include <vector>

namespace quorvel::skin {

// An 8-bit RGBA PNG written by Qt: no time or text chunks, so the same pixels give the same
// bytes on every run. Throws std::invalid_argument for an image without pixels or whose pixels
// do not match its size, std::runtime_error when Qt cannot write it.
std::vector<std::uint8_t> EncodePngFile(const RgbaImage& image);

} // namespace quorvel::skin
