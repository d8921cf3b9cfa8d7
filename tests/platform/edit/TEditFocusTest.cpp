/*
 * Checks what moving the focus does to the selection, the caret and the drawing of three edit
 * fields, whether by Tab, by a click or by activating the window. The fixture gives each field a
 * text and lists the fields by index, so that table rows can name a field by number. A typical
 * test makes a selection, moves the focus, asserts where the focus went and only then compares
 * SelStart and SelLength. The tests of creation order, defaults and the first activation build
 * their own fields instead of using the fixture.
 */
#include "EditFieldsTest.h"
#include "NamedRow.h"

#include <QFontMetrics>
#include <QImage>
#include <array>

using namespace edit_test;

namespace {

class FocusTest : public EditWindowTest {
protected:
    std::array<TEdit*, 3> edits{&fields.edit1, &fields.edit2, &fields.edit3};

    // The fields must not be empty: AllSelected also holds for an empty text with the caret at 0,
    // so it would prove nothing.
    void SetUp() override {
        EditWindowTest::SetUp();
        fields.edit1.SetText("123");
        fields.edit2.SetText("7B");
        fields.edit3.SetText("1111011");
    }

    // Deactivates the window by activating another one, then activates it again.
    void Reactivate() {
        // A second top-level window takes the activation. It lives until the function returns, so
        // it is destroyed only after the first window is active again.
        QWidget other;
        other.resize(50, 50);
        other.show();
        other.activateWindow();
        // A failed ASSERT returns from this helper only; the calling test still runs its own
        // checks.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&other));
        fields.window.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&fields.window));
        // Handles events still queued after the activation, so the caller reads the settled focus
        // and selection.
        QCoreApplication::processEvents();
    }

    static bool AllSelected(const TEdit& edit) {
        return edit.SelStart() == 0 && edit.SelLength() == static_cast<int>(edit.Text().size());
    }
};

// --- Tab order ---

struct TabOrderRow : quorvel::test::NamedRow {
    std::array<int, 3> tabOrders;  // of Edit1, Edit2, Edit3
    // This is the inverse of tabOrders: entry n is the index of the field whose place is n. The
    // rows below are their own inverses, so both columns look alike, but places {1, 2, 0} would
    // give the cycle {2, 0, 1}.
    std::array<int, 3> focusCycle; // which field Tab moves to, starting from the first
};

const TabOrderRow kTabOrders[] = {
    {"Layout", {0, 1, 2}, {0, 1, 2}},
    {"Reversed", {2, 1, 0}, {2, 1, 0}},
    {"SecondFirst", {1, 0, 2}, {1, 0, 2}},
};

class TabOrderTest : public FocusTest, public testing::WithParamInterface<TabOrderRow> {
protected:
    int FocusedIndex() const {
        for (int i = 0; i < 3; ++i) {
            if (edits[static_cast<std::size_t>(i)]->Focused()) {
                return i;
            }
        }
        // No field has the focus. The value matches no index, so a comparison with an expected
        // field fails.
        return -1;
    }
};

TEST_P(TabOrderTest, TabCyclesForwardAndShiftTabBackSelectingAll) {
    const TabOrderRow& row = GetParam();
    for (std::size_t i = 0; i < 3; ++i) {
        edits[i]->SetTabOrder(row.tabOrders[i]);
    }
    const auto& cycle = row.focusCycle;
    edits[static_cast<std::size_t>(cycle[0])]->SetFocus();

    for (std::size_t step = 1; step <= 3; ++step) {
        Press(Qt::Key_Tab);
        // Steps 1, 2 and 3 expect cycle[1], cycle[2] and cycle[0], so the third Tab wraps round to
        // the start, where the backward loop begins.
        const int expected = cycle[step % 3];
        ASSERT_EQ(FocusedIndex(), expected) << "Tab " << step;
        EXPECT_TRUE(AllSelected(*edits[static_cast<std::size_t>(expected)])) << "Tab " << step;
    }
    for (std::size_t step = 1; step <= 3; ++step) {
        Press(Qt::Key_Tab, Qt::ShiftModifier);
        // Steps 1, 2 and 3 expect cycle[2], cycle[1] and cycle[0]: the first Shift+Tab wraps
        // backwards from the start.
        const int expected = cycle[(3 - step) % 3];
        ASSERT_EQ(FocusedIndex(), expected) << "Shift+Tab " << step;
        EXPECT_TRUE(AllSelected(*edits[static_cast<std::size_t>(expected)]))
            << "Shift+Tab " << step;
    }
}

