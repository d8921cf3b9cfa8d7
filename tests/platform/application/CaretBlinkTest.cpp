/*
 * Checks the limiter that stops the text caret's blinking after a spell without input and starts
 * it again on the next input. Its effect shows in the application-wide cursor flash time: the
 * user's value while it counts, 0 while the caret rests. The fixture shows a window with a focused
 * field, and the tests watch the flash time, the limiter's Counting state and the timers
 * registered for the field.
 */
#include "CaretBlinkLimit.h"
#include "NamedRow.h"

#include <QAbstractEventDispatcher>
#include <QApplicationStateChangeEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QStyleHints>
#include <QTest>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>
#include <chrono>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <string>

namespace {

using namespace std::chrono_literals;

constexpr auto kIdleLimit = 100ms;
// An upper bound only: the wait returns as soon as the limiter rests, so a slow machine has room
// without delaying a fast one.
constexpr int kGenerousWaitMs = 5000;

int FlashTime() {
    return QGuiApplication::styleHints()->cursorFlashTime();
}

// The line control inside a QLineEdit owns the blink timer.
QObject* LineControl(QLineEdit& edit) {
    // The control's class is private to Qt, so it is found by class name among the direct
    // children; null means that no child bears that name.
    for (QObject* child : edit.children()) {
        if (qstrcmp(child->metaObject()->className(), "QWidgetLineControl") == 0) {
            return child;
        }
    }
    return nullptr;
}

// Looks at the armed timer, not at pixels. A missing line control also gives false, so false alone
// does not prove a steady caret.
bool Blinks(QLineEdit& edit) {
    QObject* control = LineControl(edit);
    return control != nullptr &&
           !QAbstractEventDispatcher::instance()->registeredTimers(control).isEmpty();
}

// An active window with two line edits, the first one focused, so that its caret blinks.
class CaretBlinkTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_GE(userFlashTime, 2) << "the platform gives no blink to limit";
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(&first);
        layout->addWidget(&second);
        window.show();
        window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window));
        first.setFocus();
        // Created last, once the window is active and the field has been given the focus, so that
        // the first spell starts from a known state.
        limiter = std::make_unique<CaretBlinkLimit>(kIdleLimit);
    }

    void TearDown() override {
        // Destroyed before the check, because its destruction is what has to give the flash time
        // back.
        limiter.reset();
        EXPECT_EQ(FlashTime(), userFlashTime) << "the limiter left the user's flash time changed";
    }

    bool WaitUntilResting() {
        return QTest::qWaitFor([this] { return !limiter->Counting(); }, kGenerousWaitMs);
    }

    // Read while the members are built, before SetUp creates the limiter that changes the value.
    const int userFlashTime = FlashTime();
    // Declared before the edits so that it is destroyed after them: the edits then leave their
    // parent first, and the window does not try to delete members.
    QWidget window;
    QLineEdit first;
    QLineEdit second;
    std::unique_ptr<CaretBlinkLimit> limiter;
};

TEST_F(CaretBlinkTest, BlinksUntilTheIdleLimit) {
    EXPECT_TRUE(limiter->Counting());
    EXPECT_EQ(FlashTime(), userFlashTime);
    EXPECT_TRUE(Blinks(first));
}

TEST_F(CaretBlinkTest, AfterTheIdleLimitTheCaretIsSteadyAndNothingStaysArmed) {
    ASSERT_NE(LineControl(first), nullptr);

    ASSERT_TRUE(WaitUntilResting());

    EXPECT_EQ(FlashTime(), 0);
    EXPECT_FALSE(Blinks(first));
    EXPECT_FALSE(limiter->Counting());
    EXPECT_TRUE(QAbstractEventDispatcher::instance()->registeredTimers(limiter.get()).isEmpty());
}

TEST_F(CaretBlinkTest, ARestingCaretStaysSteady) {
    ASSERT_TRUE(WaitUntilResting());

    // Three idle limits, 300 ms, give a blink that comes back by itself time to show.
    QTest::qWait(static_cast<int>(3 * kIdleLimit.count()));

    EXPECT_FALSE(limiter->Counting());
    EXPECT_FALSE(Blinks(first));
}

// Each kind of input brings the blink back for a new spell.
struct WakeCase : quorvel::test::NamedRow {
    std::function<void(QWidget& window, QLineEdit& first, QLineEdit& second)> input;
};

