/*
 * Checks the finished skin picture pixel by pixel, as it reads back from its own bitmap file. The
 * fixture makes the picture, encodes it and decodes it once per test suite, and the tests share
 * that decoded copy without changing it. Exact colours are asked of the drawn parts (separator,
 * frame, arrow, bars), while the cloudy grounds are held to ranges, to limits on the step between
 * neighbours and to mean colours per region. PixelsWhere and ExpectAll do the scanning, over
 * rectangles whose right and bottom edges belong to them.
 */
#include "SkinPicture.h"

#include "BitmapFile.h"
#include "BitmapReader.h"

#include <algorithm>
#include <array>
#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <tuple>

namespace quorvel::skin {
namespace {

using readback::Colour;
using readback::DecodedBitmap;

struct Rect {
    int left, top, right, bottom; // inclusive

    // Both edges count, so {4, 2, 89, 12} is 86 pixels wide and 11 high, and loops over a Rect
    // must run with <=.
    bool Contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
};

constexpr Colour kBlack{0, 0, 0};
constexpr Colour kRed{255, 0, 0};
constexpr Colour kYellow{255, 246, 0};
constexpr Colour kBarGrey{129, 126, 148};
constexpr Colour kShadow{20, 14, 51};
constexpr Colour kLavender{169, 158, 251};

constexpr Rect kTitleStrip{0, 0, 228, 16};
constexpr Rect kLetteringBox{4, 2, 89, 12};
constexpr Rect kCloseBox{224, 4, 227, 11};
constexpr Rect kGlyphShadowArea{212, 3, 223, 16};
// Covers the minimize and the close glyph together with the shadow, so the ground tests can leave
// all of them out with one check.
constexpr Rect kGlyphArea{212, 3, 227, 16};

bool IsLight(const Colour& c) {
    // Blue is left out on purpose: the indigo ground has much more blue than red or green and must
    // not pass as light. White, yellow and the bar grey pass; pure red fails on its green of 0.
    return c.r >= 100 && c.g >= 100;
}

// The strip's means are of its bare ground: away from the glyphs, and not in the lettering,
// whose blends are all lighter than the ground gets.
bool IsTitleGround(int x, int y, const Colour& c) {
    // The limit of 80 equals the highest red that TitleGroundIsCloudyDarkIndigo allows, so outside
    // the lettering box it drops no ground pixel that passes that test.
    return !kGlyphArea.Contains(x, y) && c.r <= 80;
}

class SkinPictureTest : public ::testing::Test {
protected:
    // Runs once per suite, not per test. SkinRegionMeanTest inherits it and so gets a picture of
    // its own, after the suite before it has deleted the last one.
    static void SetUpTestSuite() {
        // Going through the encoder and back means the tests see what the file's bytes say,
        // palette and indices included, not what the drawing code held in memory.
        picture_ = new DecodedBitmap(EncodeBitmapFile(MakeSkinPicture()));
    }
    static void TearDownTestSuite() {
        delete picture_;
        picture_ = nullptr;
    }

    // Valid between SetUpTestSuite and TearDownTestSuite; outside them the pointer is null.
    static const DecodedBitmap& Picture() { return *picture_; }

    // Collects matches row by row as (x, y) pairs, so a test can check how many there are as well
    // as where they lie. An empty list means that no pixel in the area matched.
    static std::vector<std::pair<int, int>> PixelsWhere(const Rect& area,
                                                        const std::function<bool(Colour)>& test) {
        std::vector<std::pair<int, int>> found;
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                if (test(Picture().At(x, y))) {
                    found.emplace_back(x, y);
                }
            }
        }
        return found;
    }

    static void ExpectAll(const Rect& area, Colour colour) {
        for (int y = area.top; y <= area.bottom; ++y) {
            for (int x = area.left; x <= area.right; ++x) {
                const Colour c = Picture().At(x, y);
                EXPECT_EQ(c, colour)
                    << "at " << x << "," << y << ": " << c.r << "," << c.g << "," << c.b;
            }
        }
    }

private:
    static inline DecodedBitmap* picture_ = nullptr;
};

TEST_F(SkinPictureTest, HasTheSkinSize) {
    EXPECT_EQ(Picture().Width(), 229);
    EXPECT_EQ(Picture().Height(), 95);
}

