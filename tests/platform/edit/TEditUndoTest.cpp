/*
 * Drives a TEdit with simulated keys and context-menu entries and checks that it keeps exactly one
 * undo step, which a second undo turns around. The table cases each set a start text, run some
 * edits and undo twice, once by key and once by menu. The tests after them cover what a single
 * step implies: the selection after an undo, writes by the program, redo, and the history of the
 * QLineEdit underneath. Focus has to be in the field before any edit step, because keys go to the
 * focused widget.
 */
#include "EditFieldsTest.h"
#include "NamedRow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <functional>

using namespace edit_test;

namespace {

// The two ways a user undoes in a field: the key (which the converter's window never lets
// through, as Ctrl minimizes it) and the context menu.
enum class Way { Key, Menu };

struct UndoWay : quorvel::test::NamedRow {
    Way way;
};

const UndoWay kWays[] = {{"CtrlZ", Way::Key}, {"ContextMenu", Way::Menu}};

class UndoTest : public EditWindowTest {
public:
    // For the cases' edit steps.
    using EditWindowTest::Press;
    using EditWindowTest::Type;

    TEdit& edit = fields.edit2;

    // The text is written as the program would write it, which leaves nothing to undo, so the
    // first step a test can take back is its own edit.
    void Start(const std::string& text) {
        edit.SetText(text);
        FocusAtEnd(edit);
    }

    // Goes through the real clipboard and Shift+Insert, so the field sees a paste as a user makes
    // it. A selection present at that moment is replaced.
    void PasteAtCaret(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        Press(Qt::Key_Insert, Qt::ShiftModifier);
    }

