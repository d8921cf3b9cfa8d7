#pragma once

#include "Rgb.h"

#include <cstdint>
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

// An 8-bit RGBA PNG written by Qt: no time or text chunks, so the same pixels give the same
// bytes on every run. Throws std::invalid_argument for an image without pixels or whose pixels
// do not match its size, std::runtime_error when Qt cannot write it.
std::vector<std::uint8_t> EncodePngFile(const RgbaImage& image);

} // namespace quorvel::skin
