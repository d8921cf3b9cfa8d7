/*
 * Tests the life of forms under the global Application: which one becomes the main form, what ends
 * Run and what is left afterwards. Run blocks, so a test queues a zero timer beforehand and acts
 * from inside the event loop. Run also destroys the forms, so the checks after it rely on flags
 * set during the run and not on the form pointers.
 */
#include "NamedRow.h"
#include "TApplication.h"

#include <QPointer>
#include <QTimer>
#include <QWindow>
#include <csignal>
#include <functional>
#include <gtest/gtest.h>
#include <string>

namespace {

class PlainForm : public TForm {};

TEST(ApplicationCreateForm, FirstFormCreatedIsTheMainForm) {
    PlainForm* first = nullptr;
    PlainForm* second = nullptr;
    Application->CreateForm(first);
    Application->CreateForm(second);

    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(Application->MainForm(), first);

    // No Run takes place here to destroy the forms, so the test deletes them. The second form does
    // not take over as main form.
    delete first;
    EXPECT_EQ(Application->MainForm(), nullptr);
    delete second;
}

// Every way a run can end takes the close path and ends with status 0.
struct EndCase : quorvel::test::NamedRow {
    std::function<void(TForm&)> end;
};

class ApplicationEndTest : public testing::TestWithParam<EndCase> {};

TEST_P(ApplicationEndTest, RunReturnsZeroAndDestroysTheForms) {
    PlainForm* form = nullptr;
    Application->CreateForm(form);
    // A QPointer turns null when its widget is destroyed, so it can still be asked after Run, when
    // the form pointer no longer may be used.
    QPointer<QWidget> window = form->Surface();
    bool wasVisible = false;
    QTimer::singleShot(0, [&] {
        wasVisible = window->isVisible();
        GetParam().end(*form);
    });

    EXPECT_EQ(Application->Run(), 0);

    EXPECT_TRUE(wasVisible);
    EXPECT_TRUE(window.isNull());
    EXPECT_EQ(Application->MainForm(), nullptr);
}

// The signals are raised in the test process itself, where their default action would end the
// whole test runner.
const EndCase kEndCases[] = {
    {"CloseOfTheMainForm", [](TForm& form) { form.Close(); }},
    {"WindowManagerClose", [](TForm& form) { form.Surface()->windowHandle()->close(); }},
#ifndef Q_OS_WIN
    // Windows ends a session with window messages, not signals.
    {"Sigterm", [](TForm&) { std::raise(SIGTERM); }},
    {"Sighup", [](TForm&) { std::raise(SIGHUP); }},
    {"Sigint", [](TForm&) { std::raise(SIGINT); }},
#endif
    {"CloseWhileMinimized",
     [](TForm& form) {
         Application->Minimize();
         form.Close();
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, ApplicationEndTest, testing::ValuesIn(kEndCases),
                         quorvel::test::RowName());

TEST(ApplicationRun, ClosingAnotherFormDoesNotEndTheRun) {
    PlainForm* main = nullptr;
    PlainForm* other = nullptr;
    Application->CreateForm(main);
    Application->CreateForm(other);
    bool mainStillShown = false;
    QTimer::singleShot(0, [&] {
        other->Surface()->show();
        other->Close();
        // Looks again after the loop has had 20 ms to react to the other form's close. Had that
        // ended the run, the flag would still be false when Run returned.
        QTimer::singleShot(20, [&] {
            mainStillShown = main->Surface()->isVisible();
            main->Close();
        });
    });

    EXPECT_EQ(Application->Run(), 0);
    EXPECT_TRUE(mainStillShown);
}

TEST(ApplicationRun, CloseInsideOnShowEndsTheRunAtOnce) {
    PlainForm* form = nullptr;
    Application->CreateForm(form);
    form->OnShow = [form](TObject*) { form->Close(); };
    bool loopRan = false;
    QTimer::singleShot(0, [&] { loopRan = true; });

    EXPECT_EQ(Application->Run(), 0);
    EXPECT_FALSE(loopRan);
    // The zero timer is still queued and refers to loopRan, so it is let fire here while that
    // variable exists, not in a later test's loop.
    QCoreApplication::processEvents();
}

} // namespace
