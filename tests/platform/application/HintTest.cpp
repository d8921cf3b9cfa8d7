/*
 * Checks the tips shown for controls: where they are placed, when they come and go, and how they
 * look. Placement is tested first as plain arithmetic. The timing tests send enter and leave
 * events to hinted controls, and a manager built on two fake timers starts or stops them in
 * answer; a pause ends only when the test fires its timer, so no test waits one out. The look
 * tests bring up a tip the same way, grab it as an image and examine its pixels.
 */
#include "Graphics.h"
#include "HintWindow.h"
#include "Hints.h"
#include "NamedRow.h"
#include "TApplication.h"
#include "TControl.h"
#include "WaylandWindowSystem.h"
#include "WindowSystem.h"

#include <QCursor>
#include <QEnterEvent>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QImage>
#include <QScreen>
#include <QTest>
#include <QWindow>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

// ---- Placement ----------------------------------------------------------------------------

struct PlacementCase : quorvel::test::NamedRow {
    QPoint pointer;
    QPoint topLeft;
};

class HintPlacementTest : public testing::TestWithParam<PlacementCase> {};

// A 1024 x 768 screen, a 60 x 20 tip, a pointer shape 20 pixels high.
TEST_P(HintPlacementTest, BelowThePointerAndInsideTheScreen) {
    EXPECT_EQ(HintPosition(GetParam().pointer, 20, QSize(60, 20), QRect(0, 0, 1024, 768)),
              GetParam().topLeft);
}

// A tip that would cross an edge is moved back to end there. With the pointer at x 1000, 1000 + 60
// passes 1024, so the tip starts at 1024 - 60 = 964; at y 740, 740 + 20 + 20 passes 768, so it
// starts at 748. Starting at 964 fits exactly and needs no move.
const PlacementCase kPlacementCases[] = {
    {"AtThePointerBelowItsShape", {500, 300}, {500, 320}},
    {"EndsAtTheRightEdge", {1000, 300}, {964, 320}},
    {"JustFitsOnTheRight", {964, 300}, {964, 320}},
    {"EndsAtTheBottomEdge", {500, 740}, {500, 748}},
    {"BottomRightCorner", {1023, 767}, {964, 748}},
    {"TopLeftCorner", {0, 0}, {0, 20}},
};

INSTANTIATE_TEST_SUITE_P(Pointers, HintPlacementTest, testing::ValuesIn(kPlacementCases),
                         quorvel::test::RowName());

TEST(HintPlacement, KeepsToAScreenNotAtTheOrigin) {
    // The right edge is the screen's origin plus its width: 1024 + 1024 - 60 = 1988. Vertically
    // the tip fits, at 10 + 16 = 26.
    EXPECT_EQ(HintPosition({2040, 10}, 16, QSize(60, 20), QRect(1024, 0, 1024, 768)),
              QPoint(1988, 26));
}

// ---- Timing, on timers the test fires itself ----------------------------------------------

class FakeTimer : public HintTimer {
public:
    // Starting again replaces the earlier interval and callback; the count lets a test tell a
    // restart from a timer left running.
    void Start(int milliseconds, std::function<void()> expired) override {
        interval = milliseconds;
        active = true;
        ++starts;
        expired_ = std::move(expired);
    }
    void Stop() override { active = false; }

    void Fire() {
        ASSERT_TRUE(active);
        // Cleared before the callback runs, so that a callback which starts this timer again
        // leaves it active.
        active = false;
        // The callback runs from a copy, because it may call Start, which overwrites the stored
        // function while it is still running.
        auto expired = expired_;
        expired();
    }

    int interval = -1;
    bool active = false;
    int starts = 0;

private:
    std::function<void()> expired_;
};

class HintedControl : public TControl {
public:
    HintedControl(QWidget* parent, std::string hint, QRect box) : TControl(parent, new QWidget) {
        Hint = std::move(hint);
        // An empty hint also switches the control's ShowHint off, which is how the silent control
        // below is made.
        ShowHint = !Hint.empty();
        SetBounds(box.x(), box.y(), box.width(), box.height());
    }
};

