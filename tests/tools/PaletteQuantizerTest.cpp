/*
 * Runs QuantizeToPalette on small pictures built in code and checks the palette and the cells it
 * returns. The fixture reduces one gradient with red and green marks to 32 entries, and its tests
 * look at that result from three sides: the entries differ and are used, the reserved colours
 * stand at the front, and the pixels stay near their source. The error tests build their own input
 * and expect std::invalid_argument where the request cannot be met.
 */
#include "PaletteQuantizer.h"

#include <algorithm>
#include <gtest/gtest.h>
#include <set>
#include <stdexcept>

namespace quorvel::skin {
namespace {

constexpr Rgb kMarkRed{255, 0, 0};
constexpr Rgb kMarkGreen{0, 255, 0};
constexpr std::array kMarks{kMarkRed, kMarkGreen};

// A smooth two-way gradient with more colours than any palette here, and two marks.
RgbImage GradientWithMarks() {
    RgbImage image(40, 12);
    for (int y = 0; y < image.height; ++y) {
        for (int x = 0; x < image.width; ++x) {
            // Red runs from 20 to 176, green from 10 to 76 and blue from 200 down to 122, so the
            // casts lose nothing. All 480 pixels differ, and none can equal a mark, whose blue is
            // 0.
            image.At(x, y) = {static_cast<std::uint8_t>(20 + 4 * x),
                              static_cast<std::uint8_t>(10 + 6 * y),
                              static_cast<std::uint8_t>(200 - 2 * x)};
        }
    }
    image.At(0, 0) = kMarkRed;
    image.At(39, 11) = kMarkGreen;
    image.At(20, 5) = kMarkGreen;
    return image;
}

class PaletteQuantizerTest : public ::testing::Test {
protected:
    // Members are initialised in the order of their declaration, so source_ must stay above
    // result_, which is made from it.
    const RgbImage source_ = GradientWithMarks();
    const IndexedImage result_ = QuantizeToPalette(source_, kMarks, 32);
};

TEST_F(PaletteQuantizerTest, EveryEntryIsDifferentAndUsed) {
    ASSERT_EQ(result_.palette.size(), 32u);
    EXPECT_EQ(std::set<Rgb>(result_.palette.begin(), result_.palette.end()).size(), 32u);
    EXPECT_EQ(std::set<std::uint8_t>(result_.cells.begin(), result_.cells.end()).size(), 32u);
}

TEST_F(PaletteQuantizerTest, ReservedColoursComeFirstAndOnlyTheirPixelsUseThem) {
    ASSERT_EQ(result_.palette.size(), 32u);
    EXPECT_EQ(result_.palette[0], kMarkRed);
    EXPECT_EQ(result_.palette[1], kMarkGreen);
    for (int y = 0; y < source_.height; ++y) {
        for (int x = 0; x < source_.width; ++x) {
            const bool marked = source_.At(x, y) == kMarkRed || source_.At(x, y) == kMarkGreen;
            // Tested both ways: a marked pixel must use entry 0 or 1, and a gradient pixel must
            // not borrow a reserved entry even where that would be the nearest.
            EXPECT_EQ(result_.At(x, y) < 2, marked) << x << "," << y;
            if (marked) {
                EXPECT_EQ(result_.ColourAt(x, y), source_.At(x, y));
            }
        }
    }
}

TEST_F(PaletteQuantizerTest, KeepsEachPixelCloseAndTheMeanUnchanged) {
    long sourceSum[3] = {0, 0, 0};
    long resultSum[3] = {0, 0, 0};
    for (int y = 0; y < source_.height; ++y) {
        for (int x = 0; x < source_.width; ++x) {
            const Rgb a = source_.At(x, y);
            const Rgb b = result_.ColourAt(x, y);
            EXPECT_LE(std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b), 40)
                << x << "," << y;
            sourceSum[0] += a.r;
            sourceSum[1] += a.g;
            sourceSum[2] += a.b;
            resultSum[0] += b.r;
            resultSum[1] += b.g;
            resultSum[2] += b.b;
        }
    }
    const double pixels = double(source_.width) * source_.height;
    for (int c = 0; c < 3; ++c) {
        EXPECT_NEAR(resultSum[c] / pixels, sourceSum[c] / pixels, 1.0) << "channel " << c;
    }
}

TEST(PaletteQuantizerErrors, ReservedColourMissingFromThePicture) {
    // The gradient's red starts at 20, so this colour is not in the picture and its reserved entry
    // could have no pixel.
    const std::array reserved{Rgb{1, 2, 3}};
    EXPECT_THROW(QuantizeToPalette(GradientWithMarks(), reserved, 16), std::invalid_argument);
}

TEST(PaletteQuantizerErrors, TooFewColoursToUseEveryEntry) {
    RgbImage image(4, 4, {9, 9, 9});
    image.At(0, 0) = kMarkRed;
    image.At(1, 0) = {1, 1, 1};
    const std::array reserved{kMarkRed};
    // The picture holds three colours, {9, 9, 9}, red and {1, 1, 1}, so a fourth entry would have
    // nothing to stand for, while three come out exactly.
    EXPECT_THROW(QuantizeToPalette(image, reserved, 4), std::invalid_argument);
    EXPECT_EQ(QuantizeToPalette(image, reserved, 3).palette.size(), 3u) << "exactly enough";
}

TEST(PaletteQuantizerErrors, PaletteLargerThanAnIndexByte) {
    // Cells are bytes and reach 256 entries. The gradient has more than 257 colours, so a lack of
    // colours cannot be what makes this throw.
    EXPECT_THROW(QuantizeToPalette(GradientWithMarks(), kMarks, 257), std::invalid_argument);
}

} // namespace
} // namespace quorvel::skin
