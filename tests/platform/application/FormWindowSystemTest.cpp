#include "TApplication.h"
#include "WindowSystem.h"

#include <QLineEdit>
#include <QTest>
#include <QTimer>
#include <QWindow>
#include <gtest/gtest.h>
#include <vector>

namespace {

// Stands in for the windowing backend: records what the forms ask of it and lets a test play the
// events that only a real window system sends.
class FakeWindowSystem final : public WindowSystem {
public:
    class Watch final : public WindowWatch {
    public:
        explicit Watch(bool& alive) : alive_(alive) { alive_ = true; }
        ~Watch() override { alive_ = false; }

    private:
        bool& alive_;
    };

    void KeepToMinimizeAndClose(QWindow& window) override {
        keptVisible = window.isVisible();
        kept.push_back(&window);
    }

    std::unique_ptr<WindowWatch> Watch(QWindow& window, WindowEvents windowEvents) override {
        watched = &window;
        events = std::move(windowEvents);
        return std::make_unique<class Watch>(watchAlive);
    }

    void ReadSelection(SelectionSource, qsizetype, QObject*, SelectionDone done) override {
        done(QString());
    }

    bool SelectionMayHaveText(SelectionSource) override { return false; }

    std::vector<QWindow*> kept;
    bool keptVisible = true;
    QWindow* watched = nullptr;
    WindowEvents events;
    bool watchAlive = false;
};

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

class FormWindowSystemTest : public testing::Test {
protected:
    void SetUp() override {
        UseWindowSystem(&fake_);
        Application->CreateForm(form_);
    }

    void TearDown() override {
        delete Application->MainForm();
        UseWindowSystem(previous_);
    }

    // Runs the scenario inside the loop; the run goes on until the scenario closes the form or
    // the events it plays do.
    int RunWith(std::function<void()> scenario) {
        QTimer::singleShot(0, [scenario] { scenario(); });
        return Application->Run();
    }

    void CloseIfOpen() {
        if (Application->MainForm() != nullptr) {
            form_->Close();
        }
    }

    QWidget* Window() const { return form_->Surface(); }

    WindowSystem* previous_ = &Windowing();
    FakeWindowSystem fake_;
    TwoFieldForm* form_ = nullptr;
};

TEST_F(FormWindowSystemTest, WindowIsKeptToMinimizeAndCloseBeforeItIsMappedAndWatched) {
    RunWith([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        ASSERT_EQ(fake_.kept.size(), 1U);
        EXPECT_EQ(fake_.kept.front(), Window()->windowHandle());
        EXPECT_FALSE(fake_.keptVisible);
        EXPECT_EQ(fake_.watched, Window()->windowHandle());
        EXPECT_TRUE(fake_.watchAlive);
        CloseIfOpen();
    });

    // The watch goes with the form, so no event reaches a form that has gone.
    EXPECT_FALSE(fake_.watchAlive);
}

TEST_F(FormWindowSystemTest, WindowDestroyedByAnotherClientEndsTheRunWithZero) {
    QPointer<QWidget> window = Window();
    const int status = RunWith([&] {
        ASSERT_TRUE(QTest::qWaitForWindowExposed(Window()));
        fake_.events.destroyed();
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

        fake_.events.managerStateChanged(true);
        EXPECT_TRUE(Window()->isMinimized());

        fake_.events.managerStateChanged(false);
        EXPECT_FALSE(Window()->isMinimized());
        ASSERT_TRUE(QTest::qWaitForWindowActive(Window()));
        EXPECT_EQ(QApplication::focusWidget(), form_->second);

        Application->Minimize();
        EXPECT_TRUE(Window()->isMinimized());
        CloseIfOpen();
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
        CloseIfOpen();
    });
}

} // namespace
