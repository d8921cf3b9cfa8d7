/*
 * Runs a small main form under the real application loop and checks how its window is set up,
 * placed and shown, and how it takes being minimized, restored or changed from outside. RunWith
 * posts a scenario that starts once the loop runs, drives the form and checks it; the form is then
 * closed so that Run can return. The later tests install a fake windowing backend before the form
 * is created. The fake keeps the callbacks the form hands over, and the tests call them to play
 * the window system's part.
 */
#include "NamedRow.h"
#include "TApplication.h"
#include "WindowSystem.h"

#include <QLineEdit>
#include <QMessageBox>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <functional>
#include <gtest/gtest.h>
#include <stdexcept>
#include <vector>

namespace {

// Two fields are the least that can show which one had the focus: tests focus one, minimize, move
// the focus to the other and see which comes back.
class TwoFieldForm : public TForm {
public:
    TwoFieldForm() {
        SetClientSize(230, 96);
        first->setGeometry(10, 10, 100, 20);
        second->setGeometry(10, 40, 100, 20);
    }

    QLineEdit* first = new QLineEdit(Surface());
    QLineEdit* second = new QLineEdit(Surface());
};

// Runs the application on a fresh main form with the scenario inside the loop, then closes it.
class FormRunTest : public testing::Test {
protected:
    void SetUp() override { Application->CreateForm(form_); }

    void TearDown() override {
        // A test that stopped before Run leaves its form behind.
        delete Application->MainForm();
    }

    // Blocks until the run ends and returns its status, so a scenario may capture the test's
    // locals by reference. A failed ASSERT inside a scenario leaves only the scenario, and the
    // form is still closed below.
    int RunWith(std::function<void()> scenario) {
        QTimer::singleShot(0, [this, scenario] {
            scenario();
            // The scenario may have ended the form already, and then form_ no longer points to a
            // live object.
            if (Application->MainForm() != nullptr) {
                form_->Close();
            }
        });
        return Application->Run();
    }

    QWidget* Window() const { return form_->Surface(); }

    bool WaitActive() const { return QTest::qWaitForWindowActive(Window()); }

    TwoFieldForm* form_ = nullptr;
};

TEST_F(FormRunTest, IsAHiddenFramelessFixedSizeWindowTitledWithTheApplicationTitle) {
    form_->SetCaption("Form1");

    EXPECT_FALSE(Window()->isVisible());
    EXPECT_TRUE(Window()->isWindow());
    EXPECT_TRUE(Window()->windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_FALSE(Window()->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_FALSE(Window()->windowFlags().testFlag(Qt::Tool));
    // Equal minimum and maximum sizes are what make the window's size fixed.
    EXPECT_EQ(Window()->minimumSize(), QSize(230, 96));
    EXPECT_EQ(Window()->maximumSize(), QSize(230, 96));
    EXPECT_EQ(form_->ClientWidth(), 230);
    EXPECT_EQ(form_->ClientHeight(), 96);
    EXPECT_EQ(Window()->windowTitle().toStdString(), Application->Title());
    EXPECT_EQ(form_->Caption(), "Form1");
}

TEST_F(FormRunTest, ColorPaintsTheBackground) {
    form_->SetColor(0x996633);
    EXPECT_TRUE(Window()->autoFillBackground());
    // The colour number holds red in its lowest byte: 0x996633 is red 0x33, green 0x66 and blue
    // 0x99.
    EXPECT_EQ(Window()->palette().color(QPalette::Window), QColor(0x33, 0x66, 0x99));
}

TEST_F(FormRunTest, PositionMovesWithoutResizing) {
    form_->SetLeft(120);
    form_->SetTop(80);
    EXPECT_EQ(form_->Left(), 120);
    EXPECT_EQ(form_->Top(), 80);
    EXPECT_EQ(Window()->size(), QSize(230, 96));
}

// The form is placed in OnShow and must first be seen there.
TEST_F(FormRunTest, OnShowRunsOnceBeforeTheWindowIsVisibleAndItsPlacementHolds) {
    int shows = 0;
    // Starts as true so that the check below fails if OnShow never runs.
    bool visibleInOnShow = true;
    TObject* sender = nullptr;
    form_->OnShow = [&](TObject* from) {
        ++shows;
        sender = from;
        visibleInOnShow = Window()->isVisible();
        form_->SetLeft(570);
        form_->SetTop(478);
    };
    QPoint shownAt;
    QPoint platformAt;

    EXPECT_EQ(RunWith([&] {
                  ASSERT_TRUE(WaitActive());
                  shownAt = QPoint(form_->Left(), form_->Top());
                  // Read from the platform window as well, since the widget's own position alone
                  // would not show that the placement reached it.
                  platformAt = Window()->windowHandle()->position();
                  // A minimize and restore and then a hide and show bring the window up again;
                  // none of them may call OnShow a second time.
                  Application->Minimize();
                  Application->Restore();
                  Window()->hide();
                  Window()->show();
              }),
              0);

    EXPECT_EQ(shows, 1);
    EXPECT_EQ(sender, form_);
    EXPECT_FALSE(visibleInOnShow);
    EXPECT_EQ(shownAt, QPoint(570, 478));
    EXPECT_EQ(platformAt, QPoint(570, 478));
}

// Notes the first time the window is shown and then ends the run.
class CloseWhenShown : public QObject {
public:
    // The filter must stay alive until the run has ended, because both the event filter and the
    // posted close use this object.
    explicit CloseWhenShown(TForm& form) : form_(form) { form.Surface()->installEventFilter(this); }
    bool shown = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Show && !shown) {
            shown = true;
            // The close is posted rather than made here, so that the Show event is fully handled
            // before the form goes.
            QTimer::singleShot(0, [this] { form_.Close(); });
        }
        // Returning false passes the event on, so the window is shown as it would be without the
        // filter.
        return false;
    }

private:
    TForm& form_;
};

TEST_F(FormRunTest, AnExceptionInOnShowIsReportedAndTheShowGoesOn) {
    form_->OnShow = [](TObject*) { throw std::logic_error("placement failed"); };
    QString reported;
    QTimer answer;
    // The message box holds up the code that opened it, so a repeating timer looks for it from the
    // event loop, notes its text and closes it. Ticks that find no box do nothing.
    QObject::connect(&answer, &QTimer::timeout, [&] {
        if (auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget())) {
            reported = box->text();
            box->close();
        }
    });
    answer.start(10);
    CloseWhenShown watcher(*form_);

