/*
 * Checks how a Qt key event is translated into what an edit control's handlers expect: a virtual
 * key code, the characters typed and the shift state. Events are built directly, without a window
 * or focus, so each result depends only on key, modifiers and text. The typed characters run from
 * a table, the other two translations from single tests.
 */
#include "EditKeys.h"

#include "NamedRow.h"

#include <gtest/gtest.h>

namespace {

QKeyEvent Key(Qt::Key key, Qt::KeyboardModifiers modifiers, const QString& text) {
    return QKeyEvent(QEvent::KeyPress, key, modifiers, text);
}

// The key has no virtual code of its own but does carry text, and the text is what makes it a
// packet. The next test takes the text away and gets 0.
TEST(EditKeysTest, AKeyTypingACharacterWithoutACodeIsAPacket) {
    EXPECT_EQ(VirtualKeyOf(Key(Qt::Key_Eacute, Qt::NoModifier, QString::fromUtf8("\u00E9"))),
              VK_PACKET);
}

TEST(EditKeysTest, AKeyWithoutCodeOrCharacterHasNoCode) {
    EXPECT_EQ(VirtualKeyOf(Key(Qt::Key_unknown, Qt::NoModifier, QString())), 0);
}

// The keypad modifier must not turn these into digit codes: with Home and Clear the key itself
// already says which function was meant.
TEST(EditKeysTest, KeypadNavigationKeysKeepTheirOwnCodes) {
    EXPECT_EQ(VirtualKeyOf(Key(Qt::Key_Home, Qt::KeypadModifier, QString())), VK_HOME);
    EXPECT_EQ(VirtualKeyOf(Key(Qt::Key_Clear, Qt::KeypadModifier, QString())), VK_CLEAR);
}

struct TypedRow : quorvel::test::NamedRow {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    QString text;
    std::u32string typed;
};

const TypedRow kTypedRows[] = {
    {"Letter", Qt::Key_A, Qt::NoModifier, "a", U"a"},
    {"TwoCharacters", Qt::Key_unknown, Qt::NoModifier, "ab", U"ab"},
    {"ShiftEnter", Qt::Key_Return, Qt::ShiftModifier, "\r", U"\r"},
    {"KeypadEnter", Qt::Key_Enter, Qt::KeypadModifier, "\r", U"\r"},
    {"BackspaceWithoutText", Qt::Key_Backspace, Qt::NoModifier, "", U"\b"},
    {"AltGrThroughCtrlAlt", Qt::Key_Q, Qt::ControlModifier | Qt::AltModifier, "@", U"@"},
    {"CtrlLetter", Qt::Key_V, Qt::ControlModifier, "\x16", U""},
    {"CtrlShiftLetter", Qt::Key_Z, Qt::ControlModifier | Qt::ShiftModifier, "Z", U""},
    {"CtrlBackspace", Qt::Key_Backspace, Qt::ControlModifier, "\b", U""},
    {"AltLetter", Qt::Key_B, Qt::AltModifier, "b", U""},
    {"MetaLetter", Qt::Key_B, Qt::MetaModifier, "b", U""},
    {"DeleteCharacter", Qt::Key_Delete, Qt::NoModifier, "\x7f", U""},
    {"Arrow", Qt::Key_Left, Qt::NoModifier, "", U""},
    {"Tab", Qt::Key_Tab, Qt::NoModifier, "\t", U""},
};

class TypedCharactersTest : public testing::TestWithParam<TypedRow> {};

// An empty result means that no character is typed, even where the event carries text. Ctrl or Alt
// alone suppresses the text, while both together let it through, since AltGr can arrive that way:
// Ctrl+V gives nothing, Ctrl+Alt+Q with "@" gives "@". Backspace works the other way round and
// yields its character from an event without text.
TEST_P(TypedCharactersTest, AreThoseAnEditControlReceives) {
    const TypedRow& row = GetParam();
    EXPECT_EQ(TypedCharacters(Key(row.key, row.modifiers, row.text)), row.typed);
}

INSTANTIATE_TEST_SUITE_P(Keys, TypedCharactersTest, testing::ValuesIn(kTypedRows),
                         quorvel::test::RowName());

// The first two events leave the pressed key out of their modifiers, so it has to be added from
// the key code: Alt pressed with Shift held gives both flags.
TEST(EditKeysTest, AModifierKeyCountsItselfAsHeld) {
    EXPECT_EQ(ShiftStateOf(Key(Qt::Key_Control, Qt::NoModifier, QString())), ssCtrl);
    EXPECT_EQ(ShiftStateOf(Key(Qt::Key_Alt, Qt::ShiftModifier, QString())), ssShift | ssAlt);
    EXPECT_EQ(ShiftStateOf(Key(Qt::Key_X, Qt::ShiftModifier | Qt::ControlModifier, "")),
              ssShift | ssCtrl);
}

} // namespace
