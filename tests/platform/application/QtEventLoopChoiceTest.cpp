/*
 * Feeds four settings to QtEventLoopLeftToQt and expects true as soon as one of them claims the
 * choice of event loop. Each row but the first two sets a single argument, so a failing row points
 * at the setting that was misjudged.
 */
#include "NamedRow.h"
#include "StartupLevers.h"

#include <gtest/gtest.h>

namespace {

struct LoopCase : quorvel::test::NamedRow {
    const char* noGlib;
    const char* theme;
    const char* inputMethod;
    const char* inputMethods;
    bool leftToQt;
};

class QtEventLoopChoiceTest : public testing::TestWithParam<LoopCase> {};

TEST_P(QtEventLoopChoiceTest, TheUsersSettingsKeepQtsChoice) {
    const LoopCase& row = GetParam();
    EXPECT_EQ(QtEventLoopLeftToQt(row.noGlib, row.theme, row.inputMethod, row.inputMethods),
              row.leftToQt);
}

// noGlib counts by being set at all, so "0" and "" both give true. The other three count only when
// not empty.
const LoopCase kLoopCases[] = {
    {"NothingNamed", nullptr, nullptr, nullptr, nullptr, false},
    {"EmptyNamesNameNothing", nullptr, "", "", "", false},
    {"NoGlibSetToZero", "0", nullptr, nullptr, nullptr, true},
    {"NoGlibSetEmpty", "", nullptr, nullptr, nullptr, true},
    {"ThemeNamed", nullptr, "gtk3", nullptr, nullptr, true},
    {"InputMethodNamed", nullptr, nullptr, "ibus", nullptr, true},
    {"InputMethodListNamed", nullptr, nullptr, nullptr, "fcitx;compose", true},
};

INSTANTIATE_TEST_SUITE_P(Environments, QtEventLoopChoiceTest, testing::ValuesIn(kLoopCases),
                         quorvel::test::RowName());

} // namespace
