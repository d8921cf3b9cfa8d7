/*
 * Checks how a label fits its box to its caption and how it paints its text over a picture. The
 * edge tests apply alignment, bounds and caption in different orders and expect the same box each
 * time: right-justified captions keep the right edge, the others the left. The paint tests lay a
 * label over a checkered picture, grab the surface as an image and compare its pixels with the
 * checker formula, the fill or the font colour. Text sizes given in exact pixels hold for one
 * font, so those tests are skipped on Windows.
 */
#include "TLabel.h"

#include "ControlsTestBitmap.h"
#include "Graphics.h"
#include "NamedRow.h"
#include "PlatformSkips.h"
#include "TImage.h"

#include <QImage>
#include <QWidget>
#include <gtest/gtest.h>

using namespace controls_test;

namespace {

// Only the colour is set; the sizes expected below rest on TFont's defaults for the rest.
TFont LayoutFont(TColor colour) {
    TFont font;
    font.Color = colour;
    return font;
}

// --- AutoSize ---

TEST(TLabelSizeTest, TheLayoutFontGivesATextHeightOf13) {
    if (quorvel::test::kOnWindows) {
        GTEST_SKIP() << quorvel::test::kOffscreenFontsOnWindows;
    }
    QWidget surface;
    for (const std::string caption : {"Dec", "Hex", "Bin", "$", "%"}) {
        TLabel label(&surface);
        label.SetFont(LayoutFont(clAqua));
        label.SetCaption(caption);
        EXPECT_EQ(label.Height(), 13) << caption;
        EXPECT_GT(label.Width(), 0) << caption;
        // The key becomes an attribute name in the XML report, where "$" and "%" are not allowed,
        // so those two are spelled out.
        RecordProperty(caption == "$"   ? "Dollar"
                       : caption == "%" ? "Percent"
                                        : caption,
                       std::to_string(label.Width()) + "x" + std::to_string(label.Height()));
    }
}

struct EdgeCase : quorvel::test::NamedRow {
    TAlignment alignment;
    QRect stored;
    std::string caption;
    int keptLeft;  // -1 when the right edge is the kept one
    // For the "$" row the stored box starts at 10 and is 18 wide, which gives 28.
    int keptRight; // exclusive, -1 when the left edge is the kept one
    // In the layout font, DejaVu Sans at 11 pixels: the caption, and the caption three times.
    int width;
    // Listed separately because it need not be three times width: "Dec" measures 21, but its
    // triple measures 64, not 63.
    int widthOfThree;
};

class TLabelEdgeTest : public testing::TestWithParam<EdgeCase> {
protected:
    void SetUp() override {
        // A skip in SetUp also keeps the test body from running.
        if (quorvel::test::kOnWindows) {
            GTEST_SKIP() << quorvel::test::kOffscreenFontsOnWindows;
        }
    }

    // Exactly one of keptLeft and keptRight is set in each row, and the sign of keptLeft picks the
    // check. For "$" the width is 7 and the kept right edge 28, so the label must have moved to
    // left 21.
    void ExpectKeptEdge(const TLabel& label, int width) const {
        const EdgeCase& row = GetParam();
        EXPECT_EQ(label.Width(), width);
        EXPECT_EQ(label.Height(), 13);
        EXPECT_EQ(label.Top(), row.stored.top());
        if (row.keptLeft >= 0) {
            EXPECT_EQ(label.Left(), row.keptLeft);
        } else {
            EXPECT_EQ(label.Left() + label.Width(), row.keptRight);
        }
    }