TEST_F(SkinPictureTest, PaletteHas256DifferentColoursAllUsed) {
    // Tuples bring the ordering that std::set needs. Two palette entries with the same colour
    // would fall together and leave fewer than 256.
    std::set<std::tuple<int, int, int>> colours;
    for (const auto& c : Picture().Palette()) {
        colours.emplace(c.r, c.g, c.b);
    }
    EXPECT_EQ(colours.size(), 256u);

    // Different entries are not enough: each index must also occur in some pixel, so indices are
    // gathered from the whole picture.
    std::set<int> used;
    for (int y = 0; y < Picture().Height(); ++y) {
        for (int x = 0; x < Picture().Width(); ++x) {
            used.insert(Picture().IndexAt(x, y));
        }
    }
    EXPECT_EQ(used.size(), 256u);
}

TEST_F(SkinPictureTest, SeparatorRowsArePureBlack) {
    ExpectAll({0, 17, 228, 18}, kBlack);
    EXPECT_TRUE(PixelsWhere({0, 16, 228, 16}, [](Colour c) { return c == kBlack; }).empty())
        << "the strip's ground ends at row 16";
}

TEST_F(SkinPictureTest, PanelFrameIsLavender) {
    ExpectAll({0, 19, 228, 19}, kLavender);
    ExpectAll({0, 94, 228, 94}, kLavender);
    ExpectAll({0, 19, 0, 94}, kLavender);
    ExpectAll({228, 19, 228, 94}, kLavender);
    // With the interior free of the frame's colour, the frame is exactly one pixel thick on every
    // side.
    EXPECT_TRUE(PixelsWhere({1, 20, 227, 93}, [](Colour c) { return c == kLavender; }).empty());
}

TEST_F(SkinPictureTest, MinimizeGlyphIsADownArrowOverTwoBars) {
    ExpectAll({216, 5, 216, 10}, kRed);
    ExpectAll({215, 9, 217, 9}, kRed);
    ExpectAll({214, 11, 218, 11}, kYellow);
    ExpectAll({214, 12, 218, 12}, kBarGrey);
    // Nothing else in the picture is red: the arrow has its shape and no more.
    const auto red = PixelsWhere({0, 0, 228, 94}, [](Colour c) { return c == kRed; });
    // The shaft in column 216, rows 5 to 10, gives 6 pixels and the head in row 9 gives 3. They
    // share the pixel at 216,9, so 6 + 3 - 1 = 8.
    EXPECT_EQ(red.size(), 8u);
}

TEST_F(SkinPictureTest, GlyphShadowRunsBesideAndUnderTheArrow) {
    const auto shadow = PixelsWhere(kTitleStrip, [](Colour c) { return c == kShadow; });
    ASSERT_FALSE(shadow.empty());
    bool besideArrow = false;
    bool underBar = false;
    for (const auto& [x, y] : shadow) {
        EXPECT_TRUE(kGlyphShadowArea.Contains(x, y)) << x << "," << y;
        // The bars span columns 214 to 218 and rows 11 and 12. A shadow pixel from column 219 on
        // and no lower than row 10 is therefore right of the arrow, and one from row 13 down, in
        // column 218 or before, is under the bars.
        besideArrow = besideArrow || (x >= 219 && y <= 10);
        underBar = underBar || (x <= 218 && y >= 13);
    }
    EXPECT_TRUE(besideArrow);
    EXPECT_TRUE(underBar);
}

TEST_F(SkinPictureTest, TitleLetteringFillsItsBoxAndNothingElseIsLight) {
    // Ends at column 209, short of the glyph area that starts at 212, because the yellow and grey
    // bars are light as well.
    const auto light = PixelsWhere({0, 0, 209, 16}, IsLight);
    ASSERT_GE(light.size(), 250u);
    // Starts inside out, with left and top at their largest and right and bottom at 0, so the
    // first light pixel sets all four sides.
    Rect bounds{228, 16, 0, 0};
    for (const auto& [x, y] : light) {
        EXPECT_TRUE(kLetteringBox.Contains(x, y)) << x << "," << y;
        bounds = {std::min(bounds.left, x), std::min(bounds.top, y), std::max(bounds.right, x),
                  std::max(bounds.bottom, y)};
    }
    EXPECT_EQ(bounds.left, 4);
    EXPECT_EQ(bounds.right, 89);
    EXPECT_EQ(bounds.top, 2);
    EXPECT_EQ(bounds.bottom, 12);
}

TEST_F(SkinPictureTest, LetteringIsLightGreyWithWhiteCores) {
    const auto isWhite = [](Colour c) { return c == Colour{255, 255, 255}; };
    const auto white = PixelsWhere(kLetteringBox, isWhite);
    const auto grey = PixelsWhere(kLetteringBox, [](Colour c) {
        // Allows 8 either way per channel, so red may be 192 to 208. White, at 255, falls outside,
        // and no pixel is counted in both lists.
        return std::abs(c.r - 200) <= 8 && std::abs(c.g - 199) <= 8 && std::abs(c.b - 207) <= 8;
    });
    EXPECT_GE(white.size(), 100u);
    EXPECT_GE(grey.size(), 60u);
}

