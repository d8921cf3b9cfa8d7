#include "IconFile.h"

#include "ByteWriter.h"

namespace quorvel::skin {
namespace {

constexpr std::uint32_t kDirectorySize = 6 + 16;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kColourBytesPerRow = kIconSize / 2;
constexpr std::uint32_t kMaskBytesPerRow = kIconSize / 8; // already a multiple of 4

void WriteColourRows(ByteWriter& out, const IconImage& image) {
    for (int y = kIconSize - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSize; x += 2) {
            auto nibble = [&](int px) {
                return image.IsTransparent(px, y) ? 0 : (image.At(px, y) & 0x0f);
            };
            out.U8(static_cast<std::uint8_t>(nibble(x) << 4 | nibble(x + 1)));
        }
    }
}

void WriteMaskRows(ByteWriter& out, const IconImage& image) {
    for (int y = kIconSize - 1; y >= 0; --y) {
        for (int x = 0; x < kIconSize; x += 8) {
            std::uint8_t bits = 0;
            for (int bit = 0; bit < 8; ++bit) {
                if (image.IsTransparent(x + bit, y)) {
                    bits |= static_cast<std::uint8_t>(0x80 >> bit);
                }
            }
            out.U8(bits);
        }
    }
}

} // namespace

std::vector<std::uint8_t> EncodeIconFile(const IconImage& image) {
    const std::uint32_t colourBytes = kColourBytesPerRow * kIconSize;
    const std::uint32_t maskBytes = kMaskBytesPerRow * kIconSize;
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