    // Run is called directly here: the watcher ends the loop, and it does so only if the window is
    // shown in spite of the exception.
    EXPECT_EQ(Application->Run(), 0);

    // The report adds a full stop to the exception's text.
    EXPECT_EQ(reported, QStringLiteral("placement failed."));
    EXPECT_TRUE(watcher.shown);
}

TEST_F(FormRunTest, MinimizeKeepsPlaceSizeTextsAndFocusFieldAndRestoreGivesThemBack) {
    int shows = 0;
    form_->OnShow = [&](TObject*) { ++shows; };

    RunWith([&] {
        ASSERT_TRUE(WaitActive());
        form_->first->setText("123");
        form_->second->setText("7B");
        form_->second->setFocus();
        const QRect geometry = Window()->geometry();

        Application->Minimize();
        EXPECT_TRUE(Window()->isMinimized());

        // Already minimized: this second request must not take the focus field anew.
        form_->first->setFocus();
        Application->Minimize();
        EXPECT_TRUE(Window()->isMinimized());

        Application->Restore();
        EXPECT_FALSE(Window()->isMinimized());
        ASSERT_TRUE(WaitActive());
        // The focus was in the second field at the first minimize and was moved to the first field
        // while minimized. Had the second request noted the focus again, the first field would
        // come back here.
        EXPECT_EQ(QApplication::focusWidget(), form_->second);
        EXPECT_EQ(Window()->geometry(), geometry);
        EXPECT_EQ(form_->first->text(), QStringLiteral("123"));
        EXPECT_EQ(form_->second->text(), QStringLiteral("7B"));
    });

    EXPECT_EQ(shows, 1);
}

TEST_F(FormRunTest, RestoreWhenNotMinimizedDoesNothing) {
    RunWith([&] {
        ASSERT_TRUE(WaitActive());
        form_->second->setFocus();
        Application->Minimize();
        Application->Restore();
        ASSERT_TRUE(WaitActive());

        // The restore before this one has already given the focus back. If the remembered field
        // were still in use, this second restore would pull the focus to the second field.
        form_->first->setFocus();
        Application->Restore();
        // Lets anything the restore has posted run before the focus is checked.
        QCoreApplication::processEvents();
        EXPECT_EQ(QApplication::focusWidget(), form_->first);
    });
}

// The window manager iconifies and de-iconifies the window itself (taskbar, shortcuts).
TEST_F(FormRunTest, WindowManagerIconifyTakesTheMinimizePath) {
    RunWith([&] {
        ASSERT_TRUE(WaitActive());
        form_->second->setFocus();

        // The state is set on the window and not through the application, which must still note
        // the second field as the one to return to. The later Minimize then finds the window
        // minimized and must leave that note alone.
        Window()->setWindowState(Qt::WindowMinimized);
        form_->first->setFocus();
        Application->Minimize();

        Application->Restore();
        EXPECT_FALSE(Window()->isMinimized());
        ASSERT_TRUE(WaitActive());
        EXPECT_EQ(QApplication::focusWidget(), form_->second);
    });
}

