#pragma once

#include "Rgb.h"

#include <cstdint>
#include <span>
#include <vector>

namespace quorvel::skin {

struct Rgba {
    Rgb colour;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

// Pixels row by row from the top.
struct RgbaImage {
    int width = 0;
    int height = 0;
    std::vector<Rgba> pixels;

    RgbaImage() = default;
    RgbaImage(int w, int h) : width(w), height(h), pixels(std::size_t(w) * h) {}
    Rgba& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Rgba At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

// CRC-32 as PNG chunks carry it (ISO 3309, reflected, initial and final XOR 0xFFFFFFFF).
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

// The zlib stream checksum.
std::uint32_t Adler32(std::span<const std::uint8_t> bytes);

// An 8-bit RGBA PNG. The image data is a zlib stream of stored deflate blocks: no compressor
// to depend on, and the same bytes for the same pixels on every build.
std::vector<std::uint8_t> EncodePngFile(const RgbaImage& image);

} // namespace quorvel::skin