TEST_F(SkinPictureTest, LowerCaseLettersStandSevenRowsTall) {
    // "uorve" lie between the capital Q and the tall l; none of them reaches above row 6.
    const auto high = PixelsWhere({15, 2, 58, 5}, IsLight);
    // The lettering's last row is 12, so seven rows reach up to 12 - 7 + 1 = 6. Rows 2 to 5 belong
    // to the tall letters alone and must be free of light pixels in these columns.
    const auto body = PixelsWhere({15, 6, 58, 12}, IsLight);
    EXPECT_TRUE(high.empty());
    EXPECT_GE(body.size(), 80u);
}

TEST_F(SkinPictureTest, CloseGlyphLiesInItsBox) {
    // Starts at column 219 because the light bars of the minimize glyph end at 218.
    const auto light = PixelsWhere({219, 0, 228, 16}, IsLight);
    EXPECT_GE(light.size(), 10u);
    for (const auto& [x, y] : light) {
        EXPECT_TRUE(kCloseBox.Contains(x, y)) << x << "," << y;
    }
}

TEST_F(SkinPictureTest, TitleGroundIsCloudyDarkIndigo) {
    int minRed = 255;
    int maxRed = 0;
    for (int y = 0; y <= 16; ++y) {
        for (int x = 0; x <= 228; ++x) {
            // Skips the whole lettering box, not just its light pixels, since blends at the
            // letters' edges would spoil the range of the ground.
            if (kLetteringBox.Contains(x, y) || kGlyphArea.Contains(x, y)) {
                continue;
            }
            const Colour c = Picture().At(x, y);
            EXPECT_GT(c.b, c.r) << x << "," << y;
            minRed = std::min(minRed, c.r);
            maxRed = std::max(maxRed, c.r);
        }
    }
    EXPECT_GE(minRed, 10);
    EXPECT_LE(maxRed, 80);
    // Without this check a single flat colour between 10 and 80 would satisfy both limits above.
    EXPECT_GE(maxRed - minRed, 35) << "the ground should vary, not be a flat fill";
}

TEST_F(SkinPictureTest, PanelIsASoftBlueVioletCloud) {
    int minRed = 255;
    int maxRed = 0;
    int largestStep = 0;
    for (int y = 20; y <= 93; ++y) {
        for (int x = 1; x <= 227; ++x) {
            const Colour c = Picture().At(x, y);
            EXPECT_GT(c.b, c.r) << x << "," << y;
            EXPECT_GE(c.b, c.g) << x << "," << y;
            minRed = std::min(minRed, c.r);
            maxRed = std::max(maxRed, c.r);
            // The first column and the first row have the lavender frame as their neighbour, and
            // that jump is meant to be sharp. Comparing with the pixel to the left and the one
            // above covers each neighbouring pair of the interior once.
            if (x > 1) {
                largestStep = std::max(largestStep, std::abs(c.b - Picture().At(x - 1, y).b));
            }
            if (y > 20) {
                largestStep = std::max(largestStep, std::abs(c.b - Picture().At(x, y - 1).b));
            }
        }
    }
    EXPECT_LE(minRed, 8) << "near-black navy in the darkest parts";
    EXPECT_GE(maxRed, 150) << "light periwinkle in the brightest";
    EXPECT_LE(largestStep, 24) << "a blurred texture has no hard edges";
}

// One row of the table below: a rectangle, and the colour its pixels should average to.
struct RegionMean {
    const char* name;
    Rect area;
    Colour expected;
    bool groundOnly; // the title strip's bare ground only
};

// GoogleTest finds this by argument lookup and prints the name in its messages, where it would
// otherwise dump the bytes of the struct.
void PrintTo(const RegionMean& region, std::ostream* os) {
    *os << region.name;
}

std::string RegionName(const ::testing::TestParamInfo<RegionMean>& info) {
    return info.param.name;
}

// Takes the parameter through WithParamInterface, because the fixture already derives from
// testing::Test; TestWithParam would bring in a second one.
class SkinRegionMeanTest : public SkinPictureTest,
                           public ::testing::WithParamInterface<RegionMean> {};