class HintTest : public testing::Test {
protected:
    void SetUp() override {
        Application->ShowHint = false; // the application's own manager keeps out of the way
        window_.setGeometry(200, 200, 300, 100);
        window_.show();
        window_.activateWindow();
        // No tip is started unless a window of the program is active, so the events of a test
        // would otherwise have no effect.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        auto showDelay = std::make_unique<FakeTimer>();
        auto displayLimit = std::make_unique<FakeTimer>();
        // The manager takes over the timers below, so plain pointers are kept for the tests. They
        // are valid only until TearDown resets the manager.
        showDelay_ = showDelay.get();
        displayLimit_ = displayLimit.get();
        manager_ = std::make_unique<HintManager>(
            [this] { return settings_; },
            HintTimers{std::move(showDelay), std::move(displayLimit)});
    }

    void TearDown() override {
        manager_.reset();
        Application->ShowHint = true;
    }

    // Plays the pointer's arrival by sending the event straight to the widget, which handles it
    // before sendEvent returns. The real cursor does not move; tests that depend on its place set
    // it themselves.
    static void Enter(const TControl& control) {
        QEnterEvent enter(QPointF(1, 1), QPointF(1, 1), QPointF(1, 1));
        QCoreApplication::sendEvent(control.Widget(), &enter);
    }

    static void Leave(const TControl& control) {
        QEvent leave(QEvent::Leave);
        QCoreApplication::sendEvent(control.Widget(), &leave);
    }

    // The tip as the screen has it: a visible hint window among the top-level windows.
    static HintWindow* VisibleTip() {
        HintWindow* shown = nullptr;
        // Goes on after the first match, so that a second visible tip is reported and not
        // overlooked.
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            if (auto* tip = dynamic_cast<HintWindow*>(widget); tip && tip->isVisible()) {
                EXPECT_EQ(shown, nullptr) << "two tips at once";
                shown = tip;
            }
        }
        return shown;
    }

    static bool TipVisible() { return VisibleTip() != nullptr; }

    static QString ShownText() {
        const HintWindow* tip = VisibleTip();
        return tip ? tip->Text() : QString();
    }

    // Needs a control whose entering starts the show delay, since Fire fails on a timer that is
    // not active.
    void ShowTipOf(const TControl& control) {
        Enter(control);
        showDelay_->Fire();
        ASSERT_EQ(ShownText().toStdString(), control.Hint);
    }

    HintSettings settings_;
    // Declared before the controls, which take it as their parent, so it is constructed before
    // them and destroyed after them.
    QWidget window_;
    HintedControl minimize_{&window_, "Get Down!", {10, 2, 13, 13}};
    HintedControl close_{&window_, "Close Quorvel", {20, 2, 13, 13}};
    HintedControl silent_{&window_, "", {50, 2, 13, 13}};
    FakeTimer* showDelay_ = nullptr;
    FakeTimer* displayLimit_ = nullptr;
    std::unique_ptr<HintManager> manager_;
};

TEST_F(HintTest, FirstTipShowsAfterTheHintPauseAndHidesAfterTheHidePause) {
    Enter(minimize_);
    EXPECT_TRUE(showDelay_->active);
    EXPECT_EQ(showDelay_->interval, 500);
    EXPECT_FALSE(TipVisible());

    showDelay_->Fire();
    EXPECT_EQ(ShownText(), QStringLiteral("Get Down!"));
    EXPECT_TRUE(displayLimit_->active);
    EXPECT_EQ(displayLimit_->interval, 2500);

    displayLimit_->Fire();
    EXPECT_FALSE(TipVisible());
}

