#include "FieldModel.h"

#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

class FormModelTest : public testing::Test {
protected:
    FormModelTest() { form.Activate(); }

    // Types into the focused field, as a person at the keyboard would.
    void Type(const std::string& keys) {
        for (const char key : keys) {
            form.FocusedField()->Type(key);
        }
    }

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

TEST_F(FormModelTest, TypingDecimalFillsTheOthers) {
    Type("5");
    ExpectTexts("5", "5", "101");
}

TEST_F(FormModelTest, TypingHexKeepsItAsTyped) {
    Focus(form.Edit2);
    Type("1");
    ExpectTexts("1", "1", "1");
    Type("F");
    ExpectTexts("31", "1F", "11111");
}

TEST_F(FormModelTest, LowerCaseHexStaysUntilTheDecimalFieldChanges) {
    Focus(form.Edit2);
    Type("ff");
    ExpectTexts("255", "ff", "11111111");
    Focus(form.Edit1);
    Type("\b");
    ExpectTexts("25", "19", "11001");
    Type("5");
    ExpectTexts("255", "FF", "11111111");
}

TEST_F(FormModelTest, TypingBinaryKeepsLeadingZeros) {
    Focus(form.Edit3);
    Type("0");
    ExpectTexts("0", "0", "0");
    Type("1");
    ExpectTexts("1", "1", "01");
    Type("0");
    ExpectTexts("2", "2", "010");
    Type("1");
    ExpectTexts("5", "5", "0101");
}

TEST_F(FormModelTest, EmptyingAFieldLeavesTheOthers) {
    Type("1");
    Type("\b");
    ExpectTexts("", "1", "1");
    Focus(form.Edit2);
    Type("\b");
    ExpectTexts("", "", "1");
    Focus(form.Edit3);
    Type("\b");
    ExpectTexts("", "", "");
    Focus(form.Edit2);
    Type("A");
    ExpectTexts("10", "A", "1010");
}

TEST_F(FormModelTest, DeletingFromOneFieldKeepsTheOthersUntilRetyped) {
    Type("12");
    Focus(form.Edit2);
    Type("\b");
    ExpectTexts("12", "", "1100");
    Type("3");
    ExpectTexts("3", "3", "11");
}

TEST_F(FormModelTest, SameDecimalTextChangesNothingElse) {
    Focus(form.Edit3);
    Type("011111");
    ExpectTexts("31", "1F", "011111");
    Focus(form.Edit2);
    form.Edit2.Home();
    Type("0");
    ExpectTexts("31", "01F", "011111");
}

TEST_F(FormModelTest, SpaceInHexMeansZeroUntilDeleted) {
    Focus(form.Edit2);
    Type("1FG");
    ExpectTexts("0", "1F ", "0");
    Type("\b");
    ExpectTexts("31", "1F", "11111");
}

TEST_F(FormModelTest, LongValuesFromHexAreShownWhole) {
    Focus(form.Edit2);
    Type("7FFFFFFF");
    ExpectTexts("2147483647", "7FFFFFFF", std::string(31, '1'));
    form.Edit2.SelectAll();
    Type("FFFFFFFF");
    ExpectTexts("-1", "FFFFFFFF", std::string(32, '1'));
}

TEST_F(FormModelTest, LoneMinusLeftFromAProgramWrittenNumberIsReported) {
    Focus(form.Edit2);
    Type("FFFFFFFF");
    Focus(form.Edit1);
    Type("\b");
    ASSERT_EQ(form.Errors().size(), 1u);
    EXPECT_EQ(form.Errors()[0], "'-' is not a valid integer value");
    ExpectTexts("-", "FFFFFFFF", std::string(32, '1'));
}

TEST_F(FormModelTest, DigitTypedBeforeTheMinusSignIsReported) {
    Focus(form.Edit2);
    Type("FFFFFFFF");
    form.Click(form.Edit1, 0);
    Type("1");
    ASSERT_EQ(form.Errors().size(), 1u);
    EXPECT_EQ(form.Errors()[0], "'1-1' is not a valid integer value");
}

TEST_F(FormModelTest, PastedNonNumberIsReportedAndKept) {
    Type("5");
    form.Edit1.SelectAll();
    form.Edit1.Paste("abc");
    ASSERT_EQ(form.Errors().size(), 1u);
    EXPECT_EQ(form.Errors()[0], "'abc' is not a valid integer value");
    ExpectTexts("abc", "5", "101");
    // The error comes again only with a further rejected change.
    form.Edit1.End();
    Type("\b");
    EXPECT_EQ(form.Errors().size(), 2u);
}

// The model once kept what() of the error, which ends at a null byte: it reported just "'".
TEST_F(FormModelTest, APastedNullByteKeepsTheWholeMessage) {
    using namespace std::string_literals;
    form.Edit1.Paste("1\0x"s);
    ASSERT_EQ(form.Errors().size(), 1u);
    EXPECT_EQ(form.Errors()[0], "'1\0x' is not a valid integer value"s);
}

TEST_F(FormModelTest, UnwantedKeysInDecimalAppendZeros) {
    for (const char key : {'x', '\r', '\x1B', '-'}) {
        form.Edit1.SelectAll();
        Type(std::string("12") + key);
        ExpectTexts("120", "78", "1111000");
    }
}

TEST_F(FormModelTest, UnwantedKeysInBinaryDoubleTheValue) {
    Focus(form.Edit3);
    Type("12");
    ExpectTexts("2", "2", "10");
    Type("z");
    ExpectTexts("4", "4", "100");
}

TEST_F(FormModelTest, DecimalFieldTakesSixTypedCharacters) {
    Type("9999999");
    ExpectTexts("999999", "F423F", "11110100001000111111");
    EXPECT_EQ(form.Edit1.Caret(), 6);
}

TEST_F(FormModelTest, LongProgramTextCanBeShortenedButNotLengthened) {
    Focus(form.Edit2);
    Type("7FFFFFFF");
    Focus(form.Edit1);
    Type("5");
    EXPECT_EQ(form.Edit1.Text(), "2147483647");
    for (int i = 0; i < 4; ++i) {
        form.Edit1.Home();
        form.Edit1.Delete();
    }
    EXPECT_EQ(form.Edit1.Text(), "483647");
    Type("1");
    EXPECT_EQ(form.Edit1.Text(), "483647");
    form.Edit1.End();
    Type("\b1");
    ExpectTexts("483641", "76139", "1110110000100111001");
}

TEST_F(FormModelTest, SelectionReplacedByTypingStillObeysTheLimit) {
    Focus(form.Edit2);
    Type("7FFFFFFF");
    Focus(form.Edit1);
    form.Edit1.SelectAll();
    Type("8");
    ExpectTexts("8", "8", "1000");
}

TEST_F(FormModelTest, PasteThatDoesNotFitIsRefusedWhole) {
    Type("12");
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
    ExpectTexts("591751049", "123456789", "100011010001010110011110001001");
}

TEST_F(FormModelTest, TabSelectsAllSoTheNextKeyReplacesIt) {
    Type("42");
    form.Tab();
    EXPECT_EQ(form.FocusedField(), &form.Edit2);
    EXPECT_EQ(form.Edit2.SelectedText(), "2A");
    Type("B");
    ExpectTexts("11", "B", "1011");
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
    form.Tab();
    EXPECT_EQ(form.Edit2.SelLength(), 0);
}

TEST_F(FormModelTest, ClickPlacesTheCaretWithoutSelecting) {
    Type("123");
    form.Click(form.Edit1, 1);
    EXPECT_EQ(form.Edit1.SelLength(), 0);
    Type("9");
    ExpectTexts("1923", "783", "11110000011");
}

TEST_F(FormModelTest, CaretMovesCollapseTheSelectionAtItsEnds) {
    Type("123456");
    form.Edit1.SelectAll();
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
    form.Minimize();
    form.Restore();
    EXPECT_EQ(form.FocusedField(), &form.Edit3);
    ExpectTexts("3", "3", "11");
}

} // namespace
} // namespace quorvel
