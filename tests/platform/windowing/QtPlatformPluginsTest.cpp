#include "QtPlatformPlugins.h"

#include <QFile>
#include <QLibraryInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

// Qt's platform plugins, by the keys in their metadata.
namespace {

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
