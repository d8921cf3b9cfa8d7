/*
 * Builds a bitmap file in memory, and wraps such a file in a record that leads with a class name
 * and a length. The encoder checks the image first, works out the sizes that the headers state,
 * then appends headers, colour table and rows in file order. Nothing is patched afterwards, so the
 * sizes must be right before the first byte goes out.
 */
#include "BitmapFile.h"

#include "ByteWriter.h"

#include <stdexcept>
#include <string_view>

namespace quorvel::skin {
namespace {

constexpr std::uint32_t kFileHeaderSize = 14;
constexpr std::uint32_t kInfoHeaderSize = 40;
constexpr std::uint32_t kColourTableEntries = 256;
constexpr std::int32_t kPixelsPerMetre = 2834; // 72 dots per inch
constexpr std::string_view kPictureClass = "TBitmap";

// Rounds up to a multiple of 4: width 5 gives 8 & ~3 = 8, and width 8 gives 11 & ~3 = 8.
std::uint32_t RowStride(int width) {
    return (static_cast<std::uint32_t>(width) + 3u) & ~3u;
}

void CheckEncodable(const IndexedImage& image) {
    if (!image.IsComplete()) {
        throw std::invalid_argument("the bitmap's pixels do not match its width and height");
    }
    // The upper limit also keeps the count of padding entries in EncodeBitmapFile from wrapping
    // below zero.
    if (image.palette.empty() || image.palette.size() > kColourTableEntries) {
        throw std::invalid_argument("an 8-bit bitmap needs 1 to 256 palette colours");
    }
    // Without this check the padding would turn a stray index into black unnoticed: with 10
    // colours, index 10 still lies inside the 256-entry table.
    for (const auto index : image.cells) {
        if (index >= image.palette.size()) {
            throw std::invalid_argument("a bitmap pixel points past the palette");
        }
    }
}

} // namespace

std::vector<std::uint8_t> EncodeBitmapFile(const IndexedImage& image) {
    CheckEncodable(image);
    const std::uint32_t stride = RowStride(image.width);
    const std::uint32_t pixelBytes = stride * static_cast<std::uint32_t>(image.height);
    // 14 + 40 + 4 * 256 = 1078 for any palette length, because the table is padded to its full
    // size.
    const std::uint32_t pixelOffset = kFileHeaderSize + kInfoHeaderSize + 4 * kColourTableEntries;

    ByteWriter out;
    out.Text("BM");
    out.U32(pixelOffset + pixelBytes);
    out.U32(0);
    out.U32(pixelOffset);

    out.U32(kInfoHeaderSize);
    out.I32(image.width);
    out.I32(image.height); // positive: bottom-up rows
    out.U16(1);
    out.U16(8);
    out.U32(0);
    out.U32(pixelBytes);
    out.I32(kPixelsPerMetre);
    out.I32(kPixelsPerMetre);
    out.U32(kColourTableEntries);
    out.U32(0);

    for (const auto& colour : image.palette) {
        out.U8(colour.b);
        out.U8(colour.g);
        out.U8(colour.r);
        out.U8(0);
    }
    out.Zeros(4 * (kColourTableEntries - image.palette.size()));

    for (int y = image.height - 1; y >= 0; --y) {
        for (int x = 0; x < image.width; ++x) {
            out.U8(image.At(x, y));
        }
        out.Zeros(stride - static_cast<std::uint32_t>(image.width));
    }
    return out.Take();
}

std::vector<std::uint8_t> EncodeStoredPicture(const std::vector<std::uint8_t>& bitmapFile) {
    ByteWriter out;
    out.U8(static_cast<std::uint8_t>(kPictureClass.size()));
    out.Text(kPictureClass);
    out.U32(static_cast<std::uint32_t>(bitmapFile.size()));
    out.Bytes(bitmapFile);
    return out.Take();
}

} // namespace quorvel::skin