TEST_F(HintTest, NeighbourFollowsAfterTheShortPauseWhileATipShows) {
    ShowTipOf(minimize_);

    // Leave and enter follow each other with no event loop pass between them, as when the pointer
    // crosses from one control straight to the next. That is what earns the short pause of 50.
    Leave(minimize_);
    Enter(close_);

    EXPECT_FALSE(TipVisible());
    EXPECT_TRUE(showDelay_->active);
    EXPECT_EQ(showDelay_->interval, 50);
    showDelay_->Fire();
    EXPECT_EQ(ShownText(), QStringLiteral("Close Quorvel"));
}

TEST_F(HintTest, AfterAPauseOnBareGroundTheFullPauseAppliesAgain) {
    ShowTipOf(minimize_);

    Leave(minimize_);
    // One pass of the event loop after the leave is enough to end the claim to the short pause, so
    // the next control waits the full 500.
    QCoreApplication::processEvents();
    Enter(close_);

    EXPECT_EQ(showDelay_->interval, 500);
}

TEST_F(HintTest, NoShortPauseWhenTheOtherTipWasOnlyPending) {
    Enter(minimize_);
    Leave(minimize_);
    Enter(close_);
    EXPECT_EQ(showDelay_->interval, 500);
}

TEST_F(HintTest, MovingWithinTheSameControlChangesNothing) {
    Enter(minimize_);
    Enter(minimize_);
    EXPECT_EQ(showDelay_->starts, 1);

    showDelay_->Fire();
    Enter(minimize_);
    EXPECT_EQ(ShownText(), QStringLiteral("Get Down!"));
    // The limit was started once, when the tip appeared; another enter on the same control must
    // not lengthen the tip's time.
    EXPECT_EQ(displayLimit_->starts, 1);
    EXPECT_FALSE(showDelay_->active);
}

TEST_F(HintTest, TipHiddenByTimeComesBackOnlyAfterLeavingAndReturning) {
    ShowTipOf(minimize_);
    displayLimit_->Fire();

    // The manager still counts this control as entered after the tip has timed out, so only a
    // leave makes the next enter a new one.
    Enter(minimize_);
    EXPECT_FALSE(showDelay_->active);
    EXPECT_FALSE(TipVisible());

    Leave(minimize_);
    Enter(minimize_);
    EXPECT_TRUE(showDelay_->active);
    EXPECT_EQ(showDelay_->interval, 500);
}

TEST_F(HintTest, LeavingHidesTheTipAtOnce) {
    ShowTipOf(close_);
    Leave(close_);
    EXPECT_FALSE(TipVisible());
    EXPECT_FALSE(displayLimit_->active);
}

TEST_F(HintTest, LeavingBeforeThePauseCancelsTheTip) {
    Enter(close_);
    Leave(close_);
    EXPECT_FALSE(showDelay_->active);
}

struct PressCase : quorvel::test::NamedRow {
    std::function<void(QWidget*)> press;
};

class HintPressTest : public HintTest, public testing::WithParamInterface<PressCase> {};

TEST_P(HintPressTest, HidesTheTipAndKeepsItAway) {
    ShowTipOf(minimize_);
    // The press goes to the window and not to the hinted control, so the tip must give way to
    // input elsewhere in the window too.
    GetParam().press(&window_);
    EXPECT_FALSE(TipVisible());
    EXPECT_FALSE(showDelay_->active);
}

TEST_P(HintPressTest, CancelsAPendingTip) {
    Enter(minimize_);
    GetParam().press(&window_);
    EXPECT_FALSE(showDelay_->active);
}

const PressCase kPressCases[] = {
    {"Key", [](QWidget* w) { QTest::keyClick(w, Qt::Key_A); }},
    {"ModifierKey", [](QWidget* w) { QTest::keyClick(w, Qt::Key_Shift); }},
    {"LeftButton", [](QWidget* w) { QTest::mouseClick(w, Qt::LeftButton); }},
    {"RightButton", [](QWidget* w) { QTest::mouseClick(w, Qt::RightButton); }},
};

INSTANTIATE_TEST_SUITE_P(Presses, HintPressTest, testing::ValuesIn(kPressCases),
                         quorvel::test::RowName());

