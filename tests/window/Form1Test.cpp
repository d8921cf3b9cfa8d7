/*
 * Drives the real main window on Qt's offscreen platform and checks its layout, its painted
 * pixels, its keyboard handling and how it starts, minimizes and closes. Form1Test owns a form it
 * creates and shows itself, and sends keys and grabs pixels without running the application's
 * loop. Form1RunTest instead has Application create the form and run it, with the test's steps
 * queued as a scenario inside the loop. A run destroys the window before it returns, so those
 * tests copy what they need into locals during the scenario and compare it afterwards.
 */
#include "PlatformSkips.h"
#include "TApplication.h"
#include "TScreen.h"
#include "Unit1.h"

#include <QApplication>
#include <QImage>
#include <QLineEdit>
#include <QPointer>
#include <QTest>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>
#include <memory>
#include <ostream>
#include <string>

namespace {

// One live main window per test, shown on the offscreen screen.
class Form1Test : public testing::Test {
protected:
    // The order matters: a window has to be exposed before it can be activated, and the pending
    // events are processed so that the focus has settled. The tests send their keys to
    // QApplication::focusWidget(), which is null while no widget has the focus.
    void SetUp() override {
        form = std::make_unique<TForm1>();
        form->Surface()->window()->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form->Surface()->window()));
        form->Surface()->window()->activateWindow();
        QApplication::processEvents();
    }

    QWidget* Window() const { return form->Surface()->window(); }

    QImage Rendered() const {
        // Format_RGB32 reads back with full alpha, as qRgb() builds its colours, so pixels can be
        // compared with plain equality.
        return Window()->grab().toImage().convertToFormat(QImage::Format_RGB32);
    }

    std::unique_ptr<TForm1> form;
};

struct Box {
    const TControl* control;
    int left, top, width, height;
};

TEST_F(Form1Test, ControlsTakeTheirLayoutBoxes) {
    if (quorvel::test::kOnWindows) {
        GTEST_SKIP() << quorvel::test::kOffscreenFontsOnWindows;
    }
    // The picture's own size wins over its stored box; captions measure their text.
    const Box boxes[] = {
        {form->Image1, 0, 0, 229, 95},  {form->Label7, 210, 2, 13, 13},
        {form->Label8, 220, 2, 13, 13}, {form->Edit1, 32, 24, 147, 21},
        {form->Edit2, 32, 48, 147, 21}, {form->Edit3, 32, 72, 147, 21},
    };
    for (const Box& box : boxes) {
        ASSERT_NE(box.control, nullptr);
        const std::string& name = box.control->Name;
        EXPECT_EQ(box.control->Left(), box.left) << name;
        EXPECT_EQ(box.control->Top(), box.top) << name;
        EXPECT_EQ(box.control->Width(), box.width) << name;
        EXPECT_EQ(box.control->Height(), box.height) << name;
    }
    // One column and one row more than the picture's 229 by 95. Label8's box, from 220 with a
    // width of 13, ends at 233 and so reaches past the window's right edge.
    EXPECT_EQ(Window()->width(), 230);
    EXPECT_EQ(Window()->height(), 96);
}

TEST_F(Form1Test, CaptionsKeepTheirLeftEdgesAndPrefixesTheirRightEdges) {
    if (quorvel::test::kOnWindows) {
        GTEST_SKIP() << quorvel::test::kOffscreenFontsOnWindows;
    }
    EXPECT_EQ(form->Label1->Left(), 182);
    EXPECT_EQ(form->Label2->Left(), 182);
    EXPECT_EQ(form->Label3->Left(), 184);
    // A prefix sits against its field, so its right edge is what stays fixed: a wider text has to
    // move Left() down by as much as Width() grows. The width itself depends on the font and is
    // only required to be positive.
    EXPECT_EQ(form->Label5->Left() + form->Label5->Width(), 28);
    EXPECT_EQ(form->Label6->Left() + form->Label6->Width(), 30);
    for (const TLabel* label :
         {form->Label1, form->Label2, form->Label3, form->Label5, form->Label6}) {
        EXPECT_EQ(label->Height(), 13) << label->Name;
        EXPECT_GT(label->Width(), 0) << label->Name;
    }
    EXPECT_EQ(form->Label1->Caption(), "Dec");
    EXPECT_EQ(form->Label5->Caption(), "$");
    EXPECT_EQ(form->Label6->Caption(), "%");
}

TEST_F(Form1Test, CaptionsLabelTheirFields) {
    EXPECT_EQ(form->Label1->FocusControl(), form->Edit1);
    EXPECT_EQ(form->Label2->FocusControl(), form->Edit2);
    EXPECT_EQ(form->Label3->FocusControl(), form->Edit3);
    for (const TLabel* label : {form->Label5, form->Label6, form->Label7, form->Label8}) {
        EXPECT_EQ(label->FocusControl(), nullptr) << label->Name;
    }
}

