#pragma once

// An independent reader of 8-bit bottom-up bitmap files, so the tests see the picture as a
// viewer would and not through the generator's own structures.
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace quorvel::skin::testing {

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
           std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

class DecodedBitmap {
public:
    explicit DecodedBitmap(std::span<const std::uint8_t> file) {
        if (file.size() < 1078 || file[0] != 'B' || file[1] != 'M' || ReadU16(file, 28) != 8) {
            throw std::runtime_error("not an 8-bit bitmap file");
        }
        width_ = static_cast<int>(ReadU32(file, 18));
        height_ = static_cast<int>(ReadU32(file, 22));
        for (std::size_t i = 0; i < 256; ++i) {
            const std::size_t at = 54 + 4 * i;
            palette_.push_back({file[at + 2], file[at + 1], file[at]});
        }
        const std::size_t stride = (std::size_t(width_) + 3) / 4 * 4;
        const std::size_t pixelOffset = ReadU32(file, 10);
        if (file.size() < pixelOffset + stride * std::size_t(height_)) {
            throw std::runtime_error("bitmap file cut short");
        }
        for (int y = 0; y < height_; ++y) {
            const std::size_t row = pixelOffset + stride * std::size_t(height_ - 1 - y);
            indices_.insert(indices_.end(), file.begin() + std::ptrdiff_t(row),
                            file.begin() + std::ptrdiff_t(row) + width_);
        }
    }

    int Width() const { return width_; }
    int Height() const { return height_; }
    const std::vector<Colour>& Palette() const { return palette_; }
    std::uint8_t IndexAt(int x, int y) const { return indices_[std::size_t(y) * width_ + x]; }
    Colour At(int x, int y) const { return palette_[IndexAt(x, y)]; }

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Colour> palette_;
    std::vector<std::uint8_t> indices_;
};

} // namespace quorvel::skin::testing
