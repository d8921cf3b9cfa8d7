#include "BackendChoice.h"
#include "BackendTable.h"
#include "NamedRow.h"
#include "QtPlatformChoice.h"
#include "QtPlatformPlugins.h"

#include <QCoreApplication>
#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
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
    std::string first;
    // The Qt platform of the backend table's row for it; empty for none.
    std::string backend;
};

class ApplicationPlatformTest : public testing::TestWithParam<PlatformCase> {};

TEST_P(ApplicationPlatformTest, NamedPlatformIsTheOneQtTriesFirst) {
    const std::string first = FirstQtPlatform(GetParam().qpaPlatform);
    EXPECT_EQ(first, GetParam().first);
    EXPECT_EQ(RowForQtPlatform(first, CompiledInTable().windowing).qtPlatform, GetParam().backend);
}

const PlatformCase kPlatformCases[] = {
    {"Unset", "", "", ""},
    {"Xcb", "xcb", "xcb", "xcb"},
    {"XcbWithOptions", "xcb:nomitshm", "xcb", "xcb"},
    {"XcbFirstOfFallbacks", "xcb;offscreen", "xcb", "xcb"},
    {"WaylandFirstOfFallbacks", "wayland;xcb", "wayland", "wayland"},
    {"WaylandEgl", "wayland-egl", "wayland-egl", "wayland"},
    {"Offscreen", "offscreen", "offscreen", ""},
    {"PrefixOfXcbIsNotXcb", "xc", "xc", ""},
    // Qt reads the names in lower case and skips empty entries.
    {"NamesAreCaseBlind", "XCB", "xcb", "xcb"},
    {"EmptyFallbacksAreSkipped", ";;wayland", "wayland", "wayland"},
    {"EmptyNameBeforeOptionsIsSkipped", ":xcb", "xcb", "xcb"},
    {"SeparatorsAloneNameNothing", ";:;", "", ""},
};

INSTANTIATE_TEST_SUITE_P(Platforms, ApplicationPlatformTest, testing::ValuesIn(kPlatformCases),
                         quorvel::test::RowName());

// ---- Qt's platform plugins, by the keys in their metadata --------------------------------------

QString SystemPlatformsFolder() {
    return QLibraryInfo::path(QLibraryInfo::PluginsPath) + QStringLiteral("/platforms");
}

TEST(QtPlatformPlugins, FindsTheInstalledOnesByName) {
    EXPECT_TRUE(QtHasPlatformPlugin(QStringLiteral("xcb")));
    EXPECT_TRUE(QtHasPlatformPlugin(QStringLiteral("OFFSCREEN")));
    EXPECT_FALSE(QtHasPlatformPlugin(QStringLiteral("no-such-platform")));
}

// The offscreen plugin under the Wayland plugin's file name is still the offscreen plugin, and a
// file that is no plugin is none.
TEST(QtPlatformPlugins, GoesByTheKeysNotByTheFileName) {
    const QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    ASSERT_TRUE(QFile::copy(SystemPlatformsFolder() + QStringLiteral("/libqoffscreen.so"),
                            folder.filePath(QStringLiteral("libqwayland-generic.so"))));
    QFile notAPlugin(folder.filePath(QStringLiteral("libqxcb.so")));
    ASSERT_TRUE(notAPlugin.open(QIODevice::WriteOnly));
    notAPlugin.write("not a plugin");
    notAPlugin.close();

    const QStringList folders = {folder.path()};
    EXPECT_TRUE(QtHasPlatformPluginIn(QStringLiteral("offscreen"), folders));
    EXPECT_FALSE(QtHasPlatformPluginIn(QStringLiteral("wayland"), folders));
    EXPECT_FALSE(QtHasPlatformPluginIn(QStringLiteral("xcb"), folders));
}

TEST(QtPlatformPlugins, AMissingFolderHoldsNone) {
    EXPECT_FALSE(QtHasPlatformPluginIn(QStringLiteral("xcb"), {QStringLiteral("/nonexistent")}));
}

} // namespace
