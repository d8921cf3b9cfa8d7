#include "Form1Layout.h"
#include "IntegerText.h"
#include "NamedRow.h"
#include "RadixText.h"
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
#include <tuple>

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

// What a hostile clipboard holds, made as long as a test asks.
struct PasteKind : quorvel::test::NamedRow {
    QString (*make)(qsizetype length);
};

// `length` characters (code points, as the field counts them), the same on every run.
QString Repeat(qsizetype length, char32_t (*next)(std::mt19937&)) {
    std::mt19937 random(20240611);
    std::u32string characters;
    characters.reserve(static_cast<std::size_t>(length));
    for (qsizetype i = 0; i < length; ++i) {
        characters += next(random);
    }
    return QString::fromUcs4(characters.data(), static_cast<qsizetype>(characters.size()));
}

QString Digits(qsizetype length) {
    return Repeat(length, [](std::mt19937& r) { return static_cast<char32_t>(U'0' + r() % 10); });
}

QString RandomBytes(qsizetype length) {
    // Every code from 1 to 255, as bytes read as Latin-1 would give them.
    return Repeat(length, [](std::mt19937& r) { return static_cast<char32_t>(1 + r() % 255); });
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

class HostilePasteTest : public HostilePaste, public testing::WithParamInterface<PasteKind> {};

TEST_P(HostilePasteTest, DecimalFieldRefusesAPasteBeyondItsLimitWhole) {
    const QString text = GetParam().make(kMebibyte);
    BoxAnswerer answerer;
    const qint64 elapsed = PasteOver(*form->Edit1, text);
    Report(GetParam(), "decimal", elapsed, form->Edit1->Text().size());
    EXPECT_LT(elapsed, kAnswerBoundMs);
    EXPECT_EQ(form->Edit1->Text(), "5");
    EXPECT_EQ(form->Edit2->Text(), "5");
    EXPECT_EQ(form->Edit3->Text(), "101");
    EXPECT_TRUE(answerer.Texts().empty());
}

TEST_P(HostilePasteTest, DecimalFieldTakesAPasteThatFitsAndNamesItInABoundedMessage) {
    const QString text = GetParam().make(kDecimalLimit);
    const std::string held = AsFieldText(text);
    BoxAnswerer answerer;
    PasteOver(*form->Edit1, text);
    EXPECT_EQ(form->Edit1->Text(), held);

    int32_t value = 0;
    bool valid = true;
    try {
        value = quorvel::ParseDecimal(held);
    } catch (const std::exception&) {
        valid = false;
    }
    if (valid) {
        EXPECT_TRUE(answerer.Texts().empty());
        EXPECT_EQ(form->Edit2->Text(), quorvel::ToHexText(value));
        EXPECT_EQ(form->Edit3->Text(), quorvel::ToBinaryText(value));
        return;
    }
    ASSERT_EQ(answerer.Texts().size(), 1u);
    const QString shown = answerer.Texts().front();
    EXPECT_LE(static_cast<std::size_t>(shown.size()), kLongestMessage);
    EXPECT_EQ(AsFieldText(shown), "'" + held + "' is not a valid integer value.");
    EXPECT_EQ(form->Edit2->Text(), "5");
    EXPECT_EQ(form->Edit3->Text(), "101");
}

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

// The hex and binary fields: how each reads its text, and the other of the two with its writer.
// (Member pointers through an alias: clang-format 14 and 19 space a declared one differently.)
using FieldOfForm1 = TEdit* TForm1::*;
struct RadixField : quorvel::test::NamedRow {
    FieldOfForm1 edit;
    int32_t (*read)(std::string_view text);
    FieldOfForm1 other;
    std::string (*writeOther)(int32_t value);
};

const RadixField kRadixFields[] = {
    {{"Hex"}, &TForm1::Edit2, quorvel::HexTextToValue, &TForm1::Edit3, quorvel::ToBinaryText},
    {{"Binary"}, &TForm1::Edit3, quorvel::BinaryTextToValue, &TForm1::Edit2, quorvel::ToHexText},
};

class RadixFieldPasteTest : public HostilePaste,
                            public testing::WithParamInterface<std::tuple<RadixField, PasteKind>> {
};

TEST_P(RadixFieldPasteTest, TakesTheWholePasteAndConvertsItByItsRules) {
    const auto& [field, kind] = GetParam();
    TEdit& edit = *(form.get()->*field.edit);
    const QString text = kind.make(kMebibyte);
    BoxAnswerer answerer;
    const qint64 elapsed = PasteOver(edit, text);
    const std::string held = edit.Text();
    Report(kind, field.name, elapsed, held.size());
    EXPECT_LT(elapsed, kAnswerBoundMs);
    ExpectWhole(held, AsFieldText(text));
    const int32_t value = field.read(held);
    EXPECT_EQ(form->Edit1->Text(), quorvel::FormatDecimal(value));
    EXPECT_EQ((form.get()->*field.other)->Text(), field.writeOther(value));
    EXPECT_TRUE(answerer.Texts().empty());
}

INSTANTIATE_TEST_SUITE_P(Kinds, RadixFieldPasteTest,
                         testing::Combine(testing::ValuesIn(kRadixFields),
                                          testing::ValuesIn(kKinds)),
                         quorvel::test::RowName());

} // namespace
