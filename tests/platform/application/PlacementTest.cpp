#include "Placement.h"

#include "GeometryPrinters.h"
#include "NamedRow.h"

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
    std::optional<QPoint> expected;
};

class BackOnDesktopTest : public testing::TestWithParam<Case> {};

TEST_P(BackOnDesktopTest, MovesOnlyAWindowOffEveryMonitor) {
    const Case& c = GetParam();
    EXPECT_EQ(BackOnDesktop(c.frame, c.monitors, c.primary), c.expected);
}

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

// ---- Inside the work area ----------------------------------------------------------------

// A 1920 x 1080 screen whose bottom panel leaves 1920 x 1036.
const QRect kWorkArea(0, 0, 1920, 1036);

struct WorkAreaCase : NamedRow {
    QRect frame;
    QRect workArea;
    QPoint expected;
    qreal factor = 1;
};

class InsideAreaTest : public testing::TestWithParam<WorkAreaCase> {};

TEST_P(InsideAreaTest, KeepsAWindowInsideAndMovesOneOutsideTheLeastDistance) {
    const WorkAreaCase& c = GetParam();
    EXPECT_EQ(InsideArea(c.frame, c.workArea, c.factor), c.expected);
}

const WorkAreaCase kWorkAreaCases[] = {
    // Wholly inside: the exact place stays.
    {{"inside"}, {1600, 900, 230, 96}, kWorkArea, {1600, 900}},
    {{"touching the bottom and right edges"}, {1690, 940, 230, 96}, kWorkArea, {1690, 940}},
    {{"at the top-left corner"}, {0, 0, 230, 96}, kWorkArea, {0, 0}},
    // Partly outside: up, left, or both, by as much as sticks out.
    {{"under a bottom panel"}, {1690, 958, 230, 96}, kWorkArea, {1690, 940}},
    {{"under a right panel"}, {1690, 940, 230, 96}, {0, 0, 1880, 1080}, {1650, 940}},
    {{"under a top panel"}, {100, 10, 230, 96}, {0, 28, 1920, 1052}, {100, 28}},
    {{"under a left panel"}, {10, 500, 230, 96}, {48, 0, 1872, 1080}, {48, 500}},
    {{"in the corner of two panels"}, {1690, 958, 230, 96}, {0, 0, 1880, 1036}, {1650, 940}},
    {{"work area with an origin"}, {3610, 958, 230, 96}, {1920, 0, 1920, 1036}, {3610, 940}},
    // Wholly outside: onto the nearest edge.
    {{"below the work area"}, {100, 2000, 230, 96}, kWorkArea, {100, 940}},
    // Larger than the work area: the top-left corner in it.
    {{"taller than the work area"}, {100, 50, 230, 1200}, kWorkArea, {100, 0}},
    {{"wider than the work area"}, {-40, 100, 2000, 96}, kWorkArea, {0, 100}},
    // Under a fractional factor Qt rounds the scaled place and size apart: 1306 * 1.25 = 1632.5
    // and 230 * 1.25 = 287.5 round to 1633 and 288, which end at 1921 on a 1920-pixel screen.
    {{"a pixel past the right edge at 1.25"},
     {1306, 742, 230, 96},
     {0, 0, 1536, 864},
     {1305, 742},
     1.25},
    {{"a pixel past the bottom edge at 1.25"},
     {100, 766, 230, 98},
     {0, 0, 1536, 864},
     {100, 765},
     1.25},
    {{"inside on the device at 1.25"}, {1305, 742, 230, 96}, {0, 0, 1536, 864}, {1305, 742}, 1.25},
    {{"whole factor, exact at the edge"}, {730, 444, 230, 96}, {0, 0, 960, 540}, {730, 444}, 2},
};

INSTANTIATE_TEST_SUITE_P(Frames, InsideAreaTest, testing::ValuesIn(kWorkAreaCases), RowName{});

} // namespace
