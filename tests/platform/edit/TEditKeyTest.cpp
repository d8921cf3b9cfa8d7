/*
 * Checks how key presses travel through an edit field: first OnKeyDown with a virtual-key code and
 * shift state, then, for keys that type, OnKeyPress with a character, and last the change to the
 * text. Handlers get the key by reference, so what they leave in it decides what the field does.
 * The fixture records both hooks on Edit2, and tests that need another behaviour assign their own
 * handler over a recorder. Most groups are tables of keys with the expected text, caret, code or
 * number of changes, and later groups cover handlers that cancel a key or take the focus away.
 */
#include "EditFieldsTest.h"
#include "EditKeys.h"
#include "NamedRow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QShortcut>
#include <functional>
#include <utility>

using namespace edit_test;

namespace {

class KeyTest : public EditWindowTest {
protected:
    // The recorders below are set on this field alone; keys handled by Edit1 or Edit3 leave no
    // trace in the vectors.
    TEdit& edit = fields.edit2;
    std::vector<char> pressed;
    std::vector<std::pair<WORD, TShiftState>> keysDown;

    void SetUp() override {
        EditWindowTest::SetUp();
        // Records the character and leaves it as it is, so the field goes on to insert it. Being
        // assigned here, it stands in for any handler the field had, which is why signs such as
        // '@' and '?' get through in these tests.
        edit.OnKeyPress = [this](TObject*, char& key) { pressed.push_back(key); };
        edit.OnKeyDown = [this](TObject*, WORD& key, TShiftState shift) {
            keysDown.emplace_back(key, shift);
        };
        // Comes after the base set-up and the handlers, so each test starts with the field focused
        // and already recording.
        FocusAtEnd(edit);
    }
};

// --- OnKeyPress: which keys reach it ---

struct TypedKey : quorvel::test::NamedRow {
    Qt::Key key;
    QString text;
    Qt::KeyboardModifiers modifiers;
    // The one char the handler sees, in Latin-1: U+00E9 arrives as 0xE9, while U+03A9 has no
    // Latin-1 code and arrives as '?'. Ctrl and Alt together, as AltGr sends them, still type
    // their sign; Alt alone does not, as the chords further down show.
    char received;
};

const TypedKey kTypedKeys[] = {
    {"Letter", Qt::Key_A, "a", Qt::NoModifier, 'a'},
    {"ShiftedLetter", Qt::Key_A, "A", Qt::ShiftModifier, 'A'},
    {"KeypadDigit", Qt::Key_7, "7", Qt::KeypadModifier, '7'},
    {"Sign", Qt::Key_Minus, "-", Qt::NoModifier, '-'},
    {"Space", Qt::Key_Space, " ", Qt::NoModifier, ' '},
    {"Enter", Qt::Key_Return, "\r", Qt::NoModifier, '\r'},
    {"KeypadEnter", Qt::Key_Enter, "\r", Qt::KeypadModifier, '\r'},
    {"Escape", Qt::Key_Escape, "\x1b", Qt::NoModifier, '\x1b'},
    {"Latin1Letter", Qt::Key_Eacute, QString::fromUtf8("\u00E9"), Qt::NoModifier, '\xE9'},
    {"OutsideLatin1", Qt::Key_unknown, QString::fromUtf8("\u03A9"), Qt::NoModifier, '?'},
    {"AltGrSign", Qt::Key_Q, "@", Qt::ControlModifier | Qt::AltModifier, '@'},
};

class TypedKeyTest : public KeyTest, public testing::WithParamInterface<TypedKey> {};

TEST_P(TypedKeyTest, ReachesOnKeyPressOnceAndIsInsertedAsLeft) {
    // Shortcuts of the window must not take Enter or Escape from the field.
    int shortcutsTaken = 0;
    for (const QKeySequence& keys : {QKeySequence(Qt::Key_Return), QKeySequence(Qt::Key_Enter),
                                     QKeySequence(Qt::Key_Escape)}) {
        // The window owns the shortcut as its parent. The lambda refers to the local counter, so
        // keys have to be sent while this test body is still running.
        auto* shortcut = new QShortcut(keys, &fields.window);
        QObject::connect(shortcut, &QShortcut::activated, [&] { ++shortcutsTaken; });
    }
    const TypedKey& row = GetParam();

    PressTyping(row.key, row.text, row.modifiers);

    // Comparing the whole vector checks the number of calls as well as the character: a second
    // call would make it longer.
    EXPECT_EQ(pressed, std::vector<char>{row.received});
    // Enter and Escape are no exception here: since the recorder leaves them, the text becomes
    // "\r" or "\x1b".
    EXPECT_EQ(edit.Text(), std::string(1, row.received));
    EXPECT_EQ(shortcutsTaken, 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, TypedKeyTest, testing::ValuesIn(kTypedKeys),
                         quorvel::test::RowName());

TEST_F(KeyTest, BackspaceReachesOnKeyPressAndDeletes) {
    edit.SetText("1F");
    FocusAtEnd(edit);
    Press(Qt::Key_Backspace);
    EXPECT_EQ(pressed, std::vector<char>{'\b'});
    EXPECT_EQ(edit.Text(), "1");
}

// --- Chords with Alt or Meta type nothing ---

struct Chord : quorvel::test::NamedRow {
    Qt::Key key;
    // The event carries text although the chord must type nothing, so a field that looked at the
    // text alone would insert it.
    QString text;
    Qt::KeyboardModifiers modifiers;
};

const Chord kChords[] = {
    {"AltLetter", Qt::Key_X, "x", Qt::AltModifier},
    {"AltMinus", Qt::Key_Minus, "-", Qt::AltModifier},
    {"AltDigit", Qt::Key_2, "2", Qt::AltModifier},
    {"AltShiftLetter", Qt::Key_X, "X", Qt::AltModifier | Qt::ShiftModifier},
    {"MetaLetter", Qt::Key_X, "x", Qt::MetaModifier},
    {"MetaAltLetter", Qt::Key_G, "g", Qt::MetaModifier | Qt::AltModifier},
};

class AltOrMetaChordTypesPastTheFilterTest : public KeyTest,
                                             public testing::WithParamInterface<Chord> {};

// An empty pressed list shows that the chord is stopped before OnKeyPress, not turned away by a
// handler. The text and the change count show that nothing was inserted and then taken back.
TEST_P(AltOrMetaChordTypesPastTheFilterTest, TheChordTypesNothing) {
    const Chord& row = GetParam();
    edit.SetText("12");
    FocusAtEnd(edit);
    ChangeCounter changes(edit);

    PressTyping(row.key, row.text, row.modifiers);

    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(edit.Text(), "12");
    EXPECT_EQ(changes.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Chords, AltOrMetaChordTypesPastTheFilterTest, testing::ValuesIn(kChords),
                         quorvel::test::RowName());

// --- OnKeyPress: the character left is what the field takes ---

constexpr int kKeep = -1;

struct Replacement : quorvel::test::NamedRow {
    Qt::Key key;
    QString text;
    // An int, so that kKeep can stand apart from the characters used, among them '\0', which is a
    // real replacement that cancels the key.
    int replacement; // kKeep: the handler leaves the character
    const char* after;
    int changes;
};

// The field acts on the character left, not on the key pressed. For example, Q turned into '\b'
// deletes the 2 of "12" and leaves "1" with one change, Enter turned into '0' gives "120", and
// '\0' leaves "12" with no change.
const Replacement kReplacements[] = {
    {"LetterToDigit", Qt::Key_X, "x", '0', "120", 1},
    {"EnterToDigit", Qt::Key_Return, "\r", '0', "120", 1},
    {"EscapeToSpace", Qt::Key_Escape, "\x1b", ' ', "12 ", 1},
    {"BackspaceLeft", Qt::Key_Backspace, "\b", kKeep, "1", 1},
    {"LetterToBackspace", Qt::Key_Q, "q", '\b', "1", 1},
    {"LetterToNull", Qt::Key_X, "x", '\0', "12", 0},
};

class ReplacementTest : public KeyTest, public testing::WithParamInterface<Replacement> {};

TEST_P(ReplacementTest, TheFieldTakesTheCharacterTheHandlerLeaves) {
    const Replacement& row = GetParam();
    edit.SetText("12");
    FocusAtEnd(edit);
    // Takes the place of the fixture's recorder, so pressed stays empty in this test.
    edit.OnKeyPress = [&row](TObject*, char& key) {
        if (row.replacement != kKeep) {
            key = static_cast<char>(row.replacement);
        }
    };
    // Created after SetText, so that only changes made by the key are counted.
    ChangeCounter changes(edit);

    PressTyping(row.key, row.text);

    EXPECT_EQ(edit.Text(), row.after);
    EXPECT_EQ(changes.Count(), row.changes);
}

INSTANTIATE_TEST_SUITE_P(Handlers, ReplacementTest, testing::ValuesIn(kReplacements),
                         quorvel::test::RowName());

// --- Keys that type nothing ---

struct SilentKey : quorvel::test::NamedRow {
    Qt::Key key;
    const char* after;
    // SelStart with nothing selected, which is the caret: Left goes from 3 to 2, while Delete
    // removes the 4 after the caret and stays at 3.
    int caretAfter;
};

// From "12345" with the caret after the 3.
const SilentKey kSilentKeys[] = {
    {"Left", Qt::Key_Left, "12345", 2},    {"Right", Qt::Key_Right, "12345", 4},
    {"Home", Qt::Key_Home, "12345", 0},    {"End", Qt::Key_End, "12345", 5},
    {"Delete", Qt::Key_Delete, "1235", 3}, {"Insert", Qt::Key_Insert, "12345", 3},
    {"F2", Qt::Key_F2, "12345", 3},
};

class SilentKeyTest : public KeyTest, public testing::WithParamInterface<SilentKey> {};

// These keys still move the caret or delete, but have no character, so OnKeyPress is not called.
// Delete differs in this from Backspace, which arrives there as '\b'.
TEST_P(SilentKeyTest, ActsAsUsualWithoutReachingOnKeyPress) {
    const SilentKey& row = GetParam();
    edit.SetText("12345");
    edit.SetSelStart(3);
    Press(row.key);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(edit.Text(), row.after);
    EXPECT_EQ(edit.SelStart(), row.caretAfter);
}

INSTANTIATE_TEST_SUITE_P(Keys, SilentKeyTest, testing::ValuesIn(kSilentKeys),
                         quorvel::test::RowName());

// The focus goes from Edit2 to Edit3, back to Edit2 and on to Edit1. The first and last key are
// pressed in the recorded field, one forwards and one backwards, so both directions are checked
// against the hooks.
TEST_F(KeyTest, TabAndShiftTabReachNeitherHook) {
    Press(Qt::Key_Tab);
    ASSERT_TRUE(fields.edit3.Focused());
    Press(Qt::Key_Tab, Qt::ShiftModifier);
    ASSERT_TRUE(edit.Focused());
    Press(Qt::Key_Backtab);
    EXPECT_TRUE(fields.edit1.Focused());
    EXPECT_TRUE(pressed.empty());
    EXPECT_TRUE(keysDown.empty());
}

// --- OnKeyDown: virtual-key codes ---

struct KeyCodeRow : quorvel::test::NamedRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // The code names the key, not the character: A gives 0x41 with or without Shift, and an
    // exclamation mark gives 0x31, the code of the digit 1. The keypad has its own codes, so 0 is
    // 0x30 in the main block but 0x60 there. Function keys count up from 0x70, which puts F12 at
    // 0x7B and F24 at 0x87.
    WORD code;
    // A modifier's own press already counts itself as held: Shift pressed alone reports ssShift.
    TShiftState shift;
};

const KeyCodeRow kKeyCodes[] = {
    {"LetterA", Qt::Key_A, Qt::NoModifier, 0x41, 0},
    {"LetterZ", Qt::Key_Z, Qt::NoModifier, 0x5A, 0},
    {"ShiftA", Qt::Key_A, Qt::ShiftModifier, 0x41, ssShift},
    {"Digit0", Qt::Key_0, Qt::NoModifier, 0x30, 0},
    {"Digit9", Qt::Key_9, Qt::NoModifier, 0x39, 0},
    {"Keypad0", Qt::Key_0, Qt::KeypadModifier, 0x60, 0},
    {"Keypad9", Qt::Key_9, Qt::KeypadModifier, 0x69, 0},
    {"KeypadMultiply", Qt::Key_Asterisk, Qt::KeypadModifier, 0x6A, 0},
    {"KeypadAdd", Qt::Key_Plus, Qt::KeypadModifier, 0x6B, 0},
    {"KeypadSubtract", Qt::Key_Minus, Qt::KeypadModifier, 0x6D, 0},
    {"KeypadDecimal", Qt::Key_Period, Qt::KeypadModifier, 0x6E, 0},
    {"KeypadDivide", Qt::Key_Slash, Qt::KeypadModifier, 0x6F, 0},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, 0x0D, 0},
    {"F1", Qt::Key_F1, Qt::NoModifier, 0x70, 0},
    {"F12", Qt::Key_F12, Qt::NoModifier, 0x7B, 0},
    {"F24", Qt::Key_F24, Qt::NoModifier, 0x87, 0},
    {"Backspace", Qt::Key_Backspace, Qt::NoModifier, 0x08, 0},
    {"Return", Qt::Key_Return, Qt::NoModifier, 0x0D, 0},
    {"Escape", Qt::Key_Escape, Qt::NoModifier, 0x1B, 0},
    {"Space", Qt::Key_Space, Qt::NoModifier, 0x20, 0},
    {"PageUp", Qt::Key_PageUp, Qt::NoModifier, 0x21, 0},
    {"PageDown", Qt::Key_PageDown, Qt::NoModifier, 0x22, 0},
    {"End", Qt::Key_End, Qt::NoModifier, 0x23, 0},
    {"Home", Qt::Key_Home, Qt::NoModifier, 0x24, 0},
    {"Left", Qt::Key_Left, Qt::NoModifier, 0x25, 0},
    {"Up", Qt::Key_Up, Qt::NoModifier, 0x26, 0},
    {"Right", Qt::Key_Right, Qt::NoModifier, 0x27, 0},
    {"Down", Qt::Key_Down, Qt::NoModifier, 0x28, 0},
    {"Insert", Qt::Key_Insert, Qt::NoModifier, 0x2D, 0},
    {"Delete", Qt::Key_Delete, Qt::NoModifier, 0x2E, 0},
    {"Shift", Qt::Key_Shift, Qt::NoModifier, 0x10, ssShift},
    {"Control", Qt::Key_Control, Qt::NoModifier, 0x11, ssCtrl},
    {"Alt", Qt::Key_Alt, Qt::NoModifier, 0x12, ssAlt},
    {"CtrlV", Qt::Key_V, Qt::ControlModifier, 0x56, ssCtrl},
    {"Semicolon", Qt::Key_Semicolon, Qt::NoModifier, 0xBA, 0},
    {"ShiftedOne", Qt::Key_Exclam, Qt::ShiftModifier, 0x31, ssShift},
    {"CapsLock", Qt::Key_CapsLock, Qt::NoModifier, 0x14, 0},
};

class KeyCodeTest : public KeyTest, public testing::WithParamInterface<KeyCodeRow> {};

TEST_P(KeyCodeTest, OnKeyDownGetsTheVirtualKeyCodeAndShiftState) {
    const KeyCodeRow& row = GetParam();
    // The CtrlV row really pastes, so text left on the clipboard by another test must not get into
    // the field.
    QGuiApplication::clipboard()->clear();
    Press(row.key, row.modifiers);
    // Calling back() on an empty vector is undefined, so the test has to stop here if nothing was
    // recorded.
    ASSERT_FALSE(keysDown.empty());
    // The last entry is compared because a chord can report its modifier first: Ctrl+V gives Ctrl
    // and then V.
    EXPECT_EQ(keysDown.back().first, row.code);
    EXPECT_EQ(keysDown.back().second, row.shift);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyCodeTest, testing::ValuesIn(kKeyCodes), quorvel::test::RowName());

// --- OnKeyDown: before the field acts, and able to stop it ---

struct ActingKey : quorvel::test::NamedRow {
    Qt::Key key;
    const char* after; // from "12345" with the caret after the 3
};

const ActingKey kActingKeys[] = {
    {"Letter", Qt::Key_A, "123a45"},    {"Backspace", Qt::Key_Backspace, "1245"},
    {"Delete", Qt::Key_Delete, "1235"}, {"Enter", Qt::Key_Return, "123\r45"},
    {"Left", Qt::Key_Left, "12345"},
};

class ActingKeyTest : public KeyTest, public testing::WithParamInterface<ActingKey> {
protected:
    // KeyTest::SetUp focuses the field and has to run first; the caret is then put in the middle,
    // so that Backspace, Delete and Left each have something to act on.
    void SetUp() override {
        KeyTest::SetUp();
        edit.SetText("12345");
        edit.SetSelStart(3);
    }
};

// The handler copies the text at the moment it is called. The copy starts out empty, so the test
// also fails if the handler is never called.
TEST_P(ActingKeyTest, OnKeyDownRunsBeforeTheFieldActs) {
    std::string textAtKeyDown;
    edit.OnKeyDown = [&](TObject*, WORD&, TShiftState) { textAtKeyDown = edit.Text(); };
    Press(GetParam().key);
    EXPECT_EQ(textAtKeyDown, "12345");
    EXPECT_EQ(edit.Text(), GetParam().after);
}

// Zero in the key cancels it altogether: the text stays, and OnKeyPress is not called either. The
// caret is checked as well because Left would change nothing else, moving it from 3 to 2.
TEST_P(ActingKeyTest, AKeySetToZeroDoesNotActOnTheField) {
    edit.OnKeyDown = [](TObject*, WORD& key, TShiftState) { key = 0; };
    ChangeCounter changes(edit);
    Press(GetParam().key);
    EXPECT_EQ(edit.Text(), "12345");
    EXPECT_EQ(edit.SelStart(), 3);
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(changes.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Keys, ActingKeyTest, testing::ValuesIn(kActingKeys),
                         quorvel::test::RowName());

// --- OnKeyDown taking the focus away ---

struct Taker : quorvel::test::NamedRow {
    // Gets the whole set of fields, since each way of taking the focus acts on their window and
    // not on the field.
    std::function<void(ThreeFields&)> take;
};

const Taker kTakers[] = {
    {"FocusElsewhere", [](ThreeFields& fields) { fields.window.setFocus(); }},
    {"HideWindow", [](ThreeFields& fields) { fields.window.hide(); }},
    {"MinimizeWindow", [](ThreeFields& fields) { fields.window.showMinimized(); }},
};

class TakerTest : public KeyTest, public testing::WithParamInterface<Taker> {};

// The handler leaves the key code as it is, so nothing but the lost focus can stop the letter. The
// fixture's OnKeyPress recorder is still in place and shows that the key ended before that hook.
TEST_P(TakerTest, AKeyWhoseHandlerTakesTheFocusDoesNotActOnTheField) {
    edit.OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
        if (key == 'A') {
            GetParam().take(fields);
        }
    };
    ChangeCounter changes(edit);
    Press(Qt::Key_A);
    EXPECT_EQ(edit.Text(), "");
    EXPECT_TRUE(pressed.empty());
    EXPECT_EQ(changes.Count(), 0);
}

INSTANTIATE_TEST_SUITE_P(Handlers, TakerTest, testing::ValuesIn(kTakers), quorvel::test::RowName());

// Ctrl is pressed before V, and its handler moves the focus to the window, so V no longer finds a
// field to paste into. The clipboard holds "999", so a paste would show. All three fields get the
// handler and a counter, so that a paste into a neighbour is noticed too.
TEST_F(KeyTest, CtrlVAfterACtrlThatTakesTheFocusPastesNothing) {
    QGuiApplication::clipboard()->setText("999");
    for (TEdit* field : {&fields.edit1, &fields.edit2, &fields.edit3}) {
        field->OnKeyDown = [this](TObject*, WORD& key, TShiftState) {
            if (key == VK_CONTROL) {
                fields.window.setFocus();
            }
        };
    }
    ChangeCounter changes1(fields.edit1), changes2(fields.edit2), changes3(fields.edit3);

    Press(Qt::Key_V, Qt::ControlModifier);

    EXPECT_FALSE(edit.Focused());
    for (TEdit* field : {&fields.edit1, &fields.edit2, &fields.edit3}) {
        EXPECT_EQ(field->Text(), "");
    }
    EXPECT_EQ(changes1.Count() + changes2.Count() + changes3.Count(), 0);
}

} // namespace
