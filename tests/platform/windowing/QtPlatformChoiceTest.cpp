/*
 * Checks which platform name FirstQtPlatform takes from a setting that may list several, parted by
 * ';', each with options after a ':'. The answer is the first name that is not empty, in lower
 * case and without its options.
 */
#include "QtPlatformChoice.h"

#include "NamedRow.h"

#include <gtest/gtest.h>
#include <string>

namespace {

struct PlatformCase : quorvel::test::NamedRow {
    std::string qpaPlatform;
    std::string first;
};

class QtPlatformChoiceTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(QtPlatformChoiceTest, NamedPlatformIsTheOneQtTriesFirst) {
    EXPECT_EQ(FirstQtPlatform(GetParam().qpaPlatform), GetParam().first);
}

// Names come back whole: "wayland-egl" keeps its ending and "xc" is not taken for "xcb". An empty
// result means that no platform is named.
const PlatformCase kPlatformCases[] = {
    {"Unset", "", ""},
    {"Xcb", "xcb", "xcb"},
    {"XcbWithOptions", "xcb:nomitshm", "xcb"},
    {"XcbFirstOfFallbacks", "xcb;offscreen", "xcb"},
    {"WaylandFirstOfFallbacks", "wayland;xcb", "wayland"},
    {"WaylandEgl", "wayland-egl", "wayland-egl"},
    {"Offscreen", "offscreen", "offscreen"},
    {"PrefixOfXcbIsNotXcb", "xc", "xc"},
    // Qt reads the names in lower case and skips empty entries.
    {"NamesAreCaseBlind", "XCB", "xcb"},
    {"EmptyFallbacksAreSkipped", ";;wayland", "wayland"},
    {"EmptyNameBeforeOptionsIsSkipped", ":xcb", "xcb"},
    {"SeparatorsAloneNameNothing", ";:;", ""},
};

INSTANTIATE_TEST_SUITE_P(Platforms, QtPlatformChoiceTest, testing::ValuesIn(kPlatformCases),
                         quorvel::test::RowName());

} // namespace
