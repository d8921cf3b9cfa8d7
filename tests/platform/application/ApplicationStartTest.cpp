#include "DisplayCheck.h"
#include "NamedRow.h"
#include "TApplication.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>
#include <xcb/xcb.h>

namespace {

// The test runner hands the binary options of its own (--gtest_filter and the like); Qt must see
// none of them, as it must see none of the program's.
TEST(ApplicationArguments, QtSeesTheProgramPathAlone) {
    const QStringList arguments = QCoreApplication::arguments();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_FALSE(arguments.front().startsWith('-'));
}

struct PlatformCase : quorvel::test::NamedRow {
    std::string qpaPlatform;
    bool waylandDisplayNamed;
    bool runsOnX11;
};

class ApplicationPlatformTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(ApplicationPlatformTest, DisplayIsCheckedOnlyWhereQtRunsOnX11) {
    EXPECT_EQ(RunsOnX11(GetParam().qpaPlatform, GetParam().waylandDisplayNamed),
              GetParam().runsOnX11);
}

const PlatformCase kPlatformCases[] = {
    {"UnsetWithoutWayland", "", false, true},
    {"UnsetUnderWayland", "", true, false},
    {"Xcb", "xcb", false, true},
    {"XcbUnderWayland", "xcb", true, true},
    {"XcbWithOptions", "xcb:nomitshm", false, true},
    {"XcbFirstOfFallbacks", "xcb;offscreen", false, true},
    {"WaylandFirstOfFallbacks", "wayland;xcb", false, false},
    {"Offscreen", "offscreen", false, false},
    {"Wayland", "wayland", true, false},
    {"PrefixOfXcbIsNotXcb", "xc", false, false},
};

INSTANTIATE_TEST_SUITE_P(Platforms, ApplicationPlatformTest, testing::ValuesIn(kPlatformCases),
                         quorvel::test::RowName());

struct VisualCase : quorvel::test::NamedRow {
    uint8_t depth;
    uint8_t visualClass;
    bool painted;
};

class ApplicationVisualTest : public testing::TestWithParam<VisualCase> {};

TEST_P(ApplicationVisualTest, ScreenThatQtCannotPaintIsRefused) {
    EXPECT_EQ(QtPaintsInVisual(GetParam().depth, GetParam().visualClass), GetParam().painted);
}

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
