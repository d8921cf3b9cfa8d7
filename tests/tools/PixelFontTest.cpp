/*
 * Renders single glyphs with RenderText and checks which rows carry ink. Each parameter row names
 * a glyph and its first inked row; the test wants the rows above it empty, and ink both there and
 * on the last row.
 */
#include "PixelFont.h"

#include "NamedRow.h"

#include <cctype>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace quorvel::skin {
namespace {

// Named by the glyph it measures.
struct GlyphHeight : test::NamedRow {
    int top; // first inked row; the baseline is the last row for every glyph here
};

// One pixel with any coverage at all makes the row inked, so faint edge pixels count too.
bool RowInked(const TextCoverage& text, int y) {
    for (int x = 0; x < text.width; ++x) {
        if (text.At(x, y) != 0) {
            return true;
        }
    }
    return false;
}

class PixelFontHeights : public ::testing::TestWithParam<GlyphHeight> {};

TEST_P(PixelFontHeights, GlyphSpansFromItsTopToTheBaseline) {
    const TextCoverage text = RenderText(GetParam().name);
    // Stops the test on a wrong height, since the rows read below are counted from kGlyphHeight.
    ASSERT_EQ(text.height, kGlyphHeight);
    for (int y = 0; y < GetParam().top; ++y) {
        EXPECT_FALSE(RowInked(text, y)) << "row " << y;
    }
    EXPECT_TRUE(RowInked(text, GetParam().top));
    EXPECT_TRUE(RowInked(text, kGlyphHeight - 1));
}

// Capitals, figures and ascenders stand 11 rows, lower case 7.
const GlyphHeight kGlyphHeights[] = {
    {{"Q"}, 0}, {{"1"}, 0}, {{"0"}, 0}, {{"l"}, 0}, {{"u"}, 4},
    {{"o"}, 4}, {{"r"}, 4}, {{"v"}, 4}, {{"e"}, 4}, {{"x"}, 4},
};

INSTANTIATE_TEST_SUITE_P(Face, PixelFontHeights, ::testing::ValuesIn(kGlyphHeights),
                         [](const auto& info) {
                             const char c = info.param.name[0];
                             // Builds names such as UpperQ, Figure1 and l. GoogleTest takes
                             // letters, digits and underscores here and wants each name once.
                             return std::string(std::isupper(c) ? "Upper" : "") +
                                    (std::isdigit(c) ? std::string("Figure") + c
                                                     : std::string(1, c));
                         });

} // namespace
} // namespace quorvel::skin
