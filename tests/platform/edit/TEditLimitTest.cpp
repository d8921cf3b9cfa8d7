/*
 * Checks the length limit of an edit field against the ways a user can put text into it. The
 * fixture turns a path from the parameter table into real input, so one test body runs for typing,
 * pasting and input-method commits. User edits that would end over the limit are refused whole,
 * while text set by the program may exceed it. The last group starts from such an overlong text
 * and checks that it can be shortened, undone and redone but not lengthened.
 */
#include "EditFieldsTest.h"
#include "NamedRow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QInputMethodEvent>

using namespace edit_test;

namespace {

// Every way a user's edit can put text into a field, each ending at the caret of Edit1 (a field
// takes no drops).
enum class Path { Typing, ShiftInsert, CtrlV, ContextMenu, InputMethod };

struct InsertPath : quorvel::test::NamedRow {
    Path path;
};

const InsertPath kAllPaths[] = {
    {"Typing", Path::Typing},
    {"ShiftInsert", Path::ShiftInsert},
    {"CtrlV", Path::CtrlV},
    {"ContextMenuPaste", Path::ContextMenu},
    {"InputMethodCommit", Path::InputMethod},
};

// The paths that bring several characters in one edit.
const InsertPath kPastePaths[] = {
    {"ShiftInsert", Path::ShiftInsert},
    {"CtrlV", Path::CtrlV},
    {"ContextMenuPaste", Path::ContextMenu},
    {"InputMethodCommit", Path::InputMethod},
};

class LimitPathTest : public EditWindowTest, public testing::WithParamInterface<InsertPath> {
protected:
    TEdit& edit = fields.edit1;

    // Puts the caret behind the text, so that Insert appends unless the test makes a selection
    // afterwards.
    void Start(const std::string& text) {
        edit.SetText(text);
        FocusAtEnd(edit);
    }

    // Typing sends the characters one at a time, each an edit of its own; the other paths bring
    // the whole string in one edit. The clipboard paths overwrite what the clipboard held.
    void Insert(const QString& text) {
        QWidget* widget = edit.Widget();
        switch (GetParam().path) {
        case Path::Typing:
            // The tests that run with this path insert digits only, so the UTF-8 bytes are the
            // characters.
            Type(text.toStdString());
            return;
        case Path::ShiftInsert:
            QGuiApplication::clipboard()->setText(text);
            Press(Qt::Key_Insert, Qt::ShiftModifier);
            return;
        case Path::CtrlV:
            QGuiApplication::clipboard()->setText(text);
            Press(Qt::Key_V, Qt::ControlModifier);
            return;
        case Path::ContextMenu:
            QGuiApplication::clipboard()->setText(text);
            TriggerContextMenuEntry(edit, "&Paste");
            return;
        case Path::InputMethod: {
            QInputMethodEvent commit;
            commit.setCommitString(text);
            // sendEvent delivers the commit before it returns, so the caller can check the text at
            // once.
            QApplication::sendEvent(widget, &commit);
            return;
        }
        }
    }
};

// One more character in a field of six, by each path: taken below the limit with one change,
// refused at it without one, and program text over the limit cannot be lengthened.
struct OneMoreCase {
    const char* name;
    const char* start;
    const char* inserted;
    const char* expected;
    int changes;
};

const OneMoreCase kOneMoreCases[] = {
    {"ASixthCharacterIsTaken", "12345", "6", "123456", 1},
    {"ASeventhCharacterIsRefused", "123456", "7", "123456", 0},
    {"ProgramTextOverTheLimitCannotBeLengthened", "-2147483648", "1", "-2147483648", 0},
};

TEST_P(LimitPathTest, OneMoreCharacterIsTakenOnlyBelowTheLimit) {
    for (const OneMoreCase& row : kOneMoreCases) {
        SCOPED_TRACE(row.name);
        Start(row.start);
        // Made anew for each row and after Start, so neither SetText nor an earlier row is
        // counted.
        ChangeCounter changes(edit);
        Insert(row.inserted);
        EXPECT_EQ(edit.Text(), row.expected);
        EXPECT_EQ(changes.Count(), row.changes);
    }
}

// Every path replaces the selection; only a drop would land beside it, and fields take none.
TEST_P(LimitPathTest, AnEditOverASelectionNeedsRoomOnlyForWhatIsLeft) {
    // "56" is selected, so four characters remain and "78" just fits into six. When typed, the 7
    // replaces the selection and the 8 then fills the last place.
    Start("123456");
    edit.SetSelStart(4);
    edit.SetSelLength(2);
    Insert("78");
    EXPECT_EQ(edit.Text(), "123478");
}

TEST_P(LimitPathTest, AFieldWithoutALimitTakesAnyLength) {
    Start("1234567890");
    // Zero means no limit, so the ten characters can grow to twelve.
    edit.SetMaxLength(0);
    Insert("12");
    EXPECT_EQ(edit.Text(), "123456789012");
}

INSTANTIATE_TEST_SUITE_P(Paths, LimitPathTest, testing::ValuesIn(kAllPaths),
                         quorvel::test::RowName());

// A suite of its own, because typing has to be left out: "567" typed after "1234" would get its 5
// and 6 in before the 7 was refused.
class PasteLimitTest : public LimitPathTest {};

// Four and three make seven, one over the limit. The paste is not cut to "123456", and the refusal
// reports no change.
TEST_P(PasteLimitTest, APasteThatWouldNotFitIsRefusedWhole) {
    Start("1234");
    ChangeCounter changes(edit);
    Insert("567");
    EXPECT_EQ(edit.Text(), "1234");
    EXPECT_EQ(changes.Count(), 0);
}

TEST_P(PasteLimitTest, ALongPasteIntoAFieldWithoutALimitIsNotCut) {
    Start("1");
    edit.SetMaxLength(0);
    // 40000 is more than QLineEdit's default maximum length of 32767, so the paste would be cut if
    // that default still applied.
    Insert(QString(40000, QChar(u'7')));
    EXPECT_EQ(edit.Text(), "1" + std::string(40000, '7'));
}

TEST_P(PasteLimitTest, APastedCharacterOutsideLatin1ShowsAsTheQuestionMarkItReadsAs) {
    Start("1");
    // The last character takes two UTF-16 units in a QString, yet has to become one question mark,
    // not two.
    Insert(QString::fromUtf8("\u20AC2\U0001F600"));
    EXPECT_EQ(edit.Text(), "1?2?");
    EXPECT_EQ(LineEdit(edit).text(), QString("1?2?"));
}

INSTANTIATE_TEST_SUITE_P(Paths, PasteLimitTest, testing::ValuesIn(kPastePaths),
                         quorvel::test::RowName());

// --- Program text over the limit ---

class ProgramTextTest : public EditWindowTest {
protected:
    TEdit& edit = fields.edit1;