INSTANTIATE_TEST_SUITE_P(Orders, TabOrderTest, testing::ValuesIn(kTabOrders),
                         quorvel::test::RowName());

TEST(TEditTabOrderTest, FieldsTakeTheirPlacesInOrderOfCreation) {
    ThreeFields fields;
    EXPECT_EQ(fields.edit1.TabOrder(), 0);
    EXPECT_EQ(fields.edit2.TabOrder(), 1);
    EXPECT_EQ(fields.edit3.TabOrder(), 2);
}

// Three Tabs go round from Edit1 through Edit2 and Edit3 back to Edit1, where "23" had been
// selected. On the return all six characters must be selected, not those two.
TEST_F(FocusTest, TabReplacesAKeptPartialSelectionByTheWholeText) {
    fields.edit1.SetText("123456");
    fields.edit1.SetFocus();
    fields.edit1.SetSelStart(1);
    fields.edit1.SetSelLength(2);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    Press(Qt::Key_Tab);
    ASSERT_TRUE(fields.edit1.Focused());
    EXPECT_TRUE(AllSelected(fields.edit1));
}

// Tab selects the whole "7B" in Edit2, so F replaces both characters; with a bare caret some of
// the old text would remain.
TEST_F(FocusTest, TheNextTypedCharacterReplacesTheTextTabSelected) {
    fields.edit1.SetFocus();
    Press(Qt::Key_Tab);
    Type("F");
    EXPECT_EQ(fields.edit2.Text(), "F");
}

// --- Mouse ---

TEST_F(FocusTest, AClickPlacesTheCaretWhereClickedAndSelectsNothing) {
    // With six digits, the caret position 3 differs from both ends, so a caret merely put at the
    // start or the end would fail.
    fields.edit2.SetText("123456");
    fields.edit1.SetFocus();
    QWidget* widget = fields.edit2.Widget();
    // Between the 3 and the 4: past the edge, the margin and three digits.
    const int x = 4 + QFontMetrics(widget->font()).horizontalAdvance("123");
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(x, widget->height() / 2));
    ASSERT_TRUE(fields.edit2.Focused());
    EXPECT_EQ(fields.edit2.SelLength(), 0);
    EXPECT_EQ(fields.edit2.SelStart(), 3);
}

TEST_F(FocusTest, AClickIntoAFieldWithAKeptSelectionClearsIt) {
    fields.edit1.SetFocus();
    fields.edit1.SelectAll();
    Press(Qt::Key_Tab);
    QWidget* widget = fields.edit1.Widget();
    // The click lands left of the first digit. SelStart would be 0 with the old selection too, so
    // it is SelLength, 3 before and 0 after, that shows the selection was cleared.
    QTest::mouseClick(widget, Qt::LeftButton, Qt::NoModifier, QPoint(4, widget->height() / 2));
    ASSERT_TRUE(fields.edit1.Focused());
    EXPECT_EQ(fields.edit1.SelLength(), 0);
    EXPECT_EQ(fields.edit1.SelStart(), 0);
}

// --- HideSelection ---

struct HideSelectionRow : quorvel::test::NamedRow {
    bool hideSelection;
    bool leaveByClick;
    // 2 means that "23" of "12345" is still selected, 0 that the selection is gone.
    int lengthAfter;
};

const HideSelectionRow kHideSelections[] = {
    {"ShownAfterTab", false, false, 2},
    {"ShownAfterClickElsewhere", false, true, 2},
    {"HiddenAfterTab", true, false, 0},
    {"HiddenAfterClickElsewhere", true, true, 0},
};

class HideSelectionTest : public FocusTest, public testing::WithParamInterface<HideSelectionRow> {};

TEST_P(HideSelectionTest, DecidesWhetherTheSelectionOutlivesTheFocus) {
    const HideSelectionRow& row = GetParam();
    TEdit& edit = fields.edit2;
    edit.SetHideSelection(row.hideSelection);
    edit.SetText("12345");
    edit.SetFocus();
    edit.SetSelStart(1);
    edit.SetSelLength(2);

    if (row.leaveByClick) {
        // Both ways of leaving end in Edit3, the field after Edit2, so the checks below serve
        // either.
        QTest::mouseClick(fields.edit3.Widget(), Qt::LeftButton);
    } else {
        Press(Qt::Key_Tab);
    }

    ASSERT_TRUE(fields.edit3.Focused());
    EXPECT_EQ(edit.SelLength(), row.lengthAfter);
    // Without a selection SelStart is just the caret, whose place this test leaves open.
    if (row.lengthAfter > 0) {
        EXPECT_EQ(edit.SelStart(), 1);
    }
}