TEST_F(Form1Test, HotSpotsCarryTheirHints) {
    EXPECT_EQ(form->Label7->Hint, "Get Down!");
    EXPECT_TRUE(form->Label7->ShowHint);
    EXPECT_EQ(form->Label8->Hint, "Close Quorvel");
    EXPECT_TRUE(form->Label8->ShowHint);
    EXPECT_FALSE(form->Label1->ShowHint);
}

TEST_F(Form1Test, FieldsHaveTheirLimitsAndSelectionRules) {
    EXPECT_EQ(form->Edit1->MaxLength(), 6);
    EXPECT_EQ(form->Edit2->MaxLength(), 0);
    EXPECT_EQ(form->Edit3->MaxLength(), 0);
    // This is what keeps the decimal field's selection after the focus leaves it, while the other
    // two drop theirs.
    EXPECT_FALSE(form->Edit1->HideSelection());
    EXPECT_TRUE(form->Edit2->HideSelection());
    EXPECT_TRUE(form->Edit3->HideSelection());
    for (const TEdit* edit : {form->Edit1, form->Edit2, form->Edit3}) {
        EXPECT_EQ(edit->Text(), "") << edit->Name;
    }
}

// The picture covers columns 0 to 228 and rows 0 to 94 of a 230 by 96 window, so column 229 and
// row 95 show the form's own black. The other pixels belong to the picture.
TEST_F(Form1Test, SkinShowsThroughAtThePixelsTheLayoutFixes) {
    const QImage image = Rendered();
    ASSERT_EQ(image.size(), QSize(230, 96));
    const QRgb black = qRgb(0, 0, 0);
    const QRgb lavender = qRgb(169, 158, 251);
    for (int y = 0; y < 96; ++y) {
        EXPECT_EQ(image.pixel(229, y), black) << "column 229, row " << y;
    }
    for (int x = 0; x < 230; ++x) {
        EXPECT_EQ(image.pixel(x, 95), black) << "row 95, column " << x;
    }
    for (int x = 0; x < 229; ++x) {
        EXPECT_EQ(image.pixel(x, 17), black) << x;
        EXPECT_EQ(image.pixel(x, 18), black) << x;
        EXPECT_EQ(image.pixel(x, 19), lavender) << x;
        EXPECT_EQ(image.pixel(x, 94), lavender) << x;
    }
    EXPECT_EQ(image.pixel(0, 50), lavender);
    EXPECT_EQ(image.pixel(228, 50), lavender);
    // Both points lie inside Label7's box (columns 210 to 222, rows 2 to 14), so they keep the
    // picture's colours only as long as the label paints nothing over them.
    EXPECT_EQ(image.pixel(216, 7), qRgb(255, 0, 0));
    EXPECT_EQ(image.pixel(216, 11), qRgb(255, 246, 0));
}

TEST_F(Form1Test, FieldsPaintTheirBackgroundColour) {
    const QImage image = Rendered();
    // Each point is ten rows below its field's top (24, 48 and 72) and far to the right of the
    // caret; the fields are empty, so no text can cover it.
    EXPECT_EQ(image.pixel(150, 34), qRgb(51, 85, 153));
    EXPECT_EQ(image.pixel(150, 58), qRgb(51, 85, 153));
    EXPECT_EQ(image.pixel(150, 82), qRgb(51, 85, 153));
}

TEST_F(Form1Test, DecimalFieldHasTheFocusFirst) {
    EXPECT_TRUE(form->Edit1->Focused());
    QTest::keyClicks(QApplication::focusWidget(), "5");
    EXPECT_EQ(form->Edit1->Text(), "5");
    EXPECT_EQ(form->Edit2->Text(), "5");
    EXPECT_EQ(form->Edit3->Text(), "101");
}

TEST_F(Form1Test, DecimalFieldReplacesALetterByZero) {
    // The key filter turns x into 0 before it is inserted, which makes the text 40, or 28 in hex.
    QTest::keyClicks(QApplication::focusWidget(), "4x");
    EXPECT_EQ(form->Edit1->Text(), "40");
    EXPECT_EQ(form->Edit2->Text(), "28");
}

TEST_F(Form1Test, TypingConvertsThroughTheRealFields) {
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    ASSERT_TRUE(form->Edit2->Focused());
    QTest::keyClicks(QApplication::focusWidget(), "1F");
    EXPECT_EQ(form->Edit1->Text(), "31");
    EXPECT_EQ(form->Edit2->Text(), "1F");
    EXPECT_EQ(form->Edit3->Text(), "11111");
    // G is no hex digit, so the filter puts a space in its place. The field keeps that space, and
    // the whole text then reads as zero rather than as 1F.
    QTest::keyClicks(QApplication::focusWidget(), "G");
    EXPECT_EQ(form->Edit2->Text(), "1F ");
    EXPECT_EQ(form->Edit1->Text(), "0");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    // Tab selects the field's whole text, so the 1 replaces the 0 left by the last conversion. The
    // 2 is filtered to 0, which gives 10, or 2 in decimal; without the selection the old 0 would
    // still be in front.
    QTest::keyClicks(QApplication::focusWidget(), "12");
    EXPECT_EQ(form->Edit3->Text(), "10");
    EXPECT_EQ(form->Edit1->Text(), "2");
}