    void SetUp() override {
        EditWindowTest::SetUp();
        // Eleven characters in a field that takes six from the user: SetText is not held to the
        // limit.
        edit.SetText("-2147483648");
        FocusAtEnd(edit);
    }
};

// An edit that shortens the text is taken even if the result is still too long: eleven characters
// become ten and then nine, with one change each.
TEST_F(ProgramTextTest, BackspaceAndDeleteStillShortenIt) {
    ChangeCounter changes(edit);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(edit.Text(), "-214748364");
    Press(Qt::Key_Home);
    Press(Qt::Key_Delete);
    EXPECT_EQ(edit.Text(), "214748364");
    EXPECT_EQ(changes.Count(), 2);
}

// The 1 is refused at eleven characters and the 2 at ten. Five more Backspaces leave "-2147", so
// the first 9 fits as the sixth character and the second is refused.
TEST_F(ProgramTextTest, RefusalsKeepRollingBackAfterItAndTypingResumesBelowTheLimit) {
    Type("1");
    Press(Qt::Key_Backspace);
    Type("2");
    EXPECT_EQ(edit.Text(), "-214748364");
    for (int i = 0; i < 5; ++i) {
        Press(Qt::Key_Backspace);
    }
    Type("99");
    EXPECT_EQ(edit.Text(), "-21479");
}

TEST_F(ProgramTextTest, UndoAndRedoRestoreItsStatesAndTheLimitStillHolds) {
    Press(Qt::Key_Backspace);
    // Starts after the Backspace, so the three changes are the undo, the redo and the second undo.
    // The refused 5 at the end must not add a fourth.
    ChangeCounter changes(edit);
    TriggerContextMenuEntry(edit, "&Undo");
    EXPECT_EQ(edit.Text(), "-2147483648");
    TriggerContextMenuEntry(edit, "&Redo");
    EXPECT_EQ(edit.Text(), "-214748364");
    TriggerContextMenuEntry(edit, "&Undo");
    EXPECT_EQ(edit.Text(), "-2147483648");
    EXPECT_EQ(changes.Count(), 3);
    FocusAtEnd(edit);
    Type("5");
    EXPECT_EQ(edit.Text(), "-2147483648");
    EXPECT_EQ(changes.Count(), 3);
}

} // namespace
