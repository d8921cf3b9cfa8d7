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

// A rectangle of cells (pixels, palette indices or texture values), row by row from the top.
template <class Cell> struct Grid {
    int width = 0;
    int height = 0;
    std::vector<Cell> cells;

    Grid() = default;
    Grid(int w, int h, Cell fill = {})
        : width(w), height(h), cells(std::size_t(w) * std::size_t(h), fill) {}
    Cell& At(int x, int y) { return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)]; }
    const Cell& At(int x, int y) const {
        return cells[std::size_t(y) * std::size_t(width) + std::size_t(x)];
    }
    // Not empty, and a cell for every place: what the file writers need.
    bool IsComplete() const {
        return width > 0 && height > 0 && cells.size() == std::size_t(width) * std::size_t(height);
    }
};

struct Rgba {
    Rgb colour;
    std::uint8_t alpha = 255;

    friend constexpr bool operator==(const Rgba&, const Rgba&) = default;
};

using RgbImage = Grid<Rgb>;
using RgbaImage = Grid<Rgba>;

// Palette indices, and the palette they point into.
struct IndexedImage : Grid<std::uint8_t> {
    std::vector<Rgb> palette;

    Rgb ColourAt(int x, int y) const { return palette[At(x, y)]; }
};

} // namespace quorvel::skin