TEST_F(Form1Test, DecimalSelectionStaysShownAfterTabButHexSelectionGoes) {
    QTest::keyClicks(QApplication::focusWidget(), "42");
    form->Edit1->SelectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form->Edit1->SelLength(), 2);
    // 42 is 2A in hex, and tabbing into the field selects both characters.
    EXPECT_EQ(form->Edit2->SelLength(), 2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(form->Edit2->SelLength(), 0);
    EXPECT_TRUE(form->Edit3->Focused());
}

// The main window run by the application, with a scenario inside the loop.
class Form1RunTest : public testing::Test {
protected:
    void SetUp() override {
        Application->CreateForm(form);
        window = form->Surface()->window();
    }

    void TearDown() override {
        // A test that stopped before Run leaves its form behind.
        delete Application->MainForm();
    }

    // Runs `scenario` once the window is active, then closes the window if it is still open.
    int RunWith(std::function<void()> scenario) {
        // Queued before Run() starts, so it fires on the first turns of the loop. The scenario may
        // capture the test's locals by reference, because Run() does not return until the window
        // has been closed.
        QTimer::singleShot(0, [this, scenario] {
            if (QTest::qWaitForWindowActive(window)) {
                scenario();
            } else {
                // ADD_FAILURE records the failure and carries on. A fatal assertion would return
                // from the lambda here, skip the close below and leave Run() waiting.
                ADD_FAILURE() << "the window never became active";
            }
            // The scenario may already have closed the window, and `form` is a plain pointer that
            // does not notice when its object is deleted. The application's main form and the
            // guarded window pointer are therefore checked before `form` is used.
            if (Application->MainForm() != nullptr && !window.isNull() && window->isVisible()) {
                form->Close();
            }
        });
        return Application->Run();
    }

    TForm1* form = nullptr;
    // QPointer turns null when the widget is destroyed, which lets a test ask after the run
    // whether the window is gone.
    QPointer<QWidget> window;
};

TEST_F(Form1RunTest, ShowPlacesTheWindowAtTheBottomRight) {
    // The offscreen screen: the window's right edge on the screen's, 26 rows free below it.
    ASSERT_EQ(QSize(Screen->Width(), Screen->Height()), QSize(800, 800));
    QPoint shownAt;
    EXPECT_EQ(RunWith([&] { shownAt = QPoint(form->Left(), form->Top()); }), 0);
    // 800 - 230 = 570 across, and 800 - 96 - 26 = 678 down.
    EXPECT_EQ(shownAt, QPoint(570, 678));
}

TEST_F(Form1RunTest, CloseHotSpotEndsTheRun) {
    // Starts as true so that a scenario that never ran fails the test instead of passing it.
    bool openAfterClick = true;
    EXPECT_EQ(RunWith([&] {
                  QTest::mouseClick(window->windowHandle(), Qt::LeftButton, {}, QPoint(225, 8));
                  openAfterClick = !window.isNull() && window->isVisible();
              }),
              0);
    EXPECT_FALSE(openAfterClick);
    EXPECT_TRUE(window.isNull());
}

// What the user does to minimize the window.
struct MinimizeCase {
    const char* name;
    std::function<void(TForm1&)> act;
};

void PrintTo(const MinimizeCase& row, std::ostream* out) {
    *out << row.name;
}

void PressCtrlIn(TEdit* field) {
    // The focus has to move first, because the key goes to whichever widget holds it.
    field->SetFocus();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Control);
}

class Form1MinimizeTest : public Form1RunTest, public testing::WithParamInterface<MinimizeCase> {};

TEST_P(Form1MinimizeTest, MinimizesTheApplication) {
    bool minimized = false;
    EXPECT_EQ(RunWith([&] {
                  GetParam().act(*form);
                  // Read inside the scenario, since RunWith closes the window right after it.
                  minimized = window->isMinimized();
              }),
              0);
    EXPECT_TRUE(minimized);
}

const MinimizeCase kMinimizeCases[] = {
    {"CtrlInTheDecimalField", [](TForm1& form) { PressCtrlIn(form.Edit1); }},
    {"CtrlInTheHexField", [](TForm1& form) { PressCtrlIn(form.Edit2); }},
    {"CtrlInTheBinaryField", [](TForm1& form) { PressCtrlIn(form.Edit3); }},
    {"ClickOnTheMinimizeHotSpot",
     [](TForm1& form) {
         // Column 215 belongs to the minimize box alone; columns 220 to 222 are shared with the
         // close box, which would take the click.
         QTest::mouseClick(form.Surface()->windowHandle(), Qt::LeftButton, {}, QPoint(215, 8));
     }},
};

INSTANTIATE_TEST_SUITE_P(Ways, Form1MinimizeTest, testing::ValuesIn(kMinimizeCases),
                         [](const testing::TestParamInfo<MinimizeCase>& info) {
                             // Used unchanged as the test's name, so a row's name must consist of
                             // characters GoogleTest accepts there and be unique in the table.
                             return std::string(info.param.name);
                         });

} // namespace
