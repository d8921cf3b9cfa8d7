/*
 * Drives the form model as a person would, with clicks, keys, pastes and tabs, and checks the
 * texts of its decimal, hexadecimal and binary fields. The fixture activates a fresh form for each
 * test. Type sends keys to whichever field has the focus, so a test moves the focus first, and
 * ExpectTexts compares all three fields at once. The scenario table covers runs of edits where
 * what earlier steps left behind matters; the single tests after it cover rejected numbers, length
 * limits, selection, tab order and minimizing.
 */
#include "FieldModel.h"

#include "NamedRow.h"

#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace quorvel {
namespace {

class FormModelTest : public testing::Test {
protected:
    // Activating gives Edit1 the focus, so tests can call Type straight away.
    FormModelTest() { form.Activate(); }

    // Types into the focused field, as a person at the keyboard would.
    void Type(const std::string& keys) {
        for (const char key : keys) {
            // Asks for the focused field at each key. There must be one: FocusedField() is null
            // while the form is minimized.
            form.FocusedField()->Type(key);
        }
    }

    // Clicks just behind the last character, so that typing appends and a backspace takes the last
    // character away.
    void Focus(FieldModel& field) { form.Click(field, static_cast<int>(field.Text().size())); }

    void ExpectTexts(const std::string& decimal, const std::string& hex,
                     const std::string& binary) {
        EXPECT_EQ(form.Edit1.Text(), decimal);
        EXPECT_EQ(form.Edit2.Text(), hex);
        EXPECT_EQ(form.Edit3.Text(), binary);
    }

