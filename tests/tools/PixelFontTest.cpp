#include "PixelFont.h"

#include <cctype>
#include <gtest/gtest.h>
#include <stdexcept>
#include <string>

namespace quorvel::skin {
namespace {

struct GlyphHeight {
    char character;
    int top; // first inked row; the baseline is the last row for every glyph here
};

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
    const TextCoverage text = RenderText(std::string(1, GetParam().character));
    ASSERT_EQ(text.height, kGlyphHeight);
    for (int y = 0; y < GetParam().top; ++y) {
        EXPECT_FALSE(RowInked(text, y)) << "row " << y;
    }
    EXPECT_TRUE(RowInked(text, GetParam().top));
    EXPECT_TRUE(RowInked(text, kGlyphHeight - 1));
}

// Capitals, figures and ascenders stand 11 rows, lower case 7.
INSTANTIATE_TEST_SUITE_P(Face, PixelFontHeights,
                         ::testing::Values(GlyphHeight{'Q', 0}, GlyphHeight{'1', 0},
                                           GlyphHeight{'0', 0}, GlyphHeight{'l', 0},
                                           GlyphHeight{'u', 4}, GlyphHeight{'o', 4},
                                           GlyphHeight{'r', 4}, GlyphHeight{'v', 4},
                                           GlyphHeight{'e', 4}, GlyphHeight{'x', 4}),
                         [](const auto& info) {
                             const char c = info.param.character;
                             return std::string(std::isupper(c) ? "Upper" : "") +
                                    (std::isdigit(c) ? std::string("Figure") + c
                                                     : std::string(1, c));
                         });

TEST(PixelFont, GlyphsStandApartByTheLetterGap) {
    const TextCoverage text = RenderText("ll");
    for (int y = 0; y < text.height; ++y) {
        for (int x = 2; x < 2 + kLetterGap; ++x) {
            EXPECT_EQ(text.At(x, y), 0) << x << "," << y;
        }
    }
    EXPECT_NE(text.At(2 + kLetterGap, 0), 0);
}

TEST(PixelFont, UnknownCharacterIsReported) {
    EXPECT_THROW(RenderText("Quorvel 2.0"), std::invalid_argument);
}

} // namespace
} // namespace quorvel::skin
