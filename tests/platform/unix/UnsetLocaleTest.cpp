/*
 * Runs a table of three locale settings through CharacterLocaleSetByUser, which tells whether any
 * of them names a locale. The values are passed as arguments, so the test changes nothing in the
 * environment.
 */
#include "UnsetLocale.h"

#include "NamedRow.h"

#include <gtest/gtest.h>

namespace {

struct LocaleCase : quorvel::test::NamedRow {
    const char* all;
    const char* ctype;
    const char* lang;
    bool set;
};

class UnsetLocaleTest : public testing::TestWithParam<LocaleCase> {};

TEST_P(UnsetLocaleTest, OnlyALocaleNamedByTheUserIsLeftToQt) {
    const LocaleCase& row = GetParam();
    EXPECT_EQ(CharacterLocaleSetByUser(row.all, row.ctype, row.lang), row.set);
}

// nullptr is an unset variable and counts the same as an empty one, so an empty first value does
// not hide the "fr_FR.UTF-8" in the last.
const LocaleCase kLocaleCases[] = {
    {"NothingSet", nullptr, nullptr, nullptr, false},
    {"AllEmpty", "", "", "", false},
    {"Lang", nullptr, nullptr, "de_DE.UTF-8", true},
    {"LangC", nullptr, nullptr, "C", true},
    {"CtypeAlone", nullptr, "en_US.UTF-8", nullptr, true},
    {"LcAllAlone", "POSIX", nullptr, nullptr, true},
    {"EmptyLcAllBesideLang", "", nullptr, "fr_FR.UTF-8", true},
};

INSTANTIATE_TEST_SUITE_P(Environments, UnsetLocaleTest, testing::ValuesIn(kLocaleCases),
                         quorvel::test::RowName());

} // namespace
