#include "NamedRow.h"
#include "QtPlatformChoice.h"

#include <QCoreApplication>
#include <gtest/gtest.h>
#include <string>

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
    EXPECT_EQ(QtWillRunOnX11(GetParam().qpaPlatform, GetParam().waylandDisplayNamed),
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

} // namespace