class CaretBlinkWakeTest : public CaretBlinkTest, public testing::WithParamInterface<WakeCase> {};

TEST_P(CaretBlinkWakeTest, BringsTheBlinkBack) {
    ASSERT_TRUE(WaitUntilResting());
    ASSERT_EQ(FlashTime(), 0);

    GetParam().input(window, first, second);

    EXPECT_EQ(FlashTime(), userFlashTime);
    EXPECT_TRUE(limiter->Counting());
    // Either field may hold the focus by now, as one of the inputs moves it to the second.
    EXPECT_TRUE(Blinks(first) || Blinks(second));
    EXPECT_TRUE(WaitUntilResting()) << "the new spell never ended";
    EXPECT_EQ(FlashTime(), 0);
}

const WakeCase kWakeCases[] = {
    {"KeyPress", [](QWidget&, QLineEdit& first, QLineEdit&) { QTest::keyPress(&first, 'a'); }},
    {"ModifierKeyAlone",
     [](QWidget&, QLineEdit& first, QLineEdit&) { QTest::keyPress(&first, Qt::Key_Shift); }},
    {"MousePressOnTheWindow",
     [](QWidget& window, QLineEdit& first, QLineEdit&) {
         QTest::mousePress(window.windowHandle(), Qt::LeftButton, {},
                           first.mapTo(&window, first.rect().center()));
     }},
    {"MouseMoveOverTheWindow",
     [](QWidget& window, QLineEdit&, QLineEdit&) {
         QTest::mouseMove(window.windowHandle(), QPoint(3, 3));
     }},
    {"InputMethodCommit",
     [](QWidget&, QLineEdit& first, QLineEdit&) {
         QInputMethodEvent event;
         event.setCommitString(QStringLiteral("7"));
         QCoreApplication::sendEvent(&first, &event);
     }},
    {"FocusMovesToAnotherField",
     [](QWidget&, QLineEdit&, QLineEdit& second) { second.setFocus(Qt::TabFocusReason); }},
};

INSTANTIATE_TEST_SUITE_P(Inputs, CaretBlinkWakeTest, testing::ValuesIn(kWakeCases),
                         quorvel::test::RowName());

TEST_F(CaretBlinkTest, EveryInputStartsTheSpellAfresh) {
    ASSERT_TRUE(WaitUntilResting());
    QTest::keyPress(&first, 'a');

    // Typing on before the spell ends keeps the blink for a full spell after the last key.
    for (int i = 0; i < 5; ++i) {
        // Five rounds of 50 ms make 250 ms, well past the 100 ms limit, so the blink survives only
        // if each key restarts the count.
        QTest::qWait(static_cast<int>(kIdleLimit.count() / 2));
        QTest::keyPress(&first, 'a');
        EXPECT_TRUE(limiter->Counting());
        EXPECT_EQ(FlashTime(), userFlashTime);
    }
}

// The offscreen platform never deactivates the program; stand in for a platform that does.
void ChangeApplicationState(Qt::ApplicationState state) {
    QApplicationStateChangeEvent event(state);
    QCoreApplication::sendEvent(QCoreApplication::instance(), &event);
}

TEST_F(CaretBlinkTest, AnInactiveProgramRestsAtOnceAndIgnoresInput) {
    ChangeApplicationState(Qt::ApplicationInactive);

    EXPECT_FALSE(limiter->Counting());
    EXPECT_EQ(FlashTime(), 0);

    // Both of these inputs wake a resting caret while the program is active; here neither may.
    QTest::mouseMove(window.windowHandle(), QPoint(3, 3));
    second.setFocus(Qt::OtherFocusReason);
    EXPECT_FALSE(limiter->Counting());
    EXPECT_EQ(FlashTime(), 0);
    ChangeApplicationState(Qt::ApplicationActive);
}

TEST_F(CaretBlinkTest, ActivationBringsTheBlinkBack) {
    ChangeApplicationState(Qt::ApplicationInactive);
    ASSERT_EQ(FlashTime(), 0);

    ChangeApplicationState(Qt::ApplicationActive);

    EXPECT_TRUE(limiter->Counting());
    EXPECT_EQ(FlashTime(), userFlashTime);
    EXPECT_TRUE(Blinks(first));
}

} // namespace
