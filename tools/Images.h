#pragma once

#include "Rgb.h"

#include <cstdint>
#include <vector>

namespace quorvel::skin {

struct Box {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;

    constexpr int Right() const { return left + width - 1; }
    constexpr int Bottom() const { return top + height - 1; }
    constexpr bool Contains(int x, int y) const {
        return x >= left && x <= Right() && y >= top && y <= Bottom();
    }
};

// Pixels are stored row by row from the top.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;

    RgbImage() = default;
    RgbImage(int w, int h, Rgb fill = {}) : width(w), height(h), pixels(std::size_t(w) * h, fill) {}
    Rgb& At(int x, int y) { return pixels[std::size_t(y) * width + x]; }
    Rgb At(int x, int y) const { return pixels[std::size_t(y) * width + x]; }
};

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

struct IndexedImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> indices;
    std::vector<Rgb> palette;

    std::uint8_t IndexAt(int x, int y) const { return indices[std::size_t(y) * width + x]; }
    Rgb At(int x, int y) const { return palette[IndexAt(x, y)]; }
};

} // namespace quorvel::skin