INSTANTIATE_TEST_SUITE_P(Settings, HideSelectionTest, testing::ValuesIn(kHideSelections),
                         quorvel::test::RowName());

TEST(TEditHideSelectionTest, IsOnByDefault) {
    QWidget surface;
    TEdit edit(&surface);
    EXPECT_TRUE(edit.HideSelection());
}

// --- The caret ---

// Two carets: the decimal field keeps its selection shown when Tab moves on, and QLineEdit then
// kept drawing a steady caret beside it while the focused field's caret blinked.
TEST_F(FocusTest, AFieldThatKeepsItsSelectionDrawsNoCaretWithoutTheFocus) {
    QLineEdit& line = LineEdit(fields.edit1);
    // Starting from Edit3 makes Edit1 be entered by Tab, which selects its whole text.
    fields.edit3.SetFocus();
    Press(Qt::Key_Tab);
    ASSERT_TRUE(fields.edit1.Focused());
    ASSERT_TRUE(AllSelected(fields.edit1));
    // Entering a field starts the caret's blink in its shown phase.
    const QImage focused = line.grab().toImage();
    // Taken while the field has the focus; it bounds the area in which the two images may differ.
    const QRect caret = line.inputMethodQuery(Qt::ImCursorRectangle).toRect();

    Press(Qt::Key_Tab);

    ASSERT_TRUE(fields.edit2.Focused());
    ASSERT_TRUE(AllSelected(fields.edit1));
    const QImage unfocused = line.grab().toImage();
    // The loops use the bounds of the first image to read pixels of both.
    ASSERT_EQ(unfocused.size(), focused.size());
    int caretPixels = 0;
    for (int y = 0; y < focused.height(); ++y) {
        for (int x = 0; x < focused.width(); ++x) {
            // The selection has to look the same in both images, so a differing pixel outside the
            // caret rectangle ends the test. Differences inside it are counted as the caret having
            // gone.
            if (focused.pixel(x, y) != unfocused.pixel(x, y)) {
                ASSERT_TRUE(caret.contains(x, y))
                    << "changed outside the caret at " << x << ", " << y;
                ++caretPixels;
            }
        }
    }
    EXPECT_GT(caretPixels, 0) << "the caret is still drawn";
}

// --- Window activation ---

TEST(TEditActivationTest, TheFirstActivationSelectsTheFirstFieldsWholeText) {
    ThreeFields fields;
    fields.edit1.SetText("123");
    ASSERT_TRUE(fields.ShowActive());
    ASSERT_TRUE(fields.edit1.Focused());
    EXPECT_EQ(fields.edit1.SelStart(), 0);
    EXPECT_EQ(fields.edit1.SelLength(), 3);
}

// A later activation puts back the selection the window had: in the focused field, and in a field
// that shows its selection without the focus (Edit1) after Tab moved on.
struct ActivationRow : quorvel::test::NamedRow {
    // The first row selects the "B" of "7B" in Edit2 and stays there; the second selects "23" of
    // "123" in Edit1 and tabs on to Edit2.
    std::size_t selected; // the field whose selection is made, focused
    int selStart;
    int selLength;
    bool tabAway;
    std::size_t focused; // the field focused after the activation
};

const ActivationRow kActivations[] = {
    {"TheFocusedFieldsSelection", 1, 1, 1, false, 1},
    {"TheSelectionOfAFieldThatShowsItWithoutFocus", 0, 1, 2, true, 1},
};

class LaterActivationTest : public FocusTest, public testing::WithParamInterface<ActivationRow> {};

// Each row selects only part of a text, so selecting everything on activation, as the first
// activation does, would change SelStart and SelLength and fail here.
TEST_P(LaterActivationTest, KeepsTheSelection) {
    const ActivationRow& row = GetParam();
    TEdit& field = *edits[row.selected];
    field.SetFocus();
    field.SetSelStart(row.selStart);
    field.SetSelLength(row.selLength);
    if (row.tabAway) {
        Press(Qt::Key_Tab);
    }
    Reactivate();
    ASSERT_TRUE(edits[row.focused]->Focused());
    EXPECT_EQ(field.SelStart(), row.selStart);
    EXPECT_EQ(field.SelLength(), row.selLength);
}

INSTANTIATE_TEST_SUITE_P(Activations, LaterActivationTest, testing::ValuesIn(kActivations),
                         quorvel::test::RowName());

} // namespace
