/*
 * Checks how an edit in one of three fields spreads to the other two through FieldSync, with
 * fields that hold plain strings instead of widgets. An edit raises the field's notification, the
 * traced handler calls FieldSync, and each write that changes a text raises a further notification
 * nested inside the first. The fields and the handler wrappers share one journal, so its entries
 * show which handlers ran and which writes were made, repeated or left out.
 */
#include "FieldSync.h"

#include "Exception.h"

#include <functional>
#include <gtest/gtest.h>
#include <set>
#include <string>
#include <vector>

namespace quorvel {
namespace {

// A field that keeps the write rule and writes every read, write and notification into one
// journal shared by the three fields, so a test can check a cascade step by step.
class JournalField : public Field {
public:
    JournalField(std::string name, std::vector<std::string>& journal)
        : name_(std::move(name)), journal_(journal) {}

    std::function<void()> OnChange;
    bool HasFocus = false;
    std::string Shown;

    std::string Text() const override { return Shown; }
    bool Focused() const override { return HasFocus; }
    void SetText(const std::string& text) override {
        if (text == Shown) {
            journal_.push_back("unchanged " + name_);
            return;
        }
        // The new text must be in place before OnChange runs, because the handler reads it back
        // through Text(); the other way round it would convert the old value.
        journal_.push_back("write " + name_ + " " + text);
        Shown = text;
        OnChange();
    }

private:
    std::string name_;
    std::vector<std::string>& journal_;
};

class FieldSyncTest : public testing::Test {
protected:
    // The handlers are bound before a test can change a text: SetText calls OnChange unchecked,
    // and an empty std::function would throw std::bad_function_call.
    FieldSyncTest() {
        decimal.OnChange = Traced("DecimalChanged", [this] { sync.DecimalChanged(); });
        hex.OnChange = Traced("HexChanged", [this] { sync.HexChanged(); });
        binary.OnChange = Traced("BinaryChanged", [this] { sync.BinaryChanged(); });
    }

    std::function<void()> Traced(const std::string& name, std::function<void()> handler) {
        return [this, name, handler] {
            journal.push_back("enter " + name);
            handler();
            // Reached only when the handler returns normally; an exception leaves an "enter"
            // without its "leave".
            journal.push_back("leave " + name);
        };
    }

    // The user's edit: the field shows the new text, then raises its notification.
    void UserEdits(JournalField& field, const std::string& text) {
        // The focus stays set after the edit, so a test that goes on to edit another field has to
        // clear this flag itself.
        field.HasFocus = true;
        field.Shown = text;
        field.OnChange();
    }

    // Members are built in this order: the journal first, as the fields hold a reference to it,
    // and sync last, as it is given the three fields.
    std::vector<std::string> journal;
    JournalField decimal{"decimal", journal};
    JournalField hex{"hex", journal};
    JournalField binary{"binary", journal};
    FieldSync sync{decimal, hex, binary};
};

using Journal = std::vector<std::string>;
// What a cascade did, whatever the order of the statements that did it: each write and each
// handler's entry and exit, as often as it happened.
using Happenings = std::multiset<std::string>;

Happenings Unordered(const Journal& journal) {
    return {journal.begin(), journal.end()};
}

TEST_F(FieldSyncTest, DecimalEditWritesHexAndBinaryOnce) {
    UserEdits(decimal, "5");
    EXPECT_EQ(Unordered(journal),
              (Happenings{"enter DecimalChanged", "leave DecimalChanged", "write binary 101",
                          "enter BinaryChanged", "leave BinaryChanged", "write hex 5",
                          "enter HexChanged", "leave HexChanged"}));
}

// 1F is 31, which DecimalChanged turns into 11111. No "unchanged hex" entry is expected either, so
// the focused field has to be passed over before SetText is called, not merely given an equal
// text.
TEST_F(FieldSyncTest, HexEditGoesThroughTheDecimalFieldAndSkipsItself) {
    UserEdits(hex, "1F");
    EXPECT_EQ(Unordered(journal),
              (Happenings{"enter HexChanged", "leave HexChanged", "write decimal 31",
                          "enter DecimalChanged", "leave DecimalChanged", "write binary 11111",
                          "enter BinaryChanged", "leave BinaryChanged"}));
    EXPECT_EQ(hex.Shown, "1F");
}

TEST_F(FieldSyncTest, BinaryEditGoesThroughTheDecimalFieldAndSkipsItself) {
    UserEdits(binary, "101");
    EXPECT_EQ(Unordered(journal),
              (Happenings{"enter BinaryChanged", "leave BinaryChanged", "write decimal 5",
                          "enter DecimalChanged", "leave DecimalChanged", "write hex 5",
                          "enter HexChanged", "leave HexChanged"}));
    EXPECT_EQ(binary.Shown, "101");
}

TEST_F(FieldSyncTest, UnchangedDecimalTextEndsTheCascade) {
    decimal.Shown = "31";
    binary.Shown = "011111";
    // 01F also reads as 31, so the decimal field raises nothing and DecimalChanged never runs. The
    // leading zero in the binary field proves it: a conversion would have left 11111 there.
    UserEdits(hex, "01F");
    EXPECT_EQ(journal, (Journal{"enter HexChanged", "unchanged decimal", "leave HexChanged"}));
    EXPECT_EQ(binary.Shown, "011111");
}

TEST_F(FieldSyncTest, EmptyFieldConvertsNothing) {
    for (JournalField* field : {&decimal, &hex, &binary}) {
        journal.clear();
        UserEdits(*field, "");
        ASSERT_EQ(journal.size(), 2u) << journal.front();
        field->HasFocus = false;
    }
}

TEST_F(FieldSyncTest, HexAndBinaryHandlersActOnlyForTheFocusedField) {
    hex.Shown = "1F";
    binary.Shown = "101";
    // Called directly, not through Traced, so an entry in the journal could come only from a
    // SetText.
    sync.HexChanged();
    sync.BinaryChanged();
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(decimal.Shown, "");
}

TEST_F(FieldSyncTest, DecimalHandlerActsWhicheverFieldHasTheFocus) {
    binary.HasFocus = true;
    decimal.Shown = "2";
    sync.DecimalChanged();
    EXPECT_EQ(hex.Shown, "2");
    EXPECT_EQ(binary.Shown, "");
}

TEST_F(FieldSyncTest, RejectedDecimalTextThrowsBeforeAnyWrite) {
    hex.Shown = "5";
    binary.Shown = "101";
    decimal.HasFocus = true;
    decimal.Shown = "12a";
    try {
        sync.DecimalChanged();
        FAIL() << "accepted 12a";
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'12a' is not a valid integer value");
    }
    EXPECT_TRUE(journal.empty());
    EXPECT_EQ(hex.Shown, "5");
    EXPECT_EQ(binary.Shown, "101");
}

TEST_F(FieldSyncTest, NegativeValuesShowTheirBitPatterns) {
    UserEdits(hex, "FFFFFFFF");
    EXPECT_EQ(decimal.Shown, "-1");
    EXPECT_EQ(binary.Shown, std::string(32, '1'));
    // With hex still marked as focused, DecimalChanged would pass it over and FFFFFFFF would stay
    // in place of 80000000.
    hex.HasFocus = false;
    UserEdits(binary, "1" + std::string(31, '0'));
    EXPECT_EQ(decimal.Shown, "-2147483648");
    EXPECT_EQ(hex.Shown, "80000000");
}

} // namespace
} // namespace quorvel
