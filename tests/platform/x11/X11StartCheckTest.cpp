/*
 * Checks QtPaintsInVisual, which tells from a depth and a visual class whether Qt can paint on a
 * screen. The values come straight from a table, so no X server is needed.
 */
#include "X11StartCheck.h"

#include "NamedRow.h"

#include <gtest/gtest.h>
#include <xcb/xcb.h>

namespace {

// visualClass holds one of xcb's XCB_VISUAL_CLASS_ constants.
struct VisualCase : quorvel::test::NamedRow {
    uint8_t depth;
    uint8_t visualClass;
    bool painted;
};

class ApplicationVisualTest : public testing::TestWithParam<VisualCase> {};

TEST_P(ApplicationVisualTest, ScreenThatQtCannotPaintIsRefused) {
    EXPECT_EQ(QtPaintsInVisual(GetParam().depth, GetParam().visualClass), GetParam().painted);
}

// Neither value decides alone. At depth 8 grey scale passes while static grey, pseudo colour and
// true colour fail; true colour passes at 15, 16, 24, 30 and 32 but not at 8 or 12.
const VisualCase kVisualCases[] = {
    {"TrueColour24", 24, XCB_VISUAL_CLASS_TRUE_COLOR, true},
    {"TrueColour32", 32, XCB_VISUAL_CLASS_TRUE_COLOR, true},
    {"TrueColour30", 30, XCB_VISUAL_CLASS_TRUE_COLOR, true},
    {"TrueColour16", 16, XCB_VISUAL_CLASS_TRUE_COLOR, true},
    {"TrueColour15", 15, XCB_VISUAL_CLASS_TRUE_COLOR, true},
    {"DirectColour24", 24, XCB_VISUAL_CLASS_DIRECT_COLOR, true},
    {"GreyScale8", 8, XCB_VISUAL_CLASS_GRAY_SCALE, true},
    {"PseudoColour8", 8, XCB_VISUAL_CLASS_PSEUDO_COLOR, false},
    {"StaticColour8", 8, XCB_VISUAL_CLASS_STATIC_COLOR, false},
    {"StaticGrey8", 8, XCB_VISUAL_CLASS_STATIC_GRAY, false},
    {"TrueColour8", 8, XCB_VISUAL_CLASS_TRUE_COLOR, false},
    {"PseudoColour4", 4, XCB_VISUAL_CLASS_PSEUDO_COLOR, false},
    {"Monochrome", 1, XCB_VISUAL_CLASS_STATIC_GRAY, false},
    {"TrueColour12", 12, XCB_VISUAL_CLASS_TRUE_COLOR, false},
};

INSTANTIATE_TEST_SUITE_P(Visuals, ApplicationVisualTest, testing::ValuesIn(kVisualCases),
                         quorvel::test::RowName());

} // namespace
