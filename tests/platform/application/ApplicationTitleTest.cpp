/*
 * Checks the rule that turns an executable's file name into a title: the text before the first
 * dot, with its first character kept and the ASCII capitals after it lowered. A table feeds the
 * rule directly, and a last test compares the running application's title with the name of the
 * test binary itself.
 */
#include "ApplicationTitle.h"

#include "NamedRow.h"
#include "TApplication.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <gtest/gtest.h>
#include <string>

namespace {

struct TitleCase : quorvel::test::NamedRow {
    std::string fileName;
    std::string title;
};

class ApplicationTitleTest : public testing::TestWithParam<TitleCase> {};

TEST_P(ApplicationTitleTest, FollowsTheFileNameRule) {
    EXPECT_EQ(TitleFromExecutableName(GetParam().fileName), GetParam().title);
}

const TitleCase kTitleCases[] = {
    {"UpperCaseWithExtension", "CALC.EXE", "Calc"},
    {"CutAtTheFirstFullStop", "my.calc.exe", "my"},
    {"LowerCaseWithoutDot", "quorvel", "quorvel"},
    {"MixedCaseWithoutDot", "QuorVEL", "Quorvel"},
    {"FirstKeepsLowerCase", "qUORVEL.bin", "quorvel"},
    {"DigitsAndSigns", "App_2-X.sh", "App_2-x"},
    {"Empty", "", ""},
    {"LeadingDot", ".hidden", ""},
    {"TwoLeadingDots", "..x", ""},
    {"DotAlone", ".", ""},
    {"TrailingDot", "TOOL.", "Tool"},
    {"SingleCharacter", "Q", "Q"},
    {"NonAsciiBytesKept", "\xC9T\xC9.exe", "\xC9t\xC9"},
};

INSTANTIATE_TEST_SUITE_P(Names, ApplicationTitleTest, testing::ValuesIn(kTitleCases),
                         quorvel::test::RowName());

// The test program's own name is lower case without a dot, which the rule keeps as it is; on
// Windows it ends in .exe, which the rule takes off.
TEST(ApplicationTitle, IsBuiltFromTheRunningExecutable) {
    const QFileInfo file(QCoreApplication::applicationFilePath());
    // completeBaseName drops only the last suffix, so a further dot in the name would survive and
    // be caught by the assertion below.
    const std::string fileName =
        (file.suffix() == "exe" ? file.completeBaseName() : file.fileName()).toStdString();
    ASSERT_EQ(fileName, QString::fromStdString(fileName).toLower().toStdString());
    ASSERT_EQ(fileName.find('.'), std::string::npos);
    EXPECT_EQ(Application->Title(), fileName);
    // Two empty strings would pass the comparison above as well, so this shows that a title was
    // really set.
    EXPECT_FALSE(Application->Title().empty());
}

} // namespace
