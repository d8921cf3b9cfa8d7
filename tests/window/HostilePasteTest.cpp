#include "Form1Layout.h"
#include "NamedRow.h"
#include "TEdit.h"
#include "Unit1.h"

#include <QAbstractButton>
#include <QApplication>
#include <QClipboard>
#include <QElapsedTimer>
#include <QLineEdit>
#include <QMessageBox>
#include <QTest>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <gtest/gtest.h>
#include <random>
#include <stdexcept>
#include <string>
#include <string_view>

namespace {

constexpr qsizetype kMebibyte = 1 << 20;
// Far above the second that a person would wait; a hang still fails.
constexpr qint64 kAnswerBoundMs = 10000;

// A field's length limit, as the layout sets it.
std::size_t LayoutMaxLength(std::string_view name) {
    const auto row =
        std::ranges::find_if(form1::kControls, [name](const form1::ControlSettings& control) {
            return control.Name == name;
        });
    if (row == form1::kControls.end()) {
        throw std::logic_error("no control " + std::string(name) + " in the layout");
    }
    return static_cast<std::size_t>(row->MaxLength);
}

const std::size_t kDecimalLimit = LayoutMaxLength("Edit1");
const std::size_t kLongestMessage = kDecimalLimit + sizeof("'' is not a valid integer value.") - 1;

// What a hostile clipboard holds, made as long as a test asks: characters of one kind, the same
// on every run, ending in a fixed tail that decides what the hex and binary readers make of it.
struct PasteKind : quorvel::test::NamedRow {
    QString (*make)(qsizetype length);
};

// `length` characters (code points, as the field counts them): random ones, then `tail`.
QString Repeat(qsizetype length, char32_t (*next)(std::mt19937&), std::u32string_view tail = {}) {
    std::mt19937 random(20240611);
    std::u32string characters;
    characters.reserve(static_cast<std::size_t>(length));
    while (characters.size() + tail.size() < static_cast<std::size_t>(length)) {
        characters += next(random);
    }
    characters += tail;
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

QString Digits(qsizetype length) {
    // The last eight hex digits are 00000101, the last 32 binary ones end in 101.
    return Repeat(
        length, [](std::mt19937& r) { return static_cast<char32_t>(U'0' + r() % 10); },
        U"00000000000000000000000000000101");
}

QString RandomBytes(qsizetype length) {
    // Every code from 1 to 255, as bytes read as Latin-1 would give them; the tail is no hex and
    // ends in a single binary 1.
    return Repeat(
        length, [](std::mt19937& r) { return static_cast<char32_t>(1 + r() % 255); },
        U"\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe\xfe"
        U"\xfe\xfe\xfe"
        U"\xfe\xfe\xfe\xfe\xfe\xfe"
        U"1");
}

QString OutsideLatin1(qsizetype length) {
    // Code points from U+0100 up, the planes beyond the first included, surrogates left out.
    return Repeat(length, [](std::mt19937& r) {
        char32_t c = 0;
        do {
            c = static_cast<char32_t>(0x100 + r() % (0x110000 - 0x100));
        } while (c >= 0xD800 && c <= 0xDFFF);
        return c;
    });
}

QString ControlCharacters(qsizetype length) {
    return Repeat(length, [](std::mt19937& r) {
        const auto c = static_cast<char32_t>(1 + r() % 32);
        return c == 32 ? U'\x7f' : c;
    });
}

const PasteKind kKinds[] = {
    {"Digits", Digits},
    {"RandomBytes", RandomBytes},
    {"OutsideLatin1", OutsideLatin1},
    {"ControlCharacters", ControlCharacters},
};

// The field text a pasted text becomes: one byte a character, '?' outside Latin-1.
std::string AsFieldText(const QString& text) {
    std::string bytes;
    for (const uint c : text.toUcs4()) {
        bytes += c <= 0xFF ? static_cast<char>(c) : '?';
    }
    return bytes;
}

// The whole paste, as the field reads it; a cut paste would show another number. Compared
// without printing a megabyte.
void ExpectWhole(const std::string& held, const std::string& pasted) {
    EXPECT_TRUE(held == pasted) << "the field holds " << held.size() << " of the " << pasted.size()
                                << " pasted characters";
}

// Answers every error box with OK and keeps the texts it showed.
class BoxAnswerer {
public:
    BoxAnswerer() {
        QObject::connect(&poll_, &QTimer::timeout, [this] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box != nullptr && box->isVisible()) {
                texts_.push_back(box->text());
                box->button(QMessageBox::Ok)->click();
            }
        });
        poll_.start(10);
    }

