/*
 * Helpers for tests that read generated files: little-endian numbers taken from raw bytes, and a
 * bitmap decoded by Qt whose pixels can be asked for by index or colour.
 */
#pragma once

// The generator's files read back as a viewer reads them: bitmaps through Qt's reader, not
// through the generator's own structures.
#include <QImage>
#include <cstdint>
#include <span>
#include <stdexcept>
#include <vector>

namespace quorvel::skin::readback {

struct Colour {
    int r = 0;
    int g = 0;
    int b = 0;

    friend bool operator==(const Colour&, const Colour&) = default;
};

// Each byte is widened before its shift, since a byte shifted by 24 as an int could reach the sign
// bit. The offset is not checked; the caller must know that four bytes are there.
inline std::uint32_t ReadU32(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return std::uint32_t(bytes[offset]) | std::uint32_t(bytes[offset + 1]) << 8 |
           std::uint32_t(bytes[offset + 2]) << 16 | std::uint32_t(bytes[offset + 3]) << 24;
}

inline std::uint16_t ReadU16(std::span<const std::uint8_t> bytes, std::size_t offset) {
    return static_cast<std::uint16_t>(bytes[offset] | bytes[offset + 1] << 8);
}

inline Colour ToColour(QRgb rgb) {
    return {qRed(rgb), qGreen(rgb), qBlue(rgb)};
}

class DecodedBitmap {
public:
    explicit DecodedBitmap(std::span<const std::uint8_t> file)
        : image_(QImage::fromData(file.data(), int(file.size()), "BMP")) {
        // Data that Qt cannot decode gives a null image with an invalid format, so this check
        // catches unreadable files as well as other bit depths.
        if (image_.format() != QImage::Format_Indexed8) {
            throw std::runtime_error("not an 8-bit bitmap file");
        }
    }

    int Width() const { return image_.width(); }
    int Height() const { return image_.height(); }
    std::vector<Colour> Palette() const {
        std::vector<Colour> palette;
        for (const QRgb rgb : image_.colorTable()) {
            palette.push_back(ToColour(rgb));
        }
        return palette;
    }
    // Gives the number stored for the pixel, which tells apart two palette entries of the same
    // colour; At cannot.
    std::uint8_t IndexAt(int x, int y) const { return std::uint8_t(image_.pixelIndex(x, y)); }
    Colour At(int x, int y) const { return ToColour(image_.pixel(x, y)); }

private:
    QImage image_;
};

} // namespace quorvel::skin::readback