TEST_F(FormRunTest, WindowManagerDeiconifyIsARestore) {
    int shows = 0;
    form_->OnShow = [&](TObject*) { ++shows; };

    RunWith([&] {
        ASSERT_TRUE(WaitActive());
        form_->second->setFocus();
        Application->Minimize();
        // Moves the focus away while minimized, so that finding it in the second field afterwards
        // proves a real restore and not just an untouched focus.
        form_->first->setFocus();

        Window()->setWindowState(Qt::WindowNoState);
        ASSERT_TRUE(WaitActive());
        EXPECT_EQ(QApplication::focusWidget(), form_->second);

        // The application knows it is no longer minimized: a new minimize acts.
        Application->Minimize();
        EXPECT_TRUE(Window()->isMinimized());
    });

    EXPECT_EQ(shows, 1);
}

// What some window managers grant any window, whatever it asks for, played on the platform window
// as the window system would report it.
struct GrantRow : quorvel::test::NamedRow {
    void (*grant)(QWindow& window);
};

// These act on the QWindow and pass by the form's own setters, so the form learns of the change
// only from the events that follow. The move, for example, takes a window from 570,478 to 270,178.
const GrantRow kGrants[] = {
    {{"Move"}, [](QWindow& window) { window.setPosition(window.position() - QPoint(300, 300)); }},
    {{"Resize"}, [](QWindow& window) { window.resize(500, 400); }},
    {{"Maximize"}, [](QWindow& window) { window.setWindowStates(Qt::WindowMaximized); }},
    {{"FullScreen"}, [](QWindow& window) { window.setWindowStates(Qt::WindowFullScreen); }},
};

// The parameter comes in through WithParamInterface because FormRunTest already derives from
// testing::Test, and TestWithParam would bring in that base a second time.
class FormGrantTest : public FormRunTest, public testing::WithParamInterface<GrantRow> {};

// The place is the program's last one, not where the window was first shown.
TEST_P(FormGrantTest, IsTakenBackToThePlaceAndSizeTheProgramGaveInTheNormalState) {
    RunWith([&] {
        ASSERT_TRUE(WaitActive());
        form_->SetLeft(570);
        form_->SetTop(478);
        const QRect place(570, 478, 230, 96);
        QWindow& native = *Window()->windowHandle();

        GetParam().grant(native);

        // The correction may come through later events, so this keeps the loop running until it
        // holds or the wait times out. Widget and platform window are both compared, as one can be
        // back in place while the other is not.
        EXPECT_TRUE(QTest::qWaitFor([&] {
            return Window()->geometry() == place && native.geometry() == place &&
                   Window()->windowState() == Qt::WindowNoState &&
                   native.windowStates() == Qt::WindowNoState;
        })) << "geometry "
            << Window()->geometry().x() << "," << Window()->geometry().y() << " "
            << Window()->width() << "x" << Window()->height() << ", state "
            << Window()->windowState().toInt();
    });
}

INSTANTIATE_TEST_SUITE_P(Grants, FormGrantTest, testing::ValuesIn(kGrants),
                         quorvel::test::RowName{});

// Stands in for the window system.
class FakeWindowSystem final : public WindowSystem {
public:
    // Mirrors its own lifetime in a flag of the fake, so a test can tell whether the form still
    // holds its watch. The flag must outlive the watch.
    class FakeWatch final : public WindowWatch {
    public:
        explicit FakeWatch(bool& alive) : alive_(alive) { alive_ = true; }
        ~FakeWatch() override { alive_ = false; }

    private:
        bool& alive_;
    };

    void KeepToMinimizeAndClose(QWindow& window) override {
        // Visibility is noted at the moment of the call, since the window will be visible by the
        // time a test looks.
        keptVisible = window.isVisible();
        kept.push_back(&window);
    }

    std::unique_ptr<WindowWatch> Watch(QWindow& window, WindowEvents windowEvents) override {
        watched = &window;
        // Keeps the form's callbacks for the tests to call, while the returned watch belongs to
        // the caller.
        events = std::move(windowEvents);
        return std::make_unique<FakeWatch>(watchAlive);
    }

    void ReadSelection(SelectionSource, qsizetype, QObject*, SelectionDone done) override {
        // Answers within the call, so no request is left pending when a form goes.
        done(QString());
    }

    bool SelectionMayHaveText(SelectionSource) override { return false; }

    ShowRequest StartShowRequest() const override { return startShowRequest; }

    // A test sets this before the run starts, because the form's window is first shown during the
    // run.
    ShowRequest startShowRequest = ShowRequest::Normal;
    std::vector<QWindow*> kept;
    bool keptVisible = true;
    QWindow* watched = nullptr;
    WindowEvents events;
    bool watchAlive = false;
};