    const std::vector<QString>& Texts() const { return texts_; }

private:
    QTimer poll_;
    std::vector<QString> texts_;
};

// The real window, shown and active, with a value in all three fields.
class HostilePaste : public testing::Test {
protected:
    void SetUp() override {
        form = std::make_unique<TForm1>();
        QWidget* window = form->Surface()->window();
        window->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(window));
        window->activateWindow();
        QApplication::processEvents();
        // A value in all three fields, for the refused paste to leave alone.
        Type(*form->Edit1, Qt::Key_5);
    }

    static QLineEdit& View(TEdit& edit) { return *static_cast<QLineEdit*>(edit.Widget()); }

    static void Type(TEdit& edit, Qt::Key key) {
        edit.SetFocus();
        QTest::keyClick(&View(edit), key);
    }

    // Pastes with Shift+Insert over the field's whole text, and returns how long the paste took
    // until the program answered a following key.
    qint64 PasteOver(TEdit& edit, const QString& text) {
        QApplication::clipboard()->setText(text);
        edit.SetFocus();
        edit.SelectAll();
        QElapsedTimer clock;
        clock.start();
        QTest::keyClick(&View(edit), Qt::Key_Insert, Qt::ShiftModifier);
        QTest::keyClick(&View(edit), Qt::Key_End);
        QApplication::processEvents();
        return clock.elapsed();
    }

    static void Report(const PasteKind& kind, const char* field, qint64 elapsedMs,
                       std::size_t held) {
        std::printf("%s paste of %s: %lld ms, field holds %zu characters\n", kind.name, field,
                    static_cast<long long>(elapsedMs), held);
    }

    std::unique_ptr<TForm1> form;
};

// Pastes that fit the decimal field's six characters, one of each kind, and what the window
// makes of them: the other two fields, or the error box's message.
struct DecimalPaste : quorvel::test::NamedRow {
    QString pasted;
    std::string held;
    std::string hex;
    std::string binary;
    std::string message; // empty when the paste is a number
};

const DecimalPaste kDecimalPastes[] = {
    {"Digits", QStringLiteral("123456"), "123456", "1E240", "11110001001000000", ""},
    {"RandomBytes",
     QString::fromLatin1("\x01"
                         "a\xff"
                         "9\x7f"
                         "Z"),
     "\x01"
     "a\xff"
     "9\x7f"
     "Z",
     "5", "101",
     "'\x01"
     "a\xff"
     "9\x7f"
     "Z' is not a valid integer value."},
    {"OutsideLatin1", QStringLiteral(u"\u20ac\u03a9\u0905\U0001F600\u4e2d\u0100"), "??????", "5",
     "101",
     "'??????"
     "' is not a valid integer value."},
    {"ControlCharacters", QString::fromLatin1("\t\x01\x1f\x7f\x02\x03"), "\t\x01\x1f\x7f\x02\x03",
     "5", "101", "'\t\x01\x1f\x7f\x02\x03' is not a valid integer value."},
};

class DecimalPasteTest : public HostilePaste, public testing::WithParamInterface<DecimalPaste> {};

// One character past the limit is refused whole: the value in all three fields stays.
TEST_P(DecimalPasteTest, DecimalFieldRefusesAPasteBeyondItsLimitWhole) {
    const QString text = GetParam().pasted + QLatin1Char('0');
    ASSERT_EQ(text.toUcs4().size(), static_cast<qsizetype>(kDecimalLimit) + 1);
    BoxAnswerer answerer;
    const qint64 elapsed = PasteOver(*form->Edit1, text);
    EXPECT_LT(elapsed, kAnswerBoundMs);
    EXPECT_EQ(form->Edit1->Text(), "5");
    EXPECT_EQ(form->Edit2->Text(), "5");
    EXPECT_EQ(form->Edit3->Text(), "101");
    EXPECT_TRUE(answerer.Texts().empty());
}

