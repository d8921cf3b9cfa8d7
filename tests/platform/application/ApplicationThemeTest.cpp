#include <QGuiApplication>
#include <gtest/gtest.h>

namespace {

// A desktop's name must not make Qt start another toolkit for its theme (GTK under GNOME and its
// kin), so on Linux the desktop's settings stay off Qt's list. Windows has its system theme only,
// and without it the context menu would ignore the user's colours, high contrast included.
TEST(ApplicationTheme, DesktopSettingsAreFollowedOnlyWhereNoOtherToolkitBringsThem) {
#ifdef _WIN32
    EXPECT_TRUE(QGuiApplication::desktopSettingsAware());
#else
    EXPECT_FALSE(QGuiApplication::desktopSettingsAware());
#endif
}

} // namespace
