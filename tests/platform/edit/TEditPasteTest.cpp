/*
 * Checks what a paste does to a field at its two extremes: a clipboard with no text to give, and
 * one with so much that the field would pass its bound. The empty cases start from the same text
 * and selection and paste by Shift+Insert, by Ctrl+V and from the context menu. The bound is
 * checked on PasteFits alone, with a table of texts, and then by key presses on a field in a
 * window. The clipboard belongs to the whole application, so every test that pastes fills it
 * first.
 */
#include "EditFieldsTest.h"
#include "NamedRow.h"
#include "PasteBound.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QImage>
#include <QMimeData>

using namespace edit_test;

namespace {

// --- A paste of nothing ---

// What the clipboard holds when there is nothing to paste.
enum class Nothing { Cleared, EmptyText, NoText };

struct NothingRow : quorvel::test::NamedRow {
    Nothing clipboard;
};

const NothingRow kNothing[] = {
    {"Cleared", Nothing::Cleared},
    {"EmptyText", Nothing::EmptyText},
    {"AnImageAndNoText", Nothing::NoText},
};

void Hold(Nothing nothing) {
    QClipboard& clipboard = *QGuiApplication::clipboard();
    switch (nothing) {
    case Nothing::Cleared:
        clipboard.clear();
        return;
    case Nothing::EmptyText:
        clipboard.setText(QString());
        return;
    case Nothing::NoText: {
        // The clipboard takes ownership of the data, so nothing deletes it here.
        auto* data = new QMimeData;
        // With an image and no text the clipboard is not empty, yet there is still nothing a text
        // field could take.
        data->setImageData(QImage(4, 4, QImage::Format_RGB32));
        clipboard.setMimeData(data);
        return;
    }
    }
}

class EmptyPasteTest : public EditWindowTest, public testing::WithParamInterface<NothingRow> {
protected:
    TEdit& edit = fields.edit2;

    void SetUp() override {
        EditWindowTest::SetUp();
        edit.SetText("1F2E");
        edit.SetFocus();
        // Selects "F2" in the middle of "1F2E". A paste that replaced the selection with an empty
        // string would leave "1E", so a wrong result shows in the text as well as in the
        // selection.
        edit.SetSelStart(1);
        edit.SetSelLength(2);
        Hold(GetParam().clipboard);
    }

    void ExpectUnchanged(const ChangeCounter& changes) {
        EXPECT_EQ(edit.Text(), "1F2E");
        EXPECT_EQ(edit.SelStart(), 1);
        EXPECT_EQ(edit.SelLength(), 2);
        EXPECT_EQ(changes.Count(), 0);
    }
};

TEST_P(EmptyPasteTest, ShiftInsertKeepsTheSelection) {
    // Made after SetUp has written the text, so that only the paste could be counted.
    ChangeCounter changes(edit);
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    ExpectUnchanged(changes);
}

TEST_P(EmptyPasteTest, CtrlVKeepsTheSelection) {
    ChangeCounter changes(edit);
    Press(Qt::Key_V, Qt::ControlModifier);
    ExpectUnchanged(changes);
}

TEST_P(EmptyPasteTest, TheMenusPasteIsDisabledAndKeepsTheSelection) {
    ChangeCounter changes(edit);
    QMenu* menu = OpenContextMenu(edit);
    ASSERT_NE(menu, nullptr);
    auto* paste = menu->findChild<QAction*>("edit-paste");
    ASSERT_NE(paste, nullptr);
    EXPECT_FALSE(paste->isEnabled());
    // Triggered although it is disabled: the text and the selection must survive this way in as
    // well.
    paste->trigger();
    menu->close();
    ExpectUnchanged(changes);
}

INSTANTIATE_TEST_SUITE_P(Clipboards, EmptyPasteTest, testing::ValuesIn(kNothing),
                         quorvel::test::RowName());

// --- The bound on what a paste leaves ---

struct BoundRow : quorvel::test::NamedRow {
    QString text;
    qsizetype kept;
    bool fits;
};

// A character beyond the BMP: two UTF-16 units, one character.
const QString kAstral = QString::fromUcs4(U"\U0001F600", 1);

// The bound, 1,048,576 characters, as a number of its own: the code's constant could drift.
constexpr qsizetype kBound = 1'048'576;

// A row fits while the characters of its text plus those kept come to at most kBound: kBound - 3
// beside 3 fills it exactly, kBound - 2 beside 3 is one over. A surrogate pair counts once, so
// kBound pairs fit although they are 2,097,152 units long; a surrogate without its partner counts
// as a character of its own.
const BoundRow kBounds[] = {
    {"EmptyIntoEmpty", QString(), 0, true},
    {"ExactlyTheBound", QString(kBound, '7'), 0, true},
    {"OneOverTheBound", QString(kBound + 1, '7'), 0, false},
    {"FillsTheRoomBesideKeptText", QString(kBound - 3, '7'), 3, true},
    {"OneOverBesideKeptText", QString(kBound - 2, '7'), 3, false},
    {"KeptTextAlreadyAtTheBound", QString("7"), kBound, false},
    {"AstralCharactersCountOnce", kAstral.repeated(kBound), 0, true},
    {"AstralCharactersOneOver", kAstral.repeated(kBound) + "7", 0, false},
    {"LoneSurrogatesCountEach", QString(kBound + 1, QChar(0xDC00)), 0, false},
};

class PasteBoundTest : public testing::TestWithParam<BoundRow> {};

TEST_P(PasteBoundTest, CountsCharactersAsTheFieldDoes) {
    EXPECT_EQ(PasteFits(GetParam().text, GetParam().kept), GetParam().fits);
}

INSTANTIATE_TEST_SUITE_P(Rows, PasteBoundTest, testing::ValuesIn(kBounds),
                         quorvel::test::RowName());

class BigPasteTest : public EditWindowTest {
protected:
    TEdit& edit = fields.edit3;

    void SetUp() override {
        EditWindowTest::SetUp();
        edit.SetText("101");
        FocusAtEnd(edit);
    }
};

TEST_F(BigPasteTest, APasteThatWouldLeaveMoreThanTheBoundIsRefusedWhole) {
    ChangeCounter changes(edit);
    // The three characters of "101" stay, so this would leave kBound + 1. The text must come out
    // as it was, not filled up to the bound.
    QGuiApplication::clipboard()->setText(QString(kBound - 2, '1'));
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.Text(), "101");
    EXPECT_EQ(changes.Count(), 0);
}

TEST_F(BigPasteTest, APasteThatLeavesTheBoundIsTakenWhole) {
    ChangeCounter changes(edit);
    QGuiApplication::clipboard()->setText(QString(kBound - 3, '1'));
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.Text().size(), static_cast<std::size_t>(kBound));
    // The whole paste is one change, however many characters it brings.
    EXPECT_EQ(changes.Count(), 1);
}

TEST_F(BigPasteTest, APasteOverTheSelectionNeedsRoomOnlyForWhatStays) {
    // With everything selected nothing stays beside the paste, so the full bound fits; with the
    // caret at the end only kBound - 3 would.
    edit.SelectAll();
    QGuiApplication::clipboard()->setText(QString(kBound, '0'));
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(edit.Text().size(), static_cast<std::size_t>(kBound));
}

} // namespace