TEST_F(HintTest, NoTipWhileNoWindowOfTheProgramIsActive) {
    Enter(minimize_);
    // A window with no widget of the program stands for another program's window taking the focus.
    QWindow elsewhere;
    elsewhere.show();
    elsewhere.requestActivate();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&elsewhere));
    // Qt reports only widget windows here, so a bare QWindow with the focus leaves no active
    // window.
    ASSERT_EQ(QApplication::activeWindow(), nullptr);
    EXPECT_FALSE(showDelay_->active);

    Leave(minimize_);
    // Entering another control must not start a tip either while the program is inactive.
    Enter(close_);
    EXPECT_FALSE(showDelay_->active);

    window_.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
}

TEST_F(HintTest, ControlsWithoutHintOrWithShowHintOffShowNothing) {
    Enter(silent_);
    EXPECT_FALSE(showDelay_->active);

    close_.ShowHint = false;
    Enter(close_);
    EXPECT_FALSE(showDelay_->active);
}

TEST_F(HintTest, HintsSwitchedOffShowNothing) {
    settings_.ShowHint = false;
    Enter(minimize_);
    EXPECT_FALSE(showDelay_->active);
}

TEST_F(HintTest, UsesTheConfiguredTimingsAndColour) {
    // In order: tips on, a first pause of 300, a short pause of 30, a display limit of 1000, and a
    // colour whose lowest byte is red, so 0x0000FF is drawn as 255,0,0.
    settings_ = {true, 300, 30, 1000, 0x0000FF};
    ShowTipOf(minimize_);
    EXPECT_EQ(showDelay_->interval, 300);
    EXPECT_EQ(displayLimit_->interval, 1000);
    const QImage picture = VisibleTip()->grab().toImage();
    // Row 1 lies just inside the edge and above the text, so this pixel shows the plain
    // background.
    EXPECT_EQ(picture.pixelColor(picture.width() / 2, 1), QColor(255, 0, 0));
    Leave(minimize_);
    Enter(close_);
    EXPECT_EQ(showDelay_->interval, 30);
    settings_.HintColor = clInfoBk;
}

TEST_F(HintTest, QtsOwnTooltipEventIsTakenForHintedControls) {
    minimize_.Widget()->setToolTip(QStringLiteral("Qt's tip"));
    QHelpEvent help(QEvent::ToolTip, QPoint(1, 1), minimize_.Widget()->mapToGlobal(QPoint(1, 1)));
    QCoreApplication::sendEvent(minimize_.Widget(), &help);
    EXPECT_FALSE(TipVisible());
}

// The offscreen platform's screen is 800 x 800, and its pointer shape 16 pixels high.
TEST_F(HintTest, TipAtTheScreensRightEdgeEndsThere) {
    QCursor::setPos(797, 100);
    ShowTipOf(close_);

    const HintWindow* tip = VisibleTip();
    ASSERT_NE(tip, nullptr);
    // The right side of a QRect is its last column, so a tip that ends at the edge of an 800 pixel
    // screen has 799 here. Its top is 100 + 16 = 116.
    EXPECT_EQ(tip->frameGeometry().right(), 799);
    EXPECT_EQ(tip->y(), 116);
}

// Under Wayland the positions Qt gives windows are its own, and so are the screen's edges: the tip
// keeps within the window it tells of, which the compositor keeps on the screen. The window ends
// at x = 499, far from the screen's right edge.
TEST_F(HintTest, WhereWindowPositionsAreUnknownTheTipEndsAtItsWindowsRightEdge) {
    WindowSystem& before = Windowing();
    WaylandWindowSystem wayland;
    UseWindowSystem(&wayland);
    QCursor::setPos(495, 205);
    ShowTipOf(close_);
    const HintWindow* tip = VisibleTip();
    // Put back before the assertions: a failed ASSERT would leave the test early, with the local
    // window system destroyed but still in use.
    UseWindowSystem(&before);

    ASSERT_NE(tip, nullptr);
    EXPECT_EQ(tip->frameGeometry().right(), window_.frameGeometry().right());
    // Only the right end is moved in; below the pointer the tip still fits in the window, at 205 +
    // 16 = 221.
    EXPECT_EQ(tip->y(), 221);
    EXPECT_EQ(tip->windowHandle()->transientParent(), window_.windowHandle());
}

