#include "TScreen.h"

#include <QGuiApplication>
#include <QScreen>
#include <gtest/gtest.h>

namespace {

// The whole screen, not the area left free by panels.
TEST(Screen, IsThePrimaryScreensFullGeometry) {
    ASSERT_NE(Screen, nullptr);
    const QRect geometry = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(Screen->Width(), geometry.width());
    EXPECT_EQ(Screen->Height(), geometry.height());
}

} // namespace
