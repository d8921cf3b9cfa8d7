/*
 * Checks the program's icon pixel by pixel at its theme sizes and in its encoded forms. IconAtSize
 * supplies the picture throughout. The EverySize tests look at one size by itself: shape, colours,
 * clear corners and the fields drawn on it. The other tests hold the picture against a second
 * source: the decoded ICO file, the smaller icon it is enlarged from, the rectangles of the SVG,
 * and the theme files written by the build.
 */
#include "IconSizes.h"

#include "IconFile.h"
#include "IconPicture.h"
#include "IconSvg.h"
#include "PngFile.h"

#include <QImage>
#include <algorithm>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <regex>
#include <string>

namespace quorvel::skin {
namespace {

// An exact match on the colour, so a shade even one step off the palette counts as foreign.
bool IsPaletteColour(Rgb colour) {
    return std::find(kStandardPalette16.begin(), kStandardPalette16.end(), colour) !=
           kStandardPalette16.end();
}

Rgb Palette(int index) {
    return kStandardPalette16[std::size_t(index)];
}

class EverySize : public testing::TestWithParam<int> {};

TEST_P(EverySize, IsSquareOfItsSize) {
    const RgbaImage icon = IconAtSize(GetParam());
    EXPECT_EQ(icon.width, GetParam());
    EXPECT_EQ(icon.height, GetParam());
    EXPECT_EQ(icon.cells.size(), std::size_t(GetParam() * GetParam()));
}

// Hard pixels: each one is clear or an opaque colour of the skin's palette, never a blend.
TEST_P(EverySize, HasOnlyOpaquePaletteColoursOrClearPixels) {
    const RgbaImage icon = IconAtSize(GetParam());
    for (const Rgba& pixel : icon.cells) {
        // The colour stored under a clear pixel does not matter and is not checked.
        if (pixel.alpha == 0) {
            continue;
        }
        // ASSERT ends the test at the first bad pixel instead of reporting thousands.
        ASSERT_EQ(pixel.alpha, 255);
        ASSERT_TRUE(IsPaletteColour(pixel.colour));
    }
}

TEST_P(EverySize, LetsTheDesktopThroughAtTheCornersOnly) {
    const RgbaImage icon = IconAtSize(GetParam());
    const int last = GetParam() - 1;
    for (const auto& [x, y] : {std::pair{0, 0}, {last, 0}, {0, last}, {last, last}}) {
        EXPECT_EQ(icon.At(x, y).alpha, 0) << x << ", " << y;
    }
    // One whole column and one whole row stand for the rest of the picture. They reach the edges,
    // so an edge that is clear at its middle fails too: at size 16, column 8 and row 8 are read
    // from 0 to 15.
    const int middle = GetParam() / 2;
    for (int i = 0; i <= last; ++i) {
        EXPECT_EQ(icon.At(middle, i).alpha, 255) << "column " << middle << ", row " << i;
        EXPECT_EQ(icon.At(i, middle).alpha, 255) << "row " << middle << ", column " << i;
    }
}

// Down the middle column: the black title strip, then three fields (blue, with white figures)
// on the navy panel.
TEST_P(EverySize, ShowsTheTitleStripAndThreeFields) {
    const RgbaImage icon = IconAtSize(GetParam());
    const int x = GetParam() / 2;
    EXPECT_EQ(icon.At(x, 0).colour, Palette(0));
    int fields = 0;
    bool inField = false;
    for (int y = 0; y < GetParam(); ++y) {
        const Rgb colour = icon.At(x, y).colour;
        // White counts as field, so a figure crossing the column does not split its field in two.
        const bool field = colour == Palette(12) || colour == Palette(15);
        // Counts entries into a field, not rows: navy, blue, white, blue, navy adds one.
        fields += field && !inField ? 1 : 0;
        inField = field;
    }
    EXPECT_EQ(fields, 3);
}

INSTANTIATE_TEST_SUITE_P(Theme, EverySize, testing::ValuesIn(kThemeIconSizes),
                         [](const auto& info) { return std::to_string(info.param); });

// Read back from the program's icon file, as Qt hands it to the window system.
TEST(IconSizes, ThirtyTwoIsTheProgramIconItself) {
    const auto file = EncodeIconFile(DrawIcon(kIconSize));
    // RGBA8888 lays out red, green, blue and alpha as four bytes in this order on every machine,
    // which the pointer reads below rely on.
    const QImage icon = QImage::fromData(file.data(), int(file.size()), "ICO")
                            .convertToFormat(QImage::Format_RGBA8888);
    // Also stops here when decoding failed, since a null image has size 0 by 0; the scan lines
    // must not be read then.
    ASSERT_EQ(icon.size(), QSize(kIconSize, kIconSize));
    const RgbaImage image = IconAtSize(32);
    for (int y = 0; y < kIconSize; ++y) {
        for (int x = 0; x < kIconSize; ++x) {
            const uchar* p = icon.constScanLine(y) + 4 * x;
            // Under a clear pixel only alpha is compared, so the two may hold different colours
            // there.
            if (p[3] == 0) {
                EXPECT_EQ(image.At(x, y).alpha, 0) << x << ", " << y;
            } else {
                EXPECT_EQ(image.At(x, y), (Rgba{{p[0], p[1], p[2]}, p[3]})) << x << ", " << y;
            }
        }
    }
}

// The size must be a whole multiple of the source, as the test divides one by the other. The name
// becomes part of the test's name, so it may hold only letters, digits and underscores.
struct ScaledCase {
    const char* name;
    int size;
    int source;
};

class ScaledSize : public testing::TestWithParam<ScaledCase> {};

const ScaledCase kScaledCases[] = {
    {"FortyEightFromTwentyFour", 48, 24},
    {"SixtyFourFromThirtyTwo", 64, 32},
    {"OneTwentyEightFromThirtyTwo", 128, 32},
};

TEST_P(ScaledSize, IsItsSourceInWholePixelBlocks) {
    const RgbaImage scaled = IconAtSize(GetParam().size);
    const RgbaImage source = IconAtSize(GetParam().source);
    const int factor = GetParam().size / GetParam().source;
    for (int y = 0; y < scaled.height; ++y) {
        for (int x = 0; x < scaled.width; ++x) {
            // Integer division maps each block to one source pixel: with factor 4, pixel (5, 9) of
            // the 128 icon must equal (1, 2) of the 32 icon.
            ASSERT_EQ(scaled.At(x, y), source.At(x / factor, y / factor)) << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Theme, ScaledSize, testing::ValuesIn(kScaledCases),
                         [](const auto& info) { return info.param.name; });

TEST(IconSizes, RefusesSizesOutsideTheTheme) {
    // Besides zero and a negative size, these lie between and above the theme's own sizes, so
    // rounding to a neighbour would fail.
    for (const int size : {0, -16, 20, 96, 256}) {
        EXPECT_THROW(IconAtSize(size), std::invalid_argument) << size;
    }
    // IconAtSize accepts these three, but only by enlarging a smaller icon; DrawIcon itself has to
    // refuse them.
    for (const int size : {48, 64, 128}) {
        EXPECT_THROW(DrawIcon(size), std::invalid_argument) << "scaled, not drawn: " << size;
    }
    EXPECT_THROW(ScaleByWhole(IconAtSize(16), 0), std::invalid_argument);
}

// Paints the SVG's rectangles onto a clear canvas of its size.
RgbaImage PaintSvg(const std::string& svg) {
    // Expects height right after width, as the generator writes them; with another order nothing
    // matches and the caller stops at its width check.
    const std::regex size(R"re(<svg [^>]*width="(\d+)" height="(\d+)")re");
    std::smatch match;
    if (!std::regex_search(svg, match, size)) {
        return {};
    }
    RgbaImage image(std::stoi(match[1]), std::stoi(match[2]));
    // Matches only rectangles one row high with a lower-case colour. Any other is passed over, and
    // its pixels then stay as the canvas had them.
    const std::regex rect(
        R"re(<rect x="(\d+)" y="(\d+)" width="(\d+)" height="1" fill="#([0-9a-f]{6})"/>)re");
    for (auto it = std::sregex_iterator(svg.begin(), svg.end(), rect); it != std::sregex_iterator();
         ++it) {
        const int x = std::stoi((*it)[1]);
        const int y = std::stoi((*it)[2]);
        const unsigned long rgb = std::stoul((*it)[4], nullptr, 16);
        // Each cast keeps the lowest byte: 12ab34 splits into 0x12, 0xAB and 0x34.
        const Rgba colour{{std::uint8_t(rgb >> 16), std::uint8_t(rgb >> 8), std::uint8_t(rgb)}};
        for (int i = 0; i < std::stoi((*it)[3]); ++i) {
            image.At(x + i, y) = colour;
        }
    }
    return image;
}

TEST(IconSvg, PaintsExactlyThePixelsOfTheIcon) {
    const RgbaImage icon = IconAtSize(32);
    const RgbaImage painted = PaintSvg(EncodeIconSvg(icon));
    ASSERT_EQ(painted.width, 32);
    ASSERT_EQ(painted.height, 32);
    for (int y = 0; y < 32; ++y) {
        for (int x = 0; x < 32; ++x) {
            const Rgba expected = icon.At(x, y).alpha == 0 ? Rgba{} : icon.At(x, y);
            EXPECT_EQ(painted.At(x, y).alpha, expected.alpha) << x << ", " << y;
            if (expected.alpha != 0) {
                EXPECT_EQ(painted.At(x, y).colour, expected.colour) << x << ", " << y;
            }
        }
    }
}

// A file that cannot be opened gives an empty vector, not an error, so a missing icon shows up as
// a difference in the comparison.
std::vector<std::uint8_t> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(IconTheme, BuiltFilesAreTheGeneratorsOutput) {
    const std::string theme = QUORVEL_TEST_ICON_THEME_DIR;
    for (const int size : kThemeIconSizes) {
        // Size 32 is looked up in the folder 32x32.
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        EXPECT_EQ(ReadFile(theme + "/" + folder + "/apps/org.quorvel.Quorvel.png"),
                  EncodePngFile(IconAtSize(size)))
            << size;
    }
    // The scalable icon is made from the 32 pixel picture. Its text is copied into bytes only to
    // compare it with what ReadFile returns.
    const auto svg = EncodeIconSvg(IconAtSize(32));
    EXPECT_EQ(ReadFile(theme + "/scalable/apps/org.quorvel.Quorvel.svg"),
              std::vector<std::uint8_t>(svg.begin(), svg.end()));
}

} // namespace
} // namespace quorvel::skin
