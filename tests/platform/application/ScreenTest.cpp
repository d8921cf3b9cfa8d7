#include "TScreen.h"

#include <gtest/gtest.h>

namespace {

// The whole screen, not the area left free by panels: the offscreen platform's one screen is
// 800 x 800.
TEST(Screen, IsThePrimaryScreensFullGeometry) {
    ASSERT_NE(Screen, nullptr);
    EXPECT_EQ(Screen->Width(), 800);
    EXPECT_EQ(Screen->Height(), 800);
}

} // namespace