TEST_P(DecimalPasteTest, DecimalFieldTakesAPasteThatFitsAndNamesItInABoundedMessage) {
    const DecimalPaste& row = GetParam();
    ASSERT_EQ(row.pasted.toUcs4().size(), static_cast<qsizetype>(kDecimalLimit));
    BoxAnswerer answerer;
    PasteOver(*form->Edit1, row.pasted);
    EXPECT_EQ(form->Edit1->Text(), row.held);
    EXPECT_EQ(form->Edit2->Text(), row.hex);
    EXPECT_EQ(form->Edit3->Text(), row.binary);
    if (row.message.empty()) {
        EXPECT_TRUE(answerer.Texts().empty());
        return;
    }
    ASSERT_EQ(answerer.Texts().size(), 1u);
    const QString shown = answerer.Texts().front();
    EXPECT_LE(static_cast<std::size_t>(shown.size()), kLongestMessage);
    EXPECT_EQ(AsFieldText(shown), row.message);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DecimalPasteTest, testing::ValuesIn(kDecimalPastes),
                         quorvel::test::RowName());

class HostilePasteTest : public HostilePaste, public testing::WithParamInterface<PasteKind> {};

// Past the bound on what a paste may leave in a field, the hex and binary fields refuse it whole
// too, and the value in all three fields stays.
TEST_P(HostilePasteTest, HexAndBinaryFieldsRefuseAPastePastTheBoundWhole) {
    const QString text = GetParam().make(kMebibyte + 1);
    BoxAnswerer answerer;
    for (TEdit* edit : {form->Edit2, form->Edit3}) {
        const qint64 elapsed = PasteOver(*edit, text);
        EXPECT_LT(elapsed, kAnswerBoundMs);
        EXPECT_EQ(form->Edit1->Text(), "5");
        EXPECT_EQ(form->Edit2->Text(), "5");
        EXPECT_EQ(form->Edit3->Text(), "101");
    }
    EXPECT_TRUE(answerer.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, HostilePasteTest, testing::ValuesIn(kKinds),
                         quorvel::test::RowName());

// A mebibyte pasted into the hex or binary field: the field takes it whole, and the other two show
// the value the field's reader makes of its tail (hex: the last eight digits, and zero for any
// stray character; binary: the last 32 characters, a 1 for each '1').
// (Member pointers through an alias: clang-format 14 and 19 space a declared one differently.)
using FieldOfForm1 = TEdit* TForm1::*;
struct RadixPaste : quorvel::test::NamedRow {
    FieldOfForm1 edit;
    const PasteKind* kind;
    FieldOfForm1 other;
    std::string decimal;
    std::string otherText;
};

const RadixPaste kRadixPastes[] = {
    {{"HexDigits"}, &TForm1::Edit2, &kKinds[0], &TForm1::Edit3, "257", "100000001"},
    {{"HexRandomBytes"}, &TForm1::Edit2, &kKinds[1], &TForm1::Edit3, "0", "0"},
    {{"HexOutsideLatin1"}, &TForm1::Edit2, &kKinds[2], &TForm1::Edit3, "0", "0"},
    {{"HexControlCharacters"}, &TForm1::Edit2, &kKinds[3], &TForm1::Edit3, "0", "0"},
    {{"BinaryDigits"}, &TForm1::Edit3, &kKinds[0], &TForm1::Edit2, "5", "5"},
    {{"BinaryRandomBytes"}, &TForm1::Edit3, &kKinds[1], &TForm1::Edit2, "1", "1"},
    {{"BinaryOutsideLatin1"}, &TForm1::Edit3, &kKinds[2], &TForm1::Edit2, "0", "0"},
    {{"BinaryControlCharacters"}, &TForm1::Edit3, &kKinds[3], &TForm1::Edit2, "0", "0"},
};

class RadixFieldPasteTest : public HostilePaste, public testing::WithParamInterface<RadixPaste> {};

TEST_P(RadixFieldPasteTest, TakesTheWholePasteAndConvertsItByItsRules) {
    const RadixPaste& row = GetParam();
    TEdit& edit = *(form.get()->*row.edit);
    const QString text = row.kind->make(kMebibyte);
    BoxAnswerer answerer;
    const qint64 elapsed = PasteOver(edit, text);
    const std::string held = edit.Text();
    Report(*row.kind, row.name, elapsed, held.size());
    EXPECT_LT(elapsed, kAnswerBoundMs);
    ExpectWhole(held, AsFieldText(text));
    EXPECT_EQ(form->Edit1->Text(), row.decimal);
    EXPECT_EQ((form.get()->*row.other)->Text(), row.otherText);
    EXPECT_TRUE(answerer.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RadixFieldPasteTest, testing::ValuesIn(kRadixPastes),
                         quorvel::test::RowName());

} // namespace
