/*
 * Checks the PNG encoder from two sides: Qt's decoder must give back the pixels that went in, and
 * ChunkTypes walks the raw bytes to see which chunks were written. Gradient supplies the pictures
 * and depends only on the size, so two calls can be compared byte for byte. The last test covers
 * images that have to be refused.
 */
#include "PngFile.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel::skin {
namespace {

// Data that cannot be decoded leaves a null image, which stays null through the conversion;
// callers must test for it before reading lines.
QImage Decode(const std::vector<std::uint8_t>& png) {
    QImage image;
    image.loadFromData(png.data(), int(png.size()), "PNG");
    return image.convertToFormat(QImage::Format_RGBA8888);
}

// Every pixel its own colour, and alpha running through all its values.
RgbaImage Gradient(int width, int height) {
    RgbaImage image(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            // The casts keep the low eight bits, so values start again past 255: column 300 has
            // red 44.
            image.At(x, y) = {{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)},
                              std::uint8_t(x + y)};
        }
    }
    return image;
}

struct SizeCase {
    const char* name;
    int width;
    int height;
};

class PngRoundTrip : public testing::TestWithParam<SizeCase> {};

// One pixel; a very long row; and an image whose data spans several deflate blocks.
const SizeCase kSizeCases[] = {
    {"OnePixel", 1, 1},
    {"WideRow", 17000, 1},
    {"SeveralStoredBlocks", 181, 200},
};

// A stored deflate block holds at most 65535 bytes. The wide row has 68000 bytes of pixels and the
// 181 by 200 image 144800, so both exceed one such block, the first within a single row.
TEST_P(PngRoundTrip, DecoderReadsBackEveryPixel) {
    const RgbaImage image = Gradient(GetParam().width, GetParam().height);
    const QImage decoded = Decode(EncodePngFile(image));
    ASSERT_FALSE(decoded.isNull());
    ASSERT_EQ(decoded.width(), image.width);
    ASSERT_EQ(decoded.height(), image.height);
    for (int y = 0; y < image.height; ++y) {
        const uchar* line = decoded.constScanLine(y);
        for (int x = 0; x < image.width; ++x) {
            const Rgba expected = image.At(x, y);
            const uchar* p = line + 4 * x;
            ASSERT_EQ((Rgba{{p[0], p[1], p[2]}, p[3]}), expected) << "at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Sizes, PngRoundTrip, testing::ValuesIn(kSizeCases),
                         [](const auto& info) { return info.param.name; });

// The chunk types of a PNG file in their order.
std::vector<std::string> ChunkTypes(const std::vector<std::uint8_t>& png) {
    std::vector<std::string> types;
    // Skips the eight-byte signature.
    std::size_t offset = 8;
    // Twelve bytes surround the data of each chunk: length, type and checksum, four each. A header
    // with 13 data bytes moves the offset from 8 to 33.
    while (offset + 12 <= png.size()) {
        const std::size_t length = std::size_t(png[offset]) << 24 |
                                   std::size_t(png[offset + 1]) << 16 |
                                   std::size_t(png[offset + 2]) << 8 | png[offset + 3];
        types.emplace_back(reinterpret_cast<const char*>(png.data() + offset + 4), 4);
        offset += 12 + length;
    }
    // A wrong length field makes the walk stop short of the end or jump past it.
    EXPECT_EQ(offset, png.size()) << "the last chunk should end the file";
    return types;
}

// A time or text chunk would make each build's icons differ.
TEST(PngFile, HoldsOnlyTheImageAndItsPixelSize) {
    const auto types = ChunkTypes(EncodePngFile(Gradient(40, 30)));
    ASSERT_GE(types.size(), 3u);
    EXPECT_EQ(types.front(), "IHDR");
    EXPECT_EQ(types.back(), "IEND");
    // First and last were checked above; only the chunks between them are left.
    for (std::size_t i = 1; i + 1 < types.size(); ++i) {
        EXPECT_TRUE(types[i] == "IDAT" || types[i] == "pHYs") << types[i];
    }
}

TEST(PngFile, SamePixelsGiveTheSameBytes) {
    EXPECT_EQ(EncodePngFile(Gradient(181, 200)), EncodePngFile(Gradient(181, 200)));
}

TEST(PngFile, RefusesAnImageWithoutPixels) {
    EXPECT_THROW(EncodePngFile(RgbaImage{}), std::invalid_argument);
    RgbaImage short_(4, 4);
    // Leaves 15 cells for a 4 by 4 image, so the size no longer matches the data.
    short_.cells.pop_back();
    EXPECT_THROW(EncodePngFile(short_), std::invalid_argument);
}

} // namespace
} // namespace quorvel::skin
