/*
 * Checks the icon encoder's file of one 32 x 32 image in 16 colours: directory, image header,
 * palette, colour bits and transparency mask. The drawn icon is encoded once and read through
 * helpers that turn picture coordinates into bit positions. Hand-made icons then show the packing
 * of single pixels and the images the encoder must refuse.
 */
#include "IconFile.h"

#include "BitmapReader.h"
#include "IconPicture.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <string>

namespace quorvel::skin {
namespace {

using readback::ReadU16;
using readback::ReadU32;

// The parts follow one another: 6 + 16 bytes of directory, 40 of image header, 16 palette entries
// of 4 bytes, 512 of colour bits. The mask therefore begins at 638, and its 128 bytes end the file
// at 766.
constexpr std::size_t kHeader = 22; // ICONDIR and its one entry
constexpr std::size_t kPalette = kHeader + 40;
constexpr std::size_t kColourBits = kPalette + 64;
constexpr std::size_t kMaskBits = kColourBits + 512;

class IconFileTest : public ::testing::Test {
protected:
    static const std::vector<std::uint8_t>& File() {
        static const auto file = EncodeIconFile(DrawIcon(kIconSize));
        return file;
    }

    // Rows are stored bottom-up; the colour bits hold two pixels a byte, the high nibble first.
    static int ColourAt(int x, int y) {
        // A row is 16 bytes. Pixel (3, 31) is in the first stored row, byte 1, low nibble.
        const std::uint8_t byte =
            File()[kColourBits + std::size_t(31 - y) * 16 + std::size_t(x / 2)];
        return x % 2 == 0 ? byte >> 4 : byte & 0x0f;
    }
    // One bit a pixel, four bytes a row, the leftmost pixel in the highest bit: x = 8 is bit 7 of
    // byte 1. A set bit means transparent.
    static bool MaskedAt(int x, int y) {
        const std::uint8_t byte = File()[kMaskBits + std::size_t(31 - y) * 4 + std::size_t(x / 8)];
        return (byte >> (7 - x % 8) & 1) != 0;
    }
};

TEST_F(IconFileTest, DirectoryHoldsOne32x32SixteenColourImage) {
    ASSERT_EQ(File().size(), 766u);
    EXPECT_EQ(ReadU16(File(), 0), 0);
    EXPECT_EQ(ReadU16(File(), 2), 1) << "type: icon";
    EXPECT_EQ(ReadU16(File(), 4), 1) << "one image";
    EXPECT_EQ(File()[6], 32);
    EXPECT_EQ(File()[7], 32);
    EXPECT_EQ(File()[8], 16);
    EXPECT_EQ(File()[9], 0);
    EXPECT_EQ(ReadU16(File(), 10), 1);
    EXPECT_EQ(ReadU16(File(), 12), 4);
    // The whole file without the 22 bytes of directory: 40 + 64 + 512 + 128.
    EXPECT_EQ(ReadU32(File(), 14), 744u) << "image bytes";
    EXPECT_EQ(ReadU32(File(), 18), 22u) << "image offset";
}

TEST_F(IconFileTest, ImageHeaderCountsColourAndMaskRows) {
    ASSERT_EQ(File().size(), 766u);
    EXPECT_EQ(ReadU32(File(), kHeader), 40u);
    EXPECT_EQ(ReadU32(File(), kHeader + 4), 32u);
    // The height field counts both bitmaps, 32 rows of colour and 32 of mask.
    EXPECT_EQ(ReadU32(File(), kHeader + 8), 64u) << "colour bits and mask together";
    EXPECT_EQ(ReadU16(File(), kHeader + 12), 1);
    EXPECT_EQ(ReadU16(File(), kHeader + 14), 4);
    EXPECT_EQ(ReadU32(File(), kHeader + 16), 0u);
    // 512 bytes of colour bits and 128 of mask.
    EXPECT_EQ(ReadU32(File(), kHeader + 20), 640u);
}

TEST_F(IconFileTest, PaletteIsTheStandardSixteen) {
    const int expected[16][3] = {{0, 0, 0},       {128, 0, 0},   {0, 128, 0},   {128, 128, 0},
                                 {0, 0, 128},     {128, 0, 128}, {0, 128, 128}, {192, 192, 192},
                                 {128, 128, 128}, {255, 0, 0},   {0, 255, 0},   {255, 255, 0},
                                 {0, 0, 255},     {255, 0, 255}, {0, 255, 255}, {255, 255, 255}};
    ASSERT_EQ(File().size(), 766u);
    for (std::size_t i = 0; i < 16; ++i) {
        // Entries are stored blue, green, red, so the red value is found at offset 2.
        EXPECT_EQ(File()[kPalette + 4 * i + 2], expected[i][0]) << "entry " << i;
        EXPECT_EQ(File()[kPalette + 4 * i + 1], expected[i][1]) << "entry " << i;
        EXPECT_EQ(File()[kPalette + 4 * i], expected[i][2]) << "entry " << i;
        EXPECT_EQ(File()[kPalette + 4 * i + 3], 0) << "entry " << i;
    }
}

TEST_F(IconFileTest, MaskLetsTheCornersThroughAndKeepsTheMiddle) {
    ASSERT_EQ(File().size(), 766u);
    for (const auto& [x, y] : {std::pair{0, 0}, {31, 0}, {0, 31}, {31, 31}}) {
        EXPECT_TRUE(MaskedAt(x, y)) << x << "," << y;
        EXPECT_EQ(ColourAt(x, y), 0) << "transparent pixels are black in the colour bits";
    }
    int opaque = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            opaque += MaskedAt(x, y) ? 0 : 1;
        }
    }
    // Of 1024 pixels at most 24 may be transparent, so the mask can cut little more than the
    // corners.
    EXPECT_GE(opaque, 1000);
}