TEST_P(SkinRegionMeanTest, MeanIsCloseToTheTarget) {
    const RegionMean& region = GetParam();
    long sum[3] = {0, 0, 0};
    long count = 0;
    for (int y = region.area.top; y <= region.area.bottom; ++y) {
        for (int x = region.area.left; x <= region.area.right; ++x) {
            const Colour c = Picture().At(x, y);
            // The pixel's own colour decides whether it counts, so lettering and glyphs are left
            // out without a mask, and count can be smaller than the rectangle.
            if (region.groundOnly && !IsTitleGround(x, y, c)) {
                continue;
            }
            sum[0] += c.r;
            sum[1] += c.g;
            sum[2] += c.b;
            ++count;
        }
    }
    // Must stop the test here: the means below divide by count, which is 0 if no pixel passed the
    // filter.
    ASSERT_GT(count, 0);
    // Applies to each channel by itself. TitleColumn1 expects a red of 47, so a mean from 41 to 53
    // passes.
    constexpr double kTolerance = 6.0;
    EXPECT_NEAR(double(sum[0]) / count, region.expected.r, kTolerance);
    EXPECT_NEAR(double(sum[1]) / count, region.expected.g, kTolerance);
    EXPECT_NEAR(double(sum[2]) / count, region.expected.b, kTolerance);
}

// The title's six columns are 38 pixels wide, the last one 39, which adds up to 229. The panel's
// are 38 with a last one of 37, for the 227 inside the frame, and its bands of 25, 24 and 25 rows
// fill rows 20 to 93. The small means keep the clouds in their places, which the whole-area means
// alone would not.
const RegionMean kRegionMeans[] = {
    // Title strip, six columns and the whole.
    {"TitleColumn1", {0, 0, 37, 16}, {47, 41, 92}, true},
    {"TitleColumn2", {38, 0, 75, 16}, {22, 18, 54}, true},
    {"TitleColumn3", {76, 0, 113, 16}, {48, 42, 94}, true},
    {"TitleColumn4", {114, 0, 151, 16}, {63, 56, 117}, true},
    {"TitleColumn5", {152, 0, 189, 16}, {51, 45, 99}, true},
    {"TitleColumn6", {190, 0, 228, 16}, {31, 26, 69}, true},
    {"TitleStrip", {0, 0, 228, 16}, {39, 34, 81}, true},
    // Panel interior, grid of six columns by three bands.
    {"PanelTop1", {1, 20, 38, 44}, {80, 70, 161}, false},
    {"PanelTop2", {39, 20, 76, 44}, {66, 57, 140}, false},
    {"PanelTop3", {77, 20, 114, 44}, {80, 69, 161}, false},
    {"PanelTop4", {115, 20, 152, 44}, {90, 79, 176}, false},
    {"PanelTop5", {153, 20, 190, 44}, {67, 58, 141}, false},
    {"PanelTop6", {191, 20, 227, 44}, {35, 28, 93}, false},
    {"PanelMiddle1", {1, 45, 38, 68}, {60, 51, 131}, false},
    {"PanelMiddle2", {39, 45, 76, 68}, {112, 99, 207}, false},
    {"PanelMiddle3", {77, 45, 114, 68}, {121, 108, 219}, false},
    {"PanelMiddle4", {115, 45, 152, 68}, {49, 40, 114}, false},
    {"PanelMiddle5", {153, 45, 190, 68}, {48, 40, 113}, false},
    {"PanelMiddle6", {191, 45, 227, 68}, {56, 47, 124}, false},
    {"PanelBottom1", {1, 69, 38, 93}, {57, 49, 126}, false},
    {"PanelBottom2", {39, 69, 76, 93}, {100, 88, 190}, false},
    {"PanelBottom3", {77, 69, 114, 93}, {128, 114, 227}, false},
    {"PanelBottom4", {115, 69, 152, 93}, {77, 67, 156}, false},
    {"PanelBottom5", {153, 69, 190, 93}, {18, 13, 68}, false},
    {"PanelBottom6", {191, 69, 227, 93}, {33, 26, 90}, false},
    {"PanelInterior", {1, 20, 227, 93}, {71, 61, 147}, false},
    // Its brightest patch and darkest parts.
    {"BrightPatch", {80, 55, 110, 80}, {140, 125, 241}, false},
    {"DarkLowerRight", {160, 80, 190, 93}, {14, 8, 60}, false},
    {"DarkLeftEdge", {1, 60, 10, 75}, {11, 6, 56}, false},
};

INSTANTIATE_TEST_SUITE_P(Skin, SkinRegionMeanTest, ::testing::ValuesIn(kRegionMeans), RegionName);

} // namespace
} // namespace quorvel::skin