TEST_F(HintTest, TipSitsBelowThePointerByThePointersHeight) {
    QCursor::setPos(300, 200);
    ShowTipOf(minimize_);
    EXPECT_EQ(VisibleTip()->pos(), QPoint(300, 216));
}

// ---- The tip's look ------------------------------------------------------------------------

class HintLookTest : public HintTest {
protected:
    void SetUp() override {
        HintTest::SetUp();
        // From the middle of the screen the tip is not moved in from an edge. The cursor has to be
        // set before the tip is shown.
        QCursor::setPos(QGuiApplication::primaryScreen()->geometry().center());
        ShowTipOf(close_);
        picture_ = VisibleTip()->grab().toImage();
        background_ = ToQColor(clInfoBk);
    }

    QImage picture_;
    QColor background_;
};

TEST_F(HintLookTest, HasARaisedEdgeLightAboveAndLeftDarkBelowAndRight) {
    const int right = picture_.width() - 1;
    const int bottom = picture_.height() - 1;
    const QColor light = picture_.pixelColor(0, 0);
    const QColor dark = picture_.pixelColor(right, bottom);
    EXPECT_GT(light.lightness(), dark.lightness());
    // The loops stop one short of the far corner and so settle the other two: the top-right and
    // bottom-left corners are both dark.
    for (int x = 0; x < right; ++x) {
        EXPECT_EQ(picture_.pixelColor(x, 0), light) << "top, x " << x;
        EXPECT_EQ(picture_.pixelColor(x, bottom), dark) << "bottom, x " << x;
    }
    for (int y = 0; y < bottom; ++y) {
        EXPECT_EQ(picture_.pixelColor(0, y), light) << "left, y " << y;
        EXPECT_EQ(picture_.pixelColor(right, y), dark) << "right, y " << y;
    }
    EXPECT_NE(light, background_);
    EXPECT_NE(dark, background_);
}

TEST_F(HintLookTest, TextSitsOnTheTipColourWithANarrowMargin) {
    // Grows to the smallest box around the pixels that differ from the background. The scan leaves
    // out the outermost row and column on each side, where the edge would count as text.
    QRect ink;
    for (int y = 1; y < picture_.height() - 1; ++y) {
        for (int x = 1; x < picture_.width() - 1; ++x) {
            if (picture_.pixelColor(x, y) != background_) {
                ink |= QRect(x, y, 1, 1);
            }
        }
    }
    ASSERT_FALSE(ink.isEmpty()) << "no text drawn";
    EXPECT_EQ(picture_.pixelColor(1, 1), background_);
    // Inside the edge, a few pixels at most between the text and the edge.
    EXPECT_GE(ink.left(), 2);
    EXPECT_LE(ink.left(), 5);
    // The columns to the right of the text, the edge included: with a width of 80 and ink ending
    // at 75, this gives 4.
    EXPECT_GE(picture_.width() - 1 - ink.right(), 2);
    EXPECT_LE(picture_.width() - 1 - ink.right(), 6);
    EXPECT_GE(ink.top(), 1);
    // Measured against the font's height, because the height of the ink depends on which letters
    // the hint has.
    EXPECT_LE(picture_.height() - QFontMetrics(VisibleTip()->font()).height(), 6);
}

TEST_F(HintLookTest, TakesNeitherFocusNorThePointer) {
    const HintWindow* tip = VisibleTip();
    EXPECT_EQ(tip->windowType(), Qt::ToolTip);
    EXPECT_TRUE(tip->windowFlags().testFlag(Qt::WindowTransparentForInput));
    // The tip is on the screen by now, so this shows that its appearance did not take the
    // activation from the window.
    EXPECT_TRUE(window_.isActiveWindow());
}

} // namespace