TEST_F(IconFileTest, PictureIsNotBlank) {
    ASSERT_EQ(File().size(), 766u);
    std::set<int> colours;
    int white = 0;
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            // Transparent pixels are left out, as their black would count as a colour of the
            // picture.
            if (!MaskedAt(x, y)) {
                colours.insert(ColourAt(x, y));
                // Index 15 is the palette's white.
                white += ColourAt(x, y) == 15 ? 1 : 0;
            }
        }
    }
    EXPECT_GE(colours.size(), 6u);
    EXPECT_GE(white, 30) << "the figures in the fields";
}

Rgba Opaque(int paletteIndex) {
    return {kStandardPalette16[std::size_t(paletteIndex)], 255};
}

// Starts from an icon the encoder accepts, with every pixel opaque and index 0, so that a test's
// own pixels are the only bits that differ.
RgbaImage BlackIcon() {
    RgbaImage image(kIconSize, kIconSize);
    std::fill(image.cells.begin(), image.cells.end(), Opaque(0));
    return image;
}

TEST(IconFileEncoding, PacksTwoPixelsAByteHighNibbleFirst) {
    RgbaImage image = BlackIcon();
    // Row 31 is the bottom one and thus stored first. Indices 9 and 14 share its first byte as
    // 0x9e.
    image.At(0, 31) = Opaque(9);
    image.At(1, 31) = Opaque(14);
    // Colour 5 with alpha 0: the pixel must be stored as index 0 in colour byte 4, and its mask
    // bit is the top one of mask byte 1.
    image.At(8, 31) = {kStandardPalette16[5], 0};
    const auto file = EncodeIconFile(image);
    ASSERT_EQ(file.size(), 766u);
    EXPECT_EQ(file[kColourBits], 0x9e) << "the bottom row comes first";
    EXPECT_EQ(file[kColourBits + 4], 0x00) << "a transparent pixel keeps no colour";
    EXPECT_EQ(file[kMaskBits + 1], 0x80);
}

struct BadIcon {
    const char* name;
    RgbaImage image;
};

// One bad pixel in an otherwise good icon must be enough for the encoder to refuse it.
BadIcon WithPixel(const char* name, Rgba pixel) {
    RgbaImage image = BlackIcon();
    image.At(5, 7) = pixel;
    return {name, image};
}

class IconFileRejects : public ::testing::TestWithParam<BadIcon> {};

TEST_P(IconFileRejects, ImageThatDoesNotFitTheFormat) {
    EXPECT_THROW(EncodeIconFile(GetParam().image), std::invalid_argument);
}

// The half-clear pixel has a palette colour, so only its alpha of 128 is wrong: a one-bit mask can
// store 0 or 255 but nothing between.
INSTANTIATE_TEST_SUITE_P(Icon, IconFileRejects,
                         ::testing::Values(BadIcon{"WrongSize", RgbaImage(16, 16)},
                                           WithPixel("ColourOutsideThePalette", {{1, 2, 3}, 255}),
                                           WithPixel("HalfClear", {kStandardPalette16[12], 128})),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvel::skin
