/*
 * Checks what code using an edit field may rely on: when writes raise OnChange, how text maps to
 * 8-bit strings, which field counts as focused, and what happens when a handler throws. The write
 * and text tests use a bare, unshown surface, while the handler tests need an active window
 * because their keys travel through the focus. Exceptions from handlers end up in a process-wide
 * handler that the fixture installs and removes again.
 */
#include "Dispatch.h"
#include "EditFieldsTest.h"

#include <QLineEdit>
#include <stdexcept>

using namespace edit_test;

namespace {

// --- Writes ---

TEST(TEditWriteTest, AnUnchangedWriteRaisesNothingAndKeepsTheCaret) {
    QWidget surface;
    TEdit edit(&surface);
    edit.SetText("12345");
    edit.SetSelStart(2);
    // Attached after the first write, which would otherwise count as a change.
    ChangeCounter changes(edit);

    edit.SetText("12345");

    EXPECT_EQ(changes.Count(), 0);
    EXPECT_EQ(edit.SelStart(), 2);
}

// The handler reads the field itself, so it proves that the new text is already in place when
// OnChange runs. Clearing the field counts as a change as well.
TEST(TEditWriteTest, AChangedWriteRaisesOnceWithTheNewTextInPlace) {
    QWidget surface;
    TEdit edit(&surface);
    std::vector<std::string> seen;
    edit.OnChange = [&](TObject* sender) {
        EXPECT_EQ(sender, &edit);
        seen.push_back(edit.Text());
    };

    edit.SetText("31");
    EXPECT_EQ(seen, std::vector<std::string>{"31"});
    edit.SetText("");
    EXPECT_EQ(seen, (std::vector<std::string>{"31", ""}));
}

// Writes are not queued. The write of "031" runs the handler a second time before the first run
// ends, which is why "decimal done" appears twice in a row. That second run also writes "11111" to
// binary again, but the text is unchanged, so binary is listed only once.
TEST(TEditWriteTest, NestedWritesFromOnChangeRunInsideTheOuterWrite) {
    QWidget surface;
    TEdit decimal(&surface);
    TEdit binary(&surface);
    std::vector<std::string> order;
    decimal.OnChange = [&](TObject*) {
        order.push_back("decimal " + decimal.Text());
        binary.SetText("11111");
        // A write into the field that is itself changing.
        if (decimal.Text() == "31") {
            decimal.SetText("031");
        }
        order.push_back("decimal done");
    };
    binary.OnChange = [&](TObject*) { order.push_back("binary " + binary.Text()); };

    decimal.SetText("31");

    EXPECT_EQ(decimal.Text(), "031");
    EXPECT_EQ(binary.Text(), "11111");
    EXPECT_EQ(order, (std::vector<std::string>{"decimal 31", "binary 11111", "decimal 031",
                                               "decimal done", "decimal done"}));
}

// The limit of 6 applies to typing; a written value of 11 characters must arrive whole.
TEST(TEditWriteTest, MaxLengthDoesNotCutWrittenText) {
    QWidget surface;
    TEdit edit(&surface);
    edit.SetMaxLength(6);
    edit.SetText("-2147483648");
    EXPECT_EQ(edit.Text(), "-2147483648");
}

// --- Latin-1 ---

TEST(TEditTextTest, EightBitTextRoundTripsAsLatin1) {
    QWidget surface;
    TEdit edit(&surface);
    // A hex escape takes in every hex digit that follows, so the space, the backslash and the "!"
    // are needed to end each one after a single byte.
    const std::string text = "caf\xE9 \xFF\x80!";
    edit.SetText(text);
    EXPECT_EQ(LineEdit(edit).text(), QString::fromUtf8("caf\u00E9 \u00FF\u0080!"));
    EXPECT_EQ(edit.Text(), text);
}

TEST(TEditTextTest, ACharacterOutsideLatin1ReadsAsOneQuestionMark) {
    QWidget surface;
    TEdit edit(&surface);
    // The last character takes two UTF-16 units in a QString but must still give one question
    // mark, so a conversion unit by unit would return one too many.
    LineEdit(edit).setText(QString::fromUtf8("1\u03A92\u20AC3\U0001F600"));
    EXPECT_EQ(edit.Text(), "1?2?3?");
}

// --- Focus ---

TEST(TEditFocusQueryTest, AFieldOfAWindowNotShownIsNeverFocused) {
    ThreeFields fields;
    fields.edit2.SetFocus();
    EXPECT_FALSE(fields.edit2.Focused());
}

TEST(TEditFocusQueryTest, ExactlyTheFieldWithTheFocusIsFocused) {
    ThreeFields fields;
    ASSERT_TRUE(fields.ShowActive());
    // Each step moves the focus to a different field, so the inner loop also shows that the field
    // left behind no longer reports it.
    for (TEdit* focused : {&fields.edit3, &fields.edit1, &fields.edit2}) {
        focused->SetFocus();
        for (TEdit* edit : {&fields.edit1, &fields.edit2, &fields.edit3}) {
            EXPECT_EQ(edit->Focused(), edit == focused);
        }
    }
}

// --- Handler exceptions ---

class HandlerExceptionTest : public EditWindowTest {
protected:
    std::vector<std::string> reported;

    // The base goes first because the field can take the focus only once the window is active.
    void SetUp() override {
        EditWindowTest::SetUp();
        SetExceptionHandler([this](std::exception_ptr error) {
            try {
                std::rethrow_exception(error);
            } catch (const std::exception& e) {
                reported.emplace_back(e.what());
            }
        });
        FocusAtEnd(fields.edit2);
    }

    // The installed handler captures this fixture, so it must be gone before the fixture is
    // destroyed.
    void TearDown() override { SetExceptionHandler(nullptr); }
};

TEST_F(HandlerExceptionTest, AThrowingOnChangeIsReportedAndTheFieldGoesOn) {
    fields.edit2.OnChange = [](TObject*) { throw std::runtime_error("change failed"); };
    Type("1F");
    EXPECT_EQ(fields.edit2.Text(), "1F");
    EXPECT_EQ(reported, (std::vector<std::string>{"change failed", "change failed"}));
}

// Throwing on "x" leaves the key as it was, so the character goes in unfiltered. The "y" shows
// that the filter still works afterwards: it is replaced by "A".
TEST_F(HandlerExceptionTest, AThrowingOnKeyPressIsReportedAndTheCharacterStillTyped) {
    fields.edit2.OnKeyPress = [](TObject*, char& key) {
        if (key == 'x') {
            throw std::runtime_error("filter failed");
        }
        key = 'A';
    };
    Type("xy");
    EXPECT_EQ(fields.edit2.Text(), "xA");
    EXPECT_EQ(reported, std::vector<std::string>{"filter failed"});
}

// Three keys give three reports, and none is swallowed: "5" is typed, Backspace removes it, and
// "7" remains.
TEST_F(HandlerExceptionTest, AThrowingOnKeyDownIsReportedAndTheKeyStillActs) {
    fields.edit2.OnKeyDown = [](TObject*, WORD&, TShiftState) {
        throw std::runtime_error("key down failed");
    };
    Type("5");
    Press(Qt::Key_Backspace);
    Type("7");
    EXPECT_EQ(fields.edit2.Text(), "7");
    EXPECT_EQ(reported.size(), 3u);
}

} // namespace
