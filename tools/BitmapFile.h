#pragma once

#include "Images.h"

#include <cstdint>
#include <vector>

namespace quorvel::skin {

// An uncompressed 8-bit Windows bitmap file of the image: file header, information header,
// a 256-entry colour table (entries past the image's palette are black) and the rows
// bottom-up, each padded with zeros to a multiple of 4 bytes. Throws std::invalid_argument
// for an image that does not fit the format (an empty or over-long palette, a size mismatch).
std::vector<std::uint8_t> EncodeBitmapFile(const IndexedImage& image);

// The picture as a form stores it: the class name's length, the class name "TBitmap", the
// bitmap file's length (32-bit, little-endian) and the bitmap file.
std::vector<std::uint8_t> EncodeStoredPicture(const std::vector<std::uint8_t>& bitmapFile);

} // namespace quorvel::skin
