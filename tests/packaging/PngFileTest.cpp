#include "PngFile.h"

#include <QByteArray>
#include <QImage>
#include <gtest/gtest.h>
#include <string_view>

namespace quorvel::skin {
namespace {

std::vector<std::uint8_t> Bytes(std::string_view text) {
    return {text.begin(), text.end()};
}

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
            image.At(x, y) = {{std::uint8_t(x), std::uint8_t(y), std::uint8_t(x ^ y)},
                              std::uint8_t(x + y)};
        }
    }
    return image;
}

struct ChecksumCase {
    const char* name;
    std::string_view input;
    std::uint32_t crc;
    std::uint32_t adler;
};

class Checksums : public testing::TestWithParam<ChecksumCase> {};

// Known check values: the CRC-32 check string, the Adler-32 example word, and the CRC that
// ends every PNG file.
const ChecksumCase kChecksumCases[] = {
    {"Empty", "", 0x00000000u, 0x00000001u},
    {"CheckString", "123456789", 0xCBF43926u, 0x091E01DEu},
    {"Wikipedia", "Wikipedia", 0xADAAC02Eu, 0x11E60398u},
    {"IendChunkType", "IEND", 0xAE426082u, 0x02D70121u},
};

TEST_P(Checksums, MatchPublishedValues) {
    const auto input = Bytes(GetParam().input);
    EXPECT_EQ(Crc32(input), GetParam().crc);
    EXPECT_EQ(Adler32(input), GetParam().adler);
}

INSTANTIATE_TEST_SUITE_P(Known, Checksums, testing::ValuesIn(kChecksumCases),
                         [](const auto& info) { return info.param.name; });

// qCompress writes a zlib stream behind a 4-byte length, and zlib ends it with the Adler-32
// of the data: an independent value for inputs long enough to need the modulo many times.
TEST(Adler32, AgreesWithZlibOnLongInput) {
    std::vector<std::uint8_t> input(200000);
    for (std::size_t i = 0; i < input.size(); ++i) {
        input[i] = std::uint8_t(255 - i % 7);
    }
    const QByteArray compressed = qCompress(input.data(), qsizetype(input.size()));
    const auto* tail =
        reinterpret_cast<const std::uint8_t*>(compressed.constData()) + compressed.size() - 4;
    const std::uint32_t zlib = std::uint32_t(tail[0]) << 24 | std::uint32_t(tail[1]) << 16 |
                               std::uint32_t(tail[2]) << 8 | tail[3];
    EXPECT_EQ(Adler32(input), zlib);
}

struct SizeCase {
    const char* name;
    int width;
    int height;
};

class PngRoundTrip : public testing::TestWithParam<SizeCase> {};

// One pixel; a row longer than a stored block; and an image whose data needs several blocks.
const SizeCase kSizeCases[] = {
    {"OnePixel", 1, 1},
    {"WideRow", 17000, 1},
    {"SeveralStoredBlocks", 181, 200},
};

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

TEST(PngFile, EveryChunkCarriesTheCrcOfItsTypeAndData) {
    const auto png = EncodePngFile(Gradient(40, 30));
    std::size_t offset = 8;
    int chunks = 0;
    while (offset < png.size()) {
        ASSERT_LE(offset + 12, png.size());
        const std::size_t length = std::size_t(png[offset]) << 24 |
                                   std::size_t(png[offset + 1]) << 16 |
                                   std::size_t(png[offset + 2]) << 8 | png[offset + 3];
        ASSERT_LE(offset + 12 + length, png.size());
        const std::span<const std::uint8_t> typeAndData(png.data() + offset + 4, length + 4);
        const std::uint8_t* stored = png.data() + offset + 8 + length;
        const std::uint32_t crc = std::uint32_t(stored[0]) << 24 | std::uint32_t(stored[1]) << 16 |
                                  std::uint32_t(stored[2]) << 8 | stored[3];
        EXPECT_EQ(crc, Crc32(typeAndData)) << "chunk " << chunks;
        offset += 12 + length;
        ++chunks;
    }
    EXPECT_EQ(offset, png.size());
    EXPECT_EQ(chunks, 3);
}

TEST(PngFile, RefusesAnImageWithoutPixels) {
    EXPECT_THROW(EncodePngFile(RgbaImage{}), std::invalid_argument);
    RgbaImage short_(4, 4);
    short_.pixels.pop_back();
    EXPECT_THROW(EncodePngFile(short_), std::invalid_argument);
}

} // namespace
} // namespace quorvel::skin