// The same run on a window system that records what the form asks of it and lets a test play the
// events that only a real window system sends.
class FormWindowSystemTest : public FormRunTest {
protected:
    void SetUp() override {
        // The fake must be in place before the base creates the form, and it must stay until the
        // base has deleted it. TearDown therefore undoes the two steps in reverse order.
        UseWindowSystem(&fake_);
        FormRunTest::SetUp();
    }

    void TearDown() override {
        FormRunTest::TearDown();
        UseWindowSystem(previous_);
    }

    // Taken when the fixture is constructed, which is before SetUp replaces the window system.
    WindowSystem* previous_ = &Windowing();
    FakeWindowSystem fake_;
};

TEST_F(FormWindowSystemTest, WindowIsKeptToMinimizeAndCloseBeforeItIsMappedAndWatched) {
    RunWith([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        // Exactly one call is expected, and the ASSERT also guards front(), which must not be
        // called on an empty vector.
        ASSERT_EQ(fake_.kept.size(), 1U);
        EXPECT_EQ(fake_.kept.front(), Window()->windowHandle());
        EXPECT_FALSE(fake_.keptVisible);
        EXPECT_EQ(fake_.watched, Window()->windowHandle());
        EXPECT_TRUE(fake_.watchAlive);
    });

    // The watch goes with the form, so no event reaches a form that has gone.
    EXPECT_FALSE(fake_.watchAlive);
}

TEST_F(FormWindowSystemTest, WindowDestroyedByAnotherClientEndsTheRunWithZero) {
    // A QPointer turns null when its widget is destroyed, so it can still be asked after the run,
    // when form_ cannot.
    QPointer<QWidget> window = Window();
    const int status = RunWith([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        fake_.events.destroyed();
        EXPECT_FALSE(Window()->isVisible());
    });

    EXPECT_EQ(status, 0);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Application->MainForm(), nullptr);
}

// Qt keeps a minimize that no window manager carried out in its books; once a window manager
// shows the window as normal, the form is restored, with its focus field, and minimize works
// again.
TEST_F(FormWindowSystemTest, WindowManagerShowingTheWindowNormalRestoresTheForm) {
    RunWith([&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        form_->second->setFocus();
        Application->Minimize();
        ASSERT_TRUE(Window()->isMinimized());
        form_->first->setFocus();

        // A report of true agrees with the minimized state and must change nothing; only the
        // report of false below restores the form.
        fake_.events.managerStateChanged(true);
        EXPECT_TRUE(Window()->isMinimized());

        fake_.events.managerStateChanged(false);
        EXPECT_FALSE(Window()->isMinimized());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        EXPECT_EQ(QApplication::focusWidget(), form_->second);

        Application->Minimize();
        EXPECT_TRUE(Window()->isMinimized());
    });
}

TEST_F(FormWindowSystemTest, WindowManagerShowingANormalWindowNormalChangesNothing) {
    RunWith([&] {
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        form_->first->setFocus();
        const QRect geometry = Window()->geometry();

        fake_.events.managerStateChanged(false);

        EXPECT_FALSE(Window()->isMinimized());
        EXPECT_EQ(Window()->geometry(), geometry);
        EXPECT_EQ(QApplication::focusWidget(), form_->first);
    });
}

// The maximized state the program gave the window holds like its place: what the window system
// grants instead is taken back, and a minimize and restore bring the window back maximized.
TEST_F(FormWindowSystemTest, AMaximizedStartStaysMaximizedAgainstGrantsAndThroughMinimize) {
    fake_.startShowRequest = ShowRequest::Maximized;
    RunWith([&] {
        ASSERT_TRUE(WaitActive());
        QWindow& native = *Window()->windowHandle();
        // Widget and platform window each keep a state of their own, and the form is back only
        // when both say maximized.
        const auto maximized = [&] {
            return Window()->windowState() == Qt::WindowMaximized &&
                   native.windowStates() == Qt::WindowMaximized;
        };
        EXPECT_TRUE(QTest::qWaitFor(maximized));

        // One grant takes the maximized state away and the other replaces it, and both must be
        // undone.
        for (const Qt::WindowState granted : {Qt::WindowNoState, Qt::WindowFullScreen}) {
            native.setWindowStates(granted);
            EXPECT_TRUE(QTest::qWaitFor(maximized)) << "after a grant of state " << granted;
        }

        form_->second->setFocus();
        Application->Minimize();
        EXPECT_TRUE(Window()->isMinimized());
        Application->Restore();
        ASSERT_TRUE(WaitActive());
        EXPECT_TRUE(QTest::qWaitFor(maximized));
        EXPECT_EQ(QApplication::focusWidget(), form_->second);
    });
}

} // namespace
