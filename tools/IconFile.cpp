/*
 * Encodes a single icon image as a directory, an information header, a 16-colour table, colour
 * rows and mask rows, in that order. EncodeIconFile checks the size before the row writers run,
 * since they loop over fixed dimensions. IsClear decides transparency for both row writers, so the
 * colour bits and the mask agree on which pixels are clear.
 */
#include "IconFile.h"

#include "ByteWriter.h"

#include <algorithm>
#include <stdexcept>

namespace quorvel::skin {
namespace {

// A 6-byte header and one 16-byte entry, so the image data starts at offset 22.
constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kColourBytesPerRow = kIconSize / 2;
constexpr std::uint32_t kMaskBytesPerRow = kIconSize / 8; // already a multiple of 4

bool IsClear(const RgbaImage& image, int x, int y) {
    return image.At(x, y).alpha == 0;
}

// The clear test comes first, so the colour stored in a clear pixel does not matter and need not
// be in the palette. Other pixels must be fully opaque, as 4-bit indices cannot carry partial
// alpha.
int PaletteIndex(const RgbaImage& image, int x, int y) {
    if (IsClear(image, x, y)) {
        return 0;
    }
    const Rgba pixel = image.At(x, y);
    const auto found =
        std::find(kStandardPalette16.begin(), kStandardPalette16.end(), pixel.colour);
    if (pixel.alpha != 255 || found == kStandardPalette16.end()) {
        throw std::invalid_argument("an icon pixel is neither clear nor a palette colour");
    }
    return int(found - kStandardPalette16.begin());
}

void WriteColourRows(ByteWriter& out, const RgbaImage& image) {
    for (int y = kIconSize - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSize; x += 2) {
            // Two pixels share a byte, the left one in the high half: indices 4 and 9 give 0x49.
            out.U8(static_cast<std::uint8_t>(PaletteIndex(image, x, y) << 4 |
                                             PaletteIndex(image, x + 1, y)));
        }
    }
}

void WriteMaskRows(ByteWriter& out, const RgbaImage& image) {
    for (int y = kIconSize - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSize; x += 8) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (IsClear(image, x + bit, y)) {
                    // The leftmost pixel takes the top bit, so a group with just its first two
                    // pixels clear gives 0xC0.
                    bits |= static_cast<std::uint8_t>(0x80 >> bit);
                }
            }
            out.U8(bits);
        }
    }
}

} // namespace

std::vector<std::uint8_t> EncodeIconFile(const RgbaImage& image) {
    if (image.width != kIconSize || image.height != kIconSize || !image.IsComplete()) {
        throw std::invalid_argument("the icon file holds a 32 x 32 image");
    }
    const std::uint32_t colourBytes = kColourBytesPerRow * kIconSize;
    const std::uint32_t maskBytes = kMaskBytesPerRow * kIconSize;
    // 40 + 64 + 512 + 128 = 744 bytes: header, colour table, colour rows and mask rows.
    const std::uint32_t imageBytes =
        kInfoHeaderSize + 4 * kStandardPalette16.size() + colourBytes + maskBytes;

    ByteWriter out;
    out.U16(0); // reserved
    out.U16(1); // icon
    out.U16(1); // one image
    out.U8(kIconSize);
    out.U8(kIconSize);
    out.U8(static_cast<std::uint8_t>(kStandardPalette16.size()));
    out.U8(0);
    out.U16(1); // planes
    out.U16(4); // bits per pixel
    out.U32(imageBytes);
    out.U32(kDirectorySize);

    out.U32(kInfoHeaderSize);
    out.I32(kIconSize);
    out.I32(2 * kIconSize); // colour bits and mask together
    out.U16(1);
    out.U16(4);
    out.U32(0);
    out.U32(colourBytes + maskBytes);
    out.I32(0);
    out.I32(0);
    out.U32(static_cast<std::uint32_t>(kStandardPalette16.size()));
    out.U32(0);
    for (const auto& colour : kStandardPalette16) {
        out.U8(colour.b);
        out.U8(colour.g);
        out.U8(colour.r);
        out.U8(0);
    }
    WriteColourRows(out, image);
    WriteMaskRows(out, image);
    return out.Take();
}

} // namespace quorvel::skin
