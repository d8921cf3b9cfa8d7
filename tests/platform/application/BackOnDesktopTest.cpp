/*
 * Checks where a window goes when the monitors change. Each case gives a window frame, the
 * monitors and the primary one to BackOnDesktop, and compares the answer with a new top-left
 * corner or with no move at all.
 */
#include "GeometryPrinters.h"
#include "NamedRow.h"
#include "ScreenChange.h"

#include <QList>
#include <QPoint>
#include <QRect>
#include <gtest/gtest.h>
#include <optional>

namespace {

using quorvel::test::NamedRow;
using quorvel::test::RowName;

// Two monitors side by side, the primary one on the right.
const QRect kLeft(0, 0, 1024, 768);
const QRect kPrimaryRight(1024, 0, 1280, 1024);

struct Case : NamedRow {
    QRect frame;
    QList<QRect> monitors;
    QRect primary;
    // No value means that the window stays where it is, which differs from a move to 0,0.
    std::optional<QPoint> expected;
};

class BackOnDesktopTest : public testing::TestWithParam<Case> {};

TEST_P(BackOnDesktopTest, MovesOnlyAWindowOffEveryMonitor) {
    const Case& c = GetParam();
    EXPECT_EQ(BackOnDesktop(c.frame, c.monitors, c.primary), c.expected);
}

// The new corner is the primary monitor's far edge less the frame's size: on 800x600 a 230x96
// frame goes to 800 - 230 = 570 and 600 - 96 = 504. A monitor's own origin counts too, so with the
// primary one at x 1024 the result is 1024 + 1280 - 230 = 2074. A frame of 400x300 on 320x240
// would give -80 and -60, and is held at the monitor's top-left corner instead.
const Case kCases[] = {
    // Still on the desktop: stays, however little of it shows.
    {{"whole on the one monitor"},
     {794, 646, 230, 96},
     {{0, 0, 1024, 768}},
     {0, 0, 1024, 768},
     std::nullopt},
    {{"one column left on the shrunk monitor"},
     {794, 646, 230, 96},
     {{0, 0, 795, 700}},
     {0, 0, 795, 700},
     std::nullopt},
    {{"one row left on the shrunk monitor"},
     {794, 646, 230, 96},
     {{0, 0, 1000, 647}},
     {0, 0, 1000, 647},
     std::nullopt},
    {{"on a monitor that is not the primary one"},
     {794, 646, 230, 96},
     {kPrimaryRight, kLeft},
     kPrimaryRight,
     std::nullopt},
    {{"across the border of two monitors"},
     {900, 100, 230, 96},
     {kPrimaryRight, kLeft},
     kPrimaryRight,
     std::nullopt},

    // Off every monitor: to the primary monitor's bottom-right corner.
    {{"right of the shrunk monitor"},
     {794, 646, 230, 96},
     {{0, 0, 794, 768}},
     {0, 0, 794, 768},
     QPoint(564, 672)},
    {{"below the shrunk monitor"},
     {794, 646, 230, 96},
     {{0, 0, 1024, 646}},
     {0, 0, 1024, 646},
     QPoint(794, 550)},
    {{"after 1024x768 became 800x600"},
     {794, 646, 230, 96},
     {{0, 0, 800, 600}},
     {0, 0, 800, 600},
     QPoint(570, 504)},
    {{"on a monitor that was removed"}, {2074, 902, 230, 96}, {kLeft}, kLeft, QPoint(794, 672)},
    {{"in a gap between monitors"},
     {794, 800, 230, 96},
     {kPrimaryRight, kLeft},
     kPrimaryRight,
     QPoint(2074, 928)},
    {{"left of a primary monitor that does not start at 0,0"},
     {-300, 100, 230, 96},
     {{0, 200, 1024, 768}},
     {0, 200, 1024, 768},
     QPoint(794, 872)},
    {{"frame larger than the primary monitor"},
     {900, 700, 400, 300},
     {{0, 0, 320, 240}},
     {0, 0, 320, 240},
     QPoint(0, 0)},
};

INSTANTIATE_TEST_SUITE_P(Frames, BackOnDesktopTest, testing::ValuesIn(kCases), RowName{});

} // namespace