    FormModel form;
};

TEST_F(FormModelTest, StartsEmptyWithTheDecimalFieldFocused) {
    ExpectTexts("", "", "");
    EXPECT_EQ(form.FocusedField(), &form.Edit1);
}

// What a person does before typing: nothing (the keys go where the caret is), a click at the
// end of a field's text, or a move within the focused field.
enum class Move { None, ClickDecimal, ClickHex, ClickBinary, Home, SelectAll };

// A move, the keys typed after it, and the three texts they leave.
struct Step {
    // Made before the keys are typed.
    Move move;
    std::string keys;
    std::string decimal, hex, binary;
};

struct Scenario : test::NamedRow {
    std::vector<Step> steps;
};

// The binary texts of 7FFFFFFF and FFFFFFFF, the largest value and -1 in 32 bits. They must stay
// above kScenarios, which copies them while it is initialised in the order of this file.
const std::string k31Ones(31, '1');
const std::string k32Ones(32, '1');

// The steps of a scenario share one form, so each starts from the texts and focus the last one
// left. In LowerCaseHexStaysUntilTheDecimalFieldChanges a backspace turns 255 into 25 and the
// hexadecimal text into 19; typing 5 brings 255 back, now as FF. In
// SameDecimalTextChangesNothingElse a 0 put before 1F leaves the decimal text at 31, so the binary
// field keeps its leading zero. In UnwantedKeysInBinaryDoubleTheValue the 2 goes in as a 0: 1
// becomes 10, and z makes it 100.
const Scenario kScenarios[] = {
    {{"TypingDecimalFillsTheOthers"}, {{Move::None, "5", "5", "5", "101"}}},
    {{"TypingHexKeepsItAsTyped"},
     {{Move::ClickHex, "1", "1", "1", "1"}, {Move::None, "F", "31", "1F", "11111"}}},
    {{"LowerCaseHexStaysUntilTheDecimalFieldChanges"},
     {{Move::ClickHex, "ff", "255", "ff", "11111111"},
      {Move::ClickDecimal, "\b", "25", "19", "11001"},
      {Move::None, "5", "255", "FF", "11111111"}}},
    {{"TypingBinaryKeepsLeadingZeros"},
     {{Move::ClickBinary, "0", "0", "0", "0"},
      {Move::None, "1", "1", "1", "01"},
      {Move::None, "0", "2", "2", "010"},
      {Move::None, "1", "5", "5", "0101"}}},
    {{"EmptyingAFieldLeavesTheOthers"},
     {{Move::None, "1\b", "", "1", "1"},
      {Move::ClickHex, "\b", "", "", "1"},
      {Move::ClickBinary, "\b", "", "", ""},
      {Move::ClickHex, "A", "10", "A", "1010"}}},
    {{"DeletingFromOneFieldKeepsTheOthersUntilRetyped"},
     {{Move::None, "12", "12", "C", "1100"},
      {Move::ClickHex, "\b", "12", "", "1100"},
      {Move::None, "3", "3", "3", "11"}}},
    {{"SameDecimalTextChangesNothingElse"},
     {{Move::ClickBinary, "011111", "31", "1F", "011111"},
      {Move::ClickHex, "", "31", "1F", "011111"},
      {Move::Home, "0", "31", "01F", "011111"}}},
    {{"SpaceInHexMeansZeroUntilDeleted"},
     {{Move::ClickHex, "1FG", "0", "1F ", "0"}, {Move::None, "\b", "31", "1F", "11111"}}},
    {{"LongValuesFromHexAreShownWhole"},
     {{Move::ClickHex, "7FFFFFFF", "2147483647", "7FFFFFFF", k31Ones},
      {Move::SelectAll, "FFFFFFFF", "-1", "FFFFFFFF", k32Ones}}},
    {{"UnwantedKeysInBinaryDoubleTheValue"},
     {{Move::ClickBinary, "12", "2", "2", "10"}, {Move::None, "z", "4", "4", "100"}}},
    {{"SelectionReplacedByTypingStillObeysTheLimit"},
     {{Move::ClickHex, "7FFFFFFF", "2147483647", "7FFFFFFF", k31Ones},
      {Move::ClickDecimal, "", "2147483647", "7FFFFFFF", k31Ones},
      {Move::SelectAll, "8", "8", "8", "1000"}}},
};

// Adds the parameter to the existing fixture, so scenarios use the same form, Type and ExpectTexts
// as the single tests.
class FormModelScenarioTest : public FormModelTest, public testing::WithParamInterface<Scenario> {
protected:
    void Make(Move move) {
        switch (move) {
        case Move::None:
            return;
        case Move::ClickDecimal:
            Focus(form.Edit1);
            return;
        case Move::ClickHex:
            Focus(form.Edit2);
            return;
        case Move::ClickBinary:
            Focus(form.Edit3);
            return;
        case Move::Home:
            form.FocusedField()->Home();
            return;
        case Move::SelectAll:
            form.FocusedField()->SelectAll();
            return;
        }
    }
};

TEST_P(FormModelScenarioTest, EachStepLeavesItsTexts) {
    int number = 0;
    for (const Step& step : GetParam().steps) {
        // Names the step, counted from 1, in each failure below, as all steps of a scenario report
        // from the same lines.
        SCOPED_TRACE("step " + std::to_string(++number));
        Make(step.move);
        Type(step.keys);
        ExpectTexts(step.decimal, step.hex, step.binary);
    }
}

INSTANTIATE_TEST_SUITE_P(Scenarios, FormModelScenarioTest, testing::ValuesIn(kScenarios),
                         test::RowName());

// FFFFFFFF shows as -1 in the decimal field, and the backspace leaves a bare minus sign. The other
// fields keep the last value that could be read.
TEST_F(FormModelTest, LoneMinusLeftFromAProgramWrittenNumberIsReported) {
    Focus(form.Edit2);
    Type("FFFFFFFF");
    Focus(form.Edit1);
    Type("\b");
    // Stops the test if the list is empty, before its first entry is read.
    ASSERT_EQ(form.Errors().size(), 1u);
    EXPECT_EQ(form.Errors()[0], "'-' is not a valid integer value");
    ExpectTexts("-", "FFFFFFFF", std::string(32, '1'));
}

TEST_F(FormModelTest, DigitTypedBeforeTheMinusSignIsReported) {
    Focus(form.Edit2);
    Type("FFFFFFFF");
    // Position 0 puts the caret before the minus sign of -1, so the typed 1 makes 1-1.
    form.Click(form.Edit1, 0);
    Type("1");
    ASSERT_EQ(form.Errors().size(), 1u);
    EXPECT_EQ(form.Errors()[0], "'1-1' is not a valid integer value");
}

TEST_F(FormModelTest, PastedNonNumberIsReportedAndKept) {
    Type("5");
    form.Edit1.SelectAll();
    // Unlike a typed letter, which becomes a 0, pasted text goes in as it is and can leave the
    // field without a number.
    form.Edit1.Paste("abc");
    ASSERT_EQ(form.Errors().size(), 1u);
    EXPECT_EQ(form.Errors()[0], "'abc' is not a valid integer value");
    ExpectTexts("abc", "5", "101");
    // The error comes again only with a further rejected change.
    form.Edit1.End();
    // Shortens abc to ab, which is rejected again and adds a second error to the first.
    Type("\b");
    EXPECT_EQ(form.Errors().size(), 2u);
}

// The model once kept what() of the error, which ends at a null byte: it reported just "'".
TEST_F(FormModelTest, APastedNullByteKeepsTheWholeMessage) {
    using namespace std::string_literals;
    // The s suffix keeps the length, so the string has three characters; as a plain literal it
    // would end at the null byte, after the 1.
    form.Edit1.Paste("1\0x"s);
    ASSERT_EQ(form.Errors().size(), 1u);
    EXPECT_EQ(form.Errors()[0], "'1\0x' is not a valid integer value"s);
}

TEST_F(FormModelTest, UnwantedKeysInDecimalAppendZeros) {
    for (const char key : {'x', '\r', '\x1B', '-'}) {
        // Selecting all makes the next 12 replace the 120 of the pass before, so each key is tried
        // on the same text.
        form.Edit1.SelectAll();
        Type(std::string("12") + key);
        ExpectTexts("120", "78", "1111000");
    }
}

TEST_F(FormModelTest, DecimalFieldTakesSixTypedCharacters) {
    // The seventh 9 is refused and the value stays at 999999, which is F423F.
    Type("9999999");
    ExpectTexts("999999", "F423F", "11110100001000111111");
    EXPECT_EQ(form.Edit1.Caret(), 6);
}

TEST_F(FormModelTest, LongProgramTextCanBeShortenedButNotLengthened) {
    Focus(form.Edit2);
    Type("7FFFFFFF");
    Focus(form.Edit1);
    // The field already holds ten characters written by the program, more than the six that typing
    // may reach, so the 5 is refused and nothing is cut off.
    Type("5");
    EXPECT_EQ(form.Edit1.Text(), "2147483647");
    // Four deletions at the front take away 2147 and leave six characters. The field is then
    // exactly full, so the 1 typed next is refused too.
    for (int i = 0; i < 4; ++i) {
        form.Edit1.Home();
        form.Edit1.Delete();
    }
    EXPECT_EQ(form.Edit1.Text(), "483647");
    Type("1");
    EXPECT_EQ(form.Edit1.Text(), "483647");
    form.Edit1.End();
    // The backspace makes room by removing the 7, and the 1 then fits: 483641.
    Type("\b1");
    ExpectTexts("483641", "76139", "1110110000100111001");
}

TEST_F(FormModelTest, PasteThatDoesNotFitIsRefusedWhole) {
    Type("12");
    // 12 and 34567 would make seven characters. The paste is dropped as a whole, not cut to fit;
    // 3456 makes six and goes in.
    form.Edit1.Paste("34567");
    ExpectTexts("12", "C", "1100");
    form.Edit1.Paste("3456");
    ExpectTexts("123456", "1E240", "11110001001000000");
}

TEST_F(FormModelTest, HexAndBinaryTakeTextsOfAnyLength) {
    Focus(form.Edit3);
    form.Edit3.Paste(std::string(40, '0') + "101");
    ExpectTexts("5", "5", std::string(40, '0') + "101");
    Focus(form.Edit2);
    form.Edit2.SelectAll();
    form.Edit2.Paste("123456789");
    // Nine hexadecimal digits do not fit in 32 bits. The text stays as pasted, while the value
    // keeps the low eight digits, 23456789, which is 591751049.
    ExpectTexts("591751049", "123456789", "100011010001010110011110001001");
}

TEST_F(FormModelTest, TabSelectsAllSoTheNextKeyReplacesIt) {
    Type("42");
    form.Tab();
    EXPECT_EQ(form.FocusedField(), &form.Edit2);
    EXPECT_EQ(form.Edit2.SelectedText(), "2A");
    Type("B");
    ExpectTexts("11", "B", "1011");
    // Two more tabs go from Edit2 through Edit3 and round to Edit1, and BackTab wraps the other
    // way.
    form.Tab();
    form.Tab();
    EXPECT_EQ(form.FocusedField(), &form.Edit1);
    form.BackTab();
    EXPECT_EQ(form.FocusedField(), &form.Edit3);
}

TEST_F(FormModelTest, OnlyTheDecimalSelectionSurvivesLeavingByTab) {
    Type("42");
    form.Edit1.SelectAll();
    form.Tab();
    EXPECT_EQ(form.Edit1.SelectedText(), "42");
    // The first tab selected all of Edit2, so this one leaves a field that has a selection, and
    // that selection must be gone afterwards.
    form.Tab();
    EXPECT_EQ(form.Edit2.SelLength(), 0);
}

TEST_F(FormModelTest, ClickPlacesTheCaretWithoutSelecting) {
    Type("123");
    // Position 1 lies between the 1 and the 2, so the 9 goes in there and nothing is replaced.
    form.Click(form.Edit1, 1);
    EXPECT_EQ(form.Edit1.SelLength(), 0);
    Type("9");
    ExpectTexts("1923", "783", "11110000011");
}

TEST_F(FormModelTest, CaretMovesCollapseTheSelectionAtItsEnds) {
    Type("123456");
    form.Edit1.SelectAll();
    // With a selection, Left goes to its start and Right to its end, not one character on. Without
    // one, the later Left moves from 6 to 5, and the backspace removes the 5.
    form.Edit1.Left();
    EXPECT_EQ(form.Edit1.Caret(), 0);
    form.Edit1.SelectAll();
    form.Edit1.Right();
    EXPECT_EQ(form.Edit1.Caret(), 6);
    form.Edit1.Left();
    form.Edit1.Backspace();
    EXPECT_EQ(form.Edit1.Text(), "12346");
}

TEST_F(FormModelTest, MinimizeAndRestoreKeepTextsAndFocus) {
    Focus(form.Edit3);
    Type("11");
    form.Minimize();
    EXPECT_EQ(form.FocusedField(), nullptr);
    EXPECT_FALSE(form.Edit3.Focused());
    // Minimizing a second time, with no field focused, must not make the form forget that Edit3
    // gets the focus back.
    form.Minimize();
    form.Restore();
    EXPECT_EQ(form.FocusedField(), &form.Edit3);
    ExpectTexts("3", "3", "11");
}

} // namespace
} // namespace quorvel