    QWidget surface_;
};

TEST_P(TLabelEdgeTest, StoredBoxThenCaption) {
    const EdgeCase& row = GetParam();
    TLabel label(&surface_);
    label.SetAlignment(row.alignment);
    label.SetBounds(row.stored.x(), row.stored.y(), row.stored.width(), row.stored.height());
    label.SetCaption(row.caption);
    ExpectKeptEdge(label, row.width);
}

// Here the label has already measured its caption when the stored box arrives. The box must supply
// only the position and the kept edge, not its width: "%" gets a box from 10 to 30 but ends up 10
// wide, from 20 to 30.
TEST_P(TLabelEdgeTest, CaptionThenStoredBox) {
    const EdgeCase& row = GetParam();
    TLabel label(&surface_);
    label.SetCaption(row.caption);
    label.SetAlignment(row.alignment);
    label.SetBounds(row.stored.x(), row.stored.y(), row.stored.width(), row.stored.height());
    ExpectKeptEdge(label, row.width);
}

// Growth has to run away from the kept edge. The tripled "%" is 31 wide and still ends at 30, so
// its left edge goes to -1, outside the surface.
TEST_P(TLabelEdgeTest, LongerCaptionGrowsFromTheKeptEdge) {
    const EdgeCase& row = GetParam();
    TLabel label(&surface_);
    label.SetAlignment(row.alignment);
    label.SetBounds(row.stored.x(), row.stored.y(), row.stored.width(), row.stored.height());
    label.SetCaption(row.caption);
    label.SetCaption(row.caption + row.caption + row.caption);
    ExpectKeptEdge(label, row.widthOfThree);
}

TEST_P(TLabelEdgeTest, AutoSizeSwitchedOnLateMeasuresThen) {
    const EdgeCase& row = GetParam();
    TLabel label(&surface_);
    label.SetAutoSize(false);
    label.SetAlignment(row.alignment);
    label.SetBounds(row.stored.x(), row.stored.y(), row.stored.width(), row.stored.height());
    label.SetCaption(row.caption);
    // With AutoSize off the stored width stands, which proves that the resize checked below comes
    // from switching it on.
    EXPECT_EQ(label.Width(), row.stored.width());
    label.SetAutoSize(true);
    ExpectKeptEdge(label, row.width);
}

// Boxes wider than the DejaVu text, so that a wrongly kept edge shows.
const EdgeCase kEdgeCases[] = {
    {"CaptionKeepsLeft", TAlignment::taLeftJustify, {182, 26, 40, 13}, "Dec", 182, -1, 21, 64},
    {"CentredKeepsLeft", TAlignment::taCenter, {182, 52, 40, 13}, "Hex", 182, -1, 21, 64},
    {"DollarKeepsRight", TAlignment::taRightJustify, {10, 52, 18, 13}, "$", -1, 28, 7, 21},
    {"PercentKeepsRight", TAlignment::taRightJustify, {10, 76, 20, 13}, "%", -1, 30, 10, 31},
};

// Four tests over four rows make 16 cases.
INSTANTIATE_TEST_SUITE_P(Alignments, TLabelEdgeTest, testing::ValuesIn(kEdgeCases),
                         quorvel::test::RowName());

// Compares sizes only by lower bounds, so it does not depend on one font's exact metrics and needs
// no skip.
TEST(TLabelSizeTest, ALargerFontMakesALargerBox) {
    QWidget surface;
    TLabel label(&surface);
    label.SetCaption("Hex");
    const int smallWidth = label.Width();
    TFont large;
    large.Height = -22;
    label.SetFont(large);
    EXPECT_GT(label.Width(), smallWidth);
    EXPECT_GT(label.Height(), 20);
}

// Runs the setters that would refit an autosized box, with a longer caption, an empty one, a large
// font and another alignment.
TEST(TLabelSizeTest, WithoutAutoSizeTheBoxStays) {
    QWidget surface;
    TLabel label(&surface);
    label.SetAutoSize(false);
    label.SetBounds(210, 2, 13, 13);
    label.SetCaption("A longer caption");
    label.SetCaption("");
    label.SetFont(TFont{"MS Sans Serif", -30, clWhite});
    label.SetAlignment(TAlignment::taRightJustify);
    EXPECT_EQ(QRect(label.Left(), label.Top(), label.Width(), label.Height()),
              QRect(210, 2, 13, 13));
}

// --- Painting ---

constexpr QRgb kEven = qRgb(0, 0, 128);
// Neither checker colour is a font colour of the glyph cases, so a pixel can be told apart as
// picture or text.
constexpr QRgb kOdd = qRgb(128, 0, 0);

struct GlyphCase : quorvel::test::NamedRow {
    std::string caption;
    TColor colour;
};

// The window's captions and prefixes in their layout colours.
const GlyphCase kGlyphCases[] = {
    {"Dec", "Dec", clAqua},   {"Hex", "Hex", clAqua},    {"Bin", "Bin", clAqua},
    {"Dollar", "$", clWhite}, {"Percent", "%", clWhite},
};

// A transparent or opaque label over a checkered picture, on a surface of its own.
class TLabelPaintTest : public testing::TestWithParam<GlyphCase> {
protected:
    TLabelPaintTest() {
        surface_.resize(60, 30);
        picture_.SetAutoSize(true);
        TBitmap bitmap;
        bitmap.LoadFromStoredRecord(StoredRecord(BitmapFile(CheckerPicture(60, 30, kEven, kOdd))));
        picture_.SetPicture(std::move(bitmap));
        label_.SetFont(LayoutFont(GetParam().colour));
        // Only the position counts here: AutoSize is still on, and the caption set next gives the
        // box its size.
        label_.SetBounds(10, 8, 0, 0);
        label_.SetCaption(GetParam().caption);
    }

