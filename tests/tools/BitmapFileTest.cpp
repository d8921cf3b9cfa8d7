/*
 * Checks the 8-bit bitmap encoder and the stored-picture record around its output. The skin
 * picture is checked against fixed header values and sizes, and a 3 x 2 picture small enough to
 * work out by hand shows the layout of table and pixels. The last group feeds the encoder images
 * that break a rule and expects an exception.
 */
#include "BitmapFile.h"

#include "BitmapReader.h"
#include "SkinPicture.h"

#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace quorvel::skin {
namespace {

using readback::ReadU16;
using readback::ReadU32;

struct HeaderField {
    const char* name;
    std::size_t offset;
    int size; // 2 or 4 bytes
    std::uint32_t expected;
};

// The sizes depend on each other. Pixels start at 14 + 40 + 256 * 4 = 1078; a row of 229 pixels is
// padded to 232 bytes, so 95 rows take 22040, and 1078 + 22040 gives the file size of 23118.
const HeaderField kSkinHeader[] = {
    {"FileSize", 2, 4, 23118},      {"Reserved", 6, 4, 0},
    {"PixelOffset", 10, 4, 1078},   {"InfoHeaderSize", 14, 4, 40},
    {"Width", 18, 4, 229},          {"Height", 22, 4, 95},
    {"Planes", 26, 2, 1},           {"BitsPerPixel", 28, 2, 8},
    {"Compression", 30, 4, 0},      {"PixelArraySize", 34, 4, 22040},
    {"HorizontalPpm", 38, 4, 2834}, {"VerticalPpm", 42, 4, 2834},
    {"ColoursUsed", 46, 4, 256},    {"ImportantColours", 50, 4, 0},
};

class SkinBitmapFileTest : public ::testing::TestWithParam<HeaderField> {
protected:
    static const std::vector<std::uint8_t>& File() {
        // Encoded on first use and then shared by all header tests.
        static const auto file = EncodeBitmapFile(MakeSkinPicture());
        return file;
    }
};

TEST_P(SkinBitmapFileTest, HeaderFieldHasItsValue) {
    const HeaderField& field = GetParam();
    const auto value =
        field.size == 2 ? ReadU16(File(), field.offset) : ReadU32(File(), field.offset);
    EXPECT_EQ(value, field.expected);
}

INSTANTIATE_TEST_SUITE_P(Skin, SkinBitmapFileTest, ::testing::ValuesIn(kSkinHeader),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SkinBitmapFile, IsSignedAndSizedAsItsHeaderSays) {
    const auto file = EncodeBitmapFile(MakeSkinPicture());
    ASSERT_EQ(file.size(), 23118u);
    EXPECT_EQ(file[0], 'B');
    EXPECT_EQ(file[1], 'M');
}

TEST(SkinBitmapFile, ColourTableEntriesEndInZeroAndRowsInZeroPadding) {
    const auto file = EncodeBitmapFile(MakeSkinPicture());
    // The indexing below is unchecked, so a file of the wrong size has to end the test here.
    ASSERT_EQ(file.size(), 23118u);
    for (std::size_t entry = 0; entry < 256; ++entry) {
        // The table starts at 54, after the two headers, and its fourth byte per entry is
        // reserved.
        EXPECT_EQ(file[54 + 4 * entry + 3], 0) << "entry " << entry;
    }
    for (std::size_t row = 0; row < 95; ++row) {
        // Bytes 229 to 231 of a row fill it up to a multiple of four.
        for (std::size_t pad = 229; pad < 232; ++pad) {
            EXPECT_EQ(file[1078 + 232 * row + pad], 0) << "row " << row;
        }
    }
}

TEST(SkinStoredPicture, HeadNamesTheClassAndTheBitmapLength) {
    const auto bitmap = EncodeBitmapFile(MakeSkinPicture());
    const auto record = EncodeStoredPicture(bitmap);
    // The head takes 12 bytes: one for the name's length, seven for the name and four for the
    // bitmap's length. Thus 23118 becomes 23130.
    ASSERT_EQ(record.size(), 23130u);
    EXPECT_EQ(record[0], 7);
    EXPECT_EQ(std::string(record.begin() + 1, record.begin() + 8), "TBitmap");
    EXPECT_EQ(ReadU32(record, 8), 23118u);
    EXPECT_TRUE(std::equal(bitmap.begin(), bitmap.end(), record.begin() + 12));
}

// Checks nothing, so that the rejection cases can build images that contradict themselves.
IndexedImage Indexed(int width, int height, std::vector<std::uint8_t> indices,
                     std::vector<Rgb> palette) {
    IndexedImage image;
    image.width = width;
    image.height = height;
    image.cells = std::move(indices);
    image.palette = std::move(palette);
    return image;
}

// A 3 x 2 picture shows the row order, the colour byte order and the padding.
TEST(BitmapFileEncoding, StoresRowsBottomUpAsBlueGreenRed) {
    const IndexedImage image = Indexed(3, 2, {0, 1, 0, 1, 1, 0}, {{10, 20, 30}, {200, 100, 50}});
    const auto file = EncodeBitmapFile(image);
    // Three pixels a row are padded to four bytes, and the table has its full 256 entries although
    // the palette holds two.
    ASSERT_EQ(file.size(), 1078u + 2 * 4);
    EXPECT_EQ(ReadU32(file, 2), 1086u);
    EXPECT_EQ(ReadU32(file, 34), 8u);
    // The first colour {10, 20, 30} is stored as 30, 20, 10 and a zero, so the second entry begins
    // at 58 with its blue value, 50.
    EXPECT_EQ(file[54], 30);
    EXPECT_EQ(file[55], 20);
    EXPECT_EQ(file[56], 10);
    EXPECT_EQ(file[58], 50);
    EXPECT_EQ(file[62], 0) << "unused table entries are black";
    const std::vector<std::uint8_t> pixels(file.begin() + 1078, file.end());
    // The lower row 1, 1, 0 comes first, then the upper row 0, 1, 0, each followed by one padding
    // byte.
    EXPECT_EQ(pixels, (std::vector<std::uint8_t>{1, 1, 0, 0, 0, 1, 0, 0}));

    // Qt's reader counts rows from the top, so both pixels must be back where the source image had
    // them.
    const readback::DecodedBitmap decoded(file);
    EXPECT_EQ(decoded.IndexAt(1, 0), 1);
    EXPECT_EQ(decoded.IndexAt(0, 1), 1);
}

struct BadImage {
    const char* name;
    IndexedImage image;
};

class BitmapFileRejects : public ::testing::TestWithParam<BadImage> {};

TEST_P(BitmapFileRejects, ImageThatDoesNotFitTheFormat) {
    EXPECT_THROW(EncodeBitmapFile(GetParam().image), std::invalid_argument);
}

// Each image is meant to fail for one reason: index 2 with only two colours, three cells for four
// pixels, or 257 colours where a byte can number 256.
INSTANTIATE_TEST_SUITE_P(
    Bitmap, BitmapFileRejects,
    ::testing::Values(BadImage{"NoPalette", Indexed(1, 1, {0}, {})},
                      BadImage{"IndexPastPalette", Indexed(2, 1, {0, 2}, {{0, 0, 0}, {1, 1, 1}})},
                      BadImage{"PixelCountMismatch", Indexed(2, 2, {0, 0, 0}, {{0, 0, 0}})},
                      BadImage{"ZeroWidth", Indexed(0, 1, {}, {{0, 0, 0}})},
                      BadImage{"PaletteTooLong", Indexed(1, 1, {0}, std::vector<Rgb>(257))}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace
} // namespace quorvel::skin
