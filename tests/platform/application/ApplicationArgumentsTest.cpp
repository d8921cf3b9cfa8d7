#include <QCoreApplication>
#include <gtest/gtest.h>

namespace {

// The test runner hands the binary options of its own (--gtest_filter and the like); Qt must see
// none of them, as it must see none of the program's.
TEST(ApplicationArguments, QtSeesTheProgramPathAlone) {
    const QStringList arguments = QCoreApplication::arguments();
    ASSERT_EQ(arguments.size(), 1);
    EXPECT_FALSE(arguments.front().startsWith('-'));
}

} // namespace