    // The formula of CheckerPicture, which holds for surface coordinates because the picture lies
    // at the surface's origin. At 10,8 the sum is 18, so kEven is expected; one pixel to the left
    // it is kOdd.
    QRgb Below(int x, int y) const { return (x + y) % 2 == 0 ? kEven : kOdd; }
    // Both rgb() and qRgb give full alpha, so the results compare directly with the pixels of the
    // grabbed image.
    QRgb Text() const { return ToQColor(GetParam().colour).rgb(); }

    // The order of these members matters: the surface must outlive its children, and the label,
    // created after the picture, is stacked above it.
    QWidget surface_;
    TImage picture_{&surface_};
    TLabel label_{&surface_};
};

// Smoothed text mixes the font colour into what lies below, so that no pixel has the colour
// itself; the layout's faces are drawn unsmoothed.
TEST_P(TLabelPaintTest, TransparentTextIsNotAntiAliased) {
    label_.SetTransparent(true);
    const QImage shot = surface_.grab().toImage();
    int untouched = 0;
    int glyph = 0;
    for (int y = label_.Top(); y < label_.Top() + label_.Height(); ++y) {
        for (int x = label_.Left(); x < label_.Left() + label_.Width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            EXPECT_TRUE(pixel == Below(x, y) || pixel == Text())
                << "at " << x << "," << y << ": " << std::hex << pixel;
            untouched += pixel == Below(x, y);
            glyph += pixel == Text();
        }
    }
    // The row above the capitals shows the picture unchanged.
    for (int x = label_.Left(); x < label_.Left() + label_.Width(); ++x) {
        EXPECT_EQ(shot.pixel(x, label_.Top()), Below(x, label_.Top())) << "at " << x;
    }
    // More than half the box must still show the picture, so a label that fills its background
    // fails.
    EXPECT_GT(untouched, label_.Width() * label_.Height() / 2);
    // Without a minimum of text pixels, a label that drew nothing would pass.
    EXPECT_GE(glyph, 10);
}

TEST_P(TLabelPaintTest, OpaqueFillsItsColourBehindUnsmoothedText) {
    constexpr TColor kFill = 0x00FF00; // green, BBGGRR
    // Green is the middle byte in both BBGGRR and RGB, so the two constants name the same colour.
    const QRgb fill = qRgb(0, 255, 0);
    label_.SetTransparent(false);
    label_.SetColor(kFill);
    const QImage shot = surface_.grab().toImage();
    for (int x = label_.Left(); x < label_.Left() + label_.Width(); ++x) {
        EXPECT_EQ(shot.pixel(x, label_.Top()), fill) << "at " << x;
    }
    int glyph = 0;
    for (int y = label_.Top(); y < label_.Top() + label_.Height(); ++y) {
        for (int x = label_.Left(); x < label_.Left() + label_.Width(); ++x) {
            const QRgb pixel = shot.pixel(x, y);
            EXPECT_TRUE(pixel == fill || pixel == Text()) << "at " << x << "," << y;
            glyph += pixel == Text();
        }
    }
    EXPECT_GE(glyph, 10);
    // Outside its box the picture shows.
    EXPECT_EQ(shot.pixel(label_.Left() - 1, label_.Top()), Below(label_.Left() - 1, label_.Top()));
}

TEST_P(TLabelPaintTest, EmptyCaptionWithoutAutoSizeDrawsNothing) {
    // Switched off before the bounds are set, so that the 13 by 13 box stays when the caption is
    // emptied and there is an area to check.
    label_.SetAutoSize(false);
    label_.SetTransparent(true);
    label_.SetBounds(10, 8, 13, 13);
    label_.SetCaption("");
    const QImage shot = surface_.grab().toImage();
    for (int y = 8; y < 8 + 13; ++y) {
        for (int x = 10; x < 10 + 13; ++x) {
            EXPECT_EQ(shot.pixel(x, y), Below(x, y)) << "at " << x << "," << y;
        }
    }
}

// Three tests over five captions make 15 cases, each with a surface, picture and label of its own.
INSTANTIATE_TEST_SUITE_P(Layout, TLabelPaintTest, testing::ValuesIn(kGlyphCases),
                         quorvel::test::RowName());

} // namespace