    void Undo(Way way) {
        if (way == Way::Key) {
            Press(Qt::Key_Z, Qt::ControlModifier);
        } else {
            TriggerContextMenuEntry(edit, "&Undo");
        }
    }
};

// --- What one Undo takes back ---

struct UndoCase : quorvel::test::NamedRow {
    const char* start; // written by the program, caret at its end
    std::function<void(UndoTest&)> edits;
    const char* edited;
    const char* undone;
};

// The last two columns are the text after all edits and the text after one undo, which takes back
// the last step only. Typing "12", pressing Home and typing "9" gives "912"; the caret move split
// the typing, so undo returns to "12" and not to the empty start.
const UndoCase kCases[] = {
    {"ARunOfTypingIsOneStep", "", [](UndoTest& t) { t.Type("1f2"); }, "1f2", ""},
    {"TypingElsewhereStartsAStep", "",
     [](UndoTest& t) {
         t.Type("12");
         t.Press(Qt::Key_Home);
         t.Type("9");
     },
     "912", "12"},
    {"ARunOfBackspacesIsOneStep", "12345",
     [](UndoTest& t) {
         for (int i = 0; i < 3; ++i) {
             t.Press(Qt::Key_Backspace);
         }
     },
     "12", "12345"},
    {"ARunOfDeletesIsOneStep", "12345",
     [](UndoTest& t) {
         t.Press(Qt::Key_Home);
         t.Press(Qt::Key_Delete);
         t.Press(Qt::Key_Delete);
     },
     "345", "12345"},
    {"DeletingAfterTypingIsAStepOfItsOwn", "",
     [](UndoTest& t) {
         t.Type("123");
         t.Press(Qt::Key_Backspace);
     },
     "12", "123"},
    {"APasteIsAStepOfItsOwn", "",
     [](UndoTest& t) {
         t.Type("1");
         t.PasteAtCaret("AB");
     },
     "1AB", "1"},
    {"TypingAfterAPasteIsAStepOfItsOwn", "",
     [](UndoTest& t) {
         t.PasteAtCaret("AB");
         t.Type("1");
     },
     "AB1", "AB"},
    {"ARepeatedCharacterStillExtendsTheRun", "", [](UndoTest& t) { t.Type("aaa"); }, "aaa", ""},
    {"TypingOverTheSelectionIsOneStep", "1F2E",
     [](UndoTest& t) {
         t.edit.SelectAll();
         t.Type("77");
     },
     "77", "1F2E"},
};

// Each edit case is combined with both ways of undoing, so the 9 rows make 18 tests.
class UndoCaseTest : public UndoTest,
                     public testing::WithParamInterface<std::tuple<UndoCase, UndoWay>> {};

TEST_P(UndoCaseTest, UndoPutsBackTheTextBeforeTheLastEditAndASecondUndoRedoesIt) {
    const auto& [row, way] = GetParam();
    Start(row.start);
    row.edits(*this);
    // If the edits did not give the expected text, the undo results would mean nothing, so the
    // test stops here.
    ASSERT_EQ(edit.Text(), row.edited);
    // Created after the edits, so that it counts the changes made by the undos alone. Each undo
    // must report one change, however many characters it brings back.
    ChangeCounter changes(edit);
    Undo(way.way);
    EXPECT_EQ(edit.Text(), row.undone);
    EXPECT_EQ(changes.Count(), 1);
    // The second undo does not go further back; it returns the edit that the first one took away.
    Undo(way.way);
    EXPECT_EQ(edit.Text(), row.edited);
    EXPECT_EQ(changes.Count(), 2);
}

INSTANTIATE_TEST_SUITE_P(Cases, UndoCaseTest,
                         testing::Combine(testing::ValuesIn(kCases), testing::ValuesIn(kWays)),
                         quorvel::test::RowName());

// --- Around the one step ---

TEST_F(UndoTest, OnlyOneLevelIsKept) {
    Start("");
    Type("1");
    PasteAtCaret("2");
    PasteAtCaret("3");
    // The texts so far were "1", "12" and "123". The first undo gives "12"; with a deeper history
    // the second would give "1", but with one level it swaps back to "123".
    Undo(Way::Key);
    EXPECT_EQ(edit.Text(), "12");
    Undo(Way::Key);
    EXPECT_EQ(edit.Text(), "123");
}

TEST_F(UndoTest, TheComeBackCharactersAreSelected) {
    Start("1F2E");
    edit.SetSelStart(1);
    edit.SetSelLength(2);
    // Removes "F2", the two characters from position 1, and leaves "1E". Undo must put them back
    // and select exactly that range.
    Press(Qt::Key_Delete);
    Undo(Way::Key);
    EXPECT_EQ(edit.Text(), "1F2E");
    EXPECT_EQ(edit.SelStart(), 1);
    EXPECT_EQ(edit.SelLength(), 2);
}

TEST_F(UndoTest, AProgramWriteLeavesNothingToUndo) {
    Start("");
    Type("12");
    // The write by the program also drops the pending step for the typed "12". Undo then has to
    // leave both the text and the change count alone.
    edit.SetText("C");
    ChangeCounter changes(edit);
    Undo(Way::Key);
    EXPECT_EQ(edit.Text(), "C");
    EXPECT_EQ(changes.Count(), 0);
}

TEST_F(UndoTest, RedoTakesBackAnUndoAndNothingElse) {
    Start("");
    Type("12");
    // The last step here is typing, not an undo, so there is nothing to redo yet.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.Text(), "12");
    Undo(Way::Key);
    EXPECT_EQ(edit.Text(), "");
    TriggerContextMenuEntry(edit, "&Redo");
    EXPECT_EQ(edit.Text(), "12");
    // The redo above used up the undo, so a further redo must not toggle the text back to empty.
    Press(Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(edit.Text(), "12");
}

TEST_F(UndoTest, UndoOfAPasteOverLongProgramTextRestoresItAndTheLimitStillHolds) {
    TEdit& decimal = fields.edit1;
    // Done by hand because Start works on the other field.
    decimal.SetText("-2147483648");
    decimal.SetFocus();
    decimal.SelectAll();
    QGuiApplication::clipboard()->setText("5");
    Press(Qt::Key_Insert, Qt::ShiftModifier);
    ASSERT_EQ(decimal.Text(), "5");
    Press(Qt::Key_Z, Qt::ControlModifier);
    EXPECT_EQ(decimal.Text(), "-2147483648");
    // The undo brought back 11 characters. A digit typed at the end must still be refused, so
    // restoring long text does not lift the limit on typing.
    FocusAtEnd(decimal);
    Type("1");
    EXPECT_EQ(decimal.Text(), "-2147483648");
}

// QLineEdit's own history would keep every character of every paste.
TEST_F(UndoTest, ManyLongPastesLeaveNoHistoryBehind) {
    Start("");
    QLineEdit& line = LineEdit(edit);
    const QString text(20000, 'A');
    QGuiApplication::clipboard()->setText(text);
    for (int i = 0; i < 50; ++i) {
        // Each paste replaces the one before, so the text stays at 20000 characters while the
        // removed text adds up to nearly a million.
        edit.SelectAll();
        Press(Qt::Key_Insert, Qt::ShiftModifier);
        // Lets posted events run first, so that the check sees the line edit in its settled state.
        QCoreApplication::processEvents();
        ASSERT_FALSE(line.isUndoAvailable()) << "after paste " << i;
        ASSERT_FALSE(line.isRedoAvailable()) << "after paste " << i;
    }
    Type("1");
    QCoreApplication::processEvents();
    EXPECT_FALSE(line.isUndoAvailable());
    // The field can still undo the typed "1" although the line edit reports no history, so the
    // step comes from the field's own record.
    Undo(Way::Key);
    EXPECT_EQ(LineEdit(edit).text(), text);
}

TEST_F(UndoTest, DroppingQtsHistoryLeavesTheCaretWhereTheEditPutIt) {
    Start("1234");
    Press(Qt::Key_Home);
    Type("9");
    // The caret stands after the "9" at position 1, and handling the pending events must not move
    // it. Were it moved to the end, the next key would give "912348" in place of "981234".
    QCoreApplication::processEvents();
    EXPECT_EQ(edit.SelStart(), 1);
    EXPECT_EQ(edit.SelLength(), 0);
    Type("8");
    EXPECT_EQ(edit.Text(), "981234");
}

} // namespace
