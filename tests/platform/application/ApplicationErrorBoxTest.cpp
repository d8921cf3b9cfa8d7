/*
 * Checks how an exception thrown in a handler becomes a message box: first the rule for the
 * closing full stop, as a table, then the box itself. A box holds up the code that raised it until
 * it is closed, so a test creates its BoxAnswerer before it calls Dispatch or ShowException. The
 * answerer's timer fires while the box is up, records what it sees and clicks OK. The test then
 * compares the record once the call has returned.
 */
#include "Dispatch.h"
#include "ErrorBox.h"
#include "Exception.h"
#include "NamedRow.h"
#include "TApplication.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QMessageBox>
#include <QProxyStyle>
#include <QPushButton>
#include <QStyleFactory>
#include <QTest>
#include <QTimer>
#include <QVBoxLayout>
#include <gtest/gtest.h>
#include <string>

namespace {

// ---- The full-stop rule -------------------------------------------------------------------

struct FullStopCase : quorvel::test::NamedRow {
    std::string message;
    std::string shown;
};

class ErrorBoxFullStopTest : public testing::TestWithParam<FullStopCase> {};

TEST_P(ErrorBoxFullStopTest, AppendsOnlyAfterCodesAboveTheFullStop) {
    EXPECT_EQ(WithFullStop(GetParam().message), GetParam().shown);
}

// The rows lie on both sides of the full stop's code, 46: '-' is 45 and gets nothing, '/' is 47
// and gets one. The byte E9 is negative where char is signed, so its row holds only if codes are
// compared as unsigned. An empty message has no last character and stays empty.
const FullStopCase kFullStopCases[] = {
    {"Letter", "abc", "abc."},
    {"FullStop", "abc.", "abc."},
    {"Space", "abc ", "abc "},
    {"ExclamationMark", "abc!", "abc!"},
    {"Apostrophe", "abc'", "abc'"},
    {"ClosingParenthesis", "abc)", "abc)"},
    {"Hyphen", "abc-", "abc-"},
    {"Slash", "abc/", "abc/."},
    {"Digit", "abc1", "abc1."},
    {"ByteAbove127", "caf\xE9", "caf\xE9."},
    {"Empty", "", ""},
    {"ConversionMessage", "'12a' is not a valid integer value",
     "'12a' is not a valid integer value."},
};

INSTANTIATE_TEST_SUITE_P(Messages, ErrorBoxFullStopTest, testing::ValuesIn(kFullStopCases),
                         quorvel::test::RowName());

// ---- The box ------------------------------------------------------------------------------

// What the box looked like while it was up, and whether input reached the probe meanwhile.
struct SeenBox {
    // Counts every box answered; the other fields describe the latest one only.
    int count = 0;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
    // Counted apart from the standard buttons, because a custom button would not show up in that
    // set.
    int buttonCount = 0;
    bool okHasIcon = false;
    Qt::WindowModality modality = Qt::NonModal;
    bool probeTookKey = false;
};

// Answers every box that comes up with OK, after looking at it.
class BoxAnswerer {
public:
    explicit BoxAnswerer(QLineEdit* probe = nullptr) : probe_(probe) {
        // The timer is a member, so the connection and its captured pointer end together with this
        // object.
        QObject::connect(&poll_, &QTimer::timeout, [this] { AnswerIfUp(); });
        poll_.start(10);
    }

    const SeenBox& Seen() const { return seen_; }

private:
    void AnswerIfUp() {
        // The cast gives null both when nothing modal is up and when the modal widget is no
        // message box; the next tick looks again.
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) {
            return;
        }
        ++seen_.count;
        seen_.title = box->windowTitle();
        seen_.text = box->text();
        seen_.icon = box->icon();
        seen_.buttons = box->standardButtons();
        seen_.buttonCount = static_cast<int>(box->buttons().size());
        seen_.okHasIcon = !box->button(QMessageBox::Ok)->icon().isNull();
        seen_.modality = box->windowModality();
        // This has to happen before the click below, while the box can still block input. Without
        // a probe, probeTookKey stays false.
        if (probe_ != nullptr) {
            // Through the window system, where modality blocks input.
            const QString before = probe_->text();
            QTest::keyClick(probe_->window()->windowHandle(), Qt::Key_Z);
            seen_.probeTookKey = probe_->text() != before;
        }
        // Comes last, since closing the box lets the waiting test go on.
        QTest::mouseClick(box->button(QMessageBox::Ok), Qt::LeftButton);
    }

    QLineEdit* probe_;
    QTimer poll_;
    SeenBox seen_;
};

class ErrorBoxTest : public testing::Test {
protected:
    void SetUp() override {
        window_.setLayout(new QVBoxLayout);
        window_.layout()->addWidget(edit_);
        window_.show();
        window_.activateWindow();
        // A fatal failure in SetUp skips the test body, so no test types into a window that never
        // became active.
        ASSERT_TRUE(QTest::qWaitForWindowActive(&window_));
        edit_->setFocus();
    }

    QWidget window_;
    // Declared after window_, which must exist first as its parent and which also deletes it.
    QLineEdit* edit_ = new QLineEdit(&window_);
};

TEST_F(ErrorBoxTest, ShowsTheMessageWithTitleStopIconAndOneOkButton) {
    BoxAnswerer answerer;
    // The message is thrown without a full stop; the box must add it.
    Dispatch([] { throw quorvel::EConvertError("'12a' is not a valid integer value"); });

    const SeenBox& seen = answerer.Seen();
    ASSERT_EQ(seen.count, 1);
    EXPECT_EQ(seen.title.toStdString(), Application->Title());
    EXPECT_EQ(seen.text, QStringLiteral("'12a' is not a valid integer value."));
    EXPECT_EQ(seen.icon, QMessageBox::Critical);
    EXPECT_EQ(seen.buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
    EXPECT_EQ(seen.buttonCount, 1);
    EXPECT_EQ(seen.modality, Qt::ApplicationModal);
}

// Styles that give dialog buttons icons (Fusion under X11's generic theme) read the OK icon anew
// for every box, and Qt's pixmap cache keeps every copy: memory grew about 2 KB a box.
class ButtonsWithIcons : public QProxyStyle {
public:
    ButtonsWithIcons() : QProxyStyle(QStyleFactory::create(QStringLiteral("Fusion"))) {}
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returned) const override {
        // Only this hint is forced and the rest comes from Fusion, so the result does not hang on
        // the desktop's theme.
        return hint == SH_DialogButtonBox_ButtonsHaveIcons
                   ? 1
                   : QProxyStyle::styleHint(hint, option, widget, returned);
    }
};

TEST_F(ErrorBoxTest, OkButtonIsPlainWhereTheStyleGivesButtonsIcons) {
    // Setting a new style deletes the application's current one, so its name is kept and the style
    // is made anew from it.
    const QString styleBefore = QApplication::style()->name();
    QApplication::setStyle(new ButtonsWithIcons);
    BoxAnswerer answerer;
    Dispatch([] { throw quorvel::EConvertError("'12a' is not a valid integer value"); });
    // Restored before the checks, because a failed ASSERT leaves the test at once and later tests
    // would inherit the icons.
    QApplication::setStyle(styleBefore);

    ASSERT_EQ(answerer.Seen().count, 1);
    EXPECT_FALSE(answerer.Seen().okHasIcon);
}

TEST_F(ErrorBoxTest, AbortIsDroppedSilently) {
    // No box is expected, but if one came up the answerer would close it, and the test would fail
    // instead of hanging.
    BoxAnswerer answerer;
    Dispatch([] { throw quorvel::EAbort("never shown"); });
    EXPECT_EQ(answerer.Seen().count, 0);
}

TEST_F(ErrorBoxTest, ShowsMarkupAndBytesAsTheyAre) {
    BoxAnswerer answerer;
    // Goes to ShowException directly, without a throw. The byte E9 must arrive as U+00E9, which is
    // its Latin-1 reading, and the tags must still be in the text.
    Application->ShowException(
        quorvel::EConvertError("'<b>\xE9</b>' is not a valid integer value"));
    ASSERT_EQ(answerer.Seen().count, 1);
    EXPECT_EQ(answerer.Seen().text,
              QStringLiteral("'<b>\u00E9</b>' is not a valid integer value."));
}

TEST_F(ErrorBoxTest, NullByteInTheMessageDoesNotEndIt) {
    BoxAnswerer answerer;
    // The null is added as a single char, so the string goes on after it; a message passed on as a
    // C string would stop at '1.
    const std::string text = std::string("'1") + '\0' + "2' is not a valid integer value";
    Dispatch([&] { throw quorvel::EConvertError(text); });
    ASSERT_EQ(answerer.Seen().count, 1);
    EXPECT_EQ(answerer.Seen().text, QString::fromLatin1(text) + u'.');
}

TEST_F(ErrorBoxTest, ExceptionOfNoKnownClassStillShowsABox) {
    BoxAnswerer answerer;
    // An int carries no message, so only the number of boxes is checked.
    Dispatch([] { throw 42; });
    EXPECT_EQ(answerer.Seen().count, 1);
}

// The failing handler is still on the stack inside the field's own change signal; the field and
// the program go on normally once the box is closed.
TEST_F(ErrorBoxTest, BlocksInputWhileUpAndTheProgramGoesOnAfterOk) {
    QObject::connect(edit_, &QLineEdit::textChanged, [](const QString& text) {
        Dispatch([&text] {
            // Typing "12" changes the text twice, to "1" and then "12", and both begin with 1,
            // hence the two boxes expected below.
            if (text.startsWith(QLatin1Char('1'))) {
                throw quorvel::EConvertError("'" + text.toStdString() +
                                             "' is not a valid integer value");
            }
        });
    });
    BoxAnswerer answerer(edit_);

    QTest::keyClicks(edit_, "12");

    EXPECT_EQ(answerer.Seen().count, 2);
    EXPECT_EQ(answerer.Seen().text, QStringLiteral("'12' is not a valid integer value."));
    EXPECT_FALSE(answerer.Seen().probeTookKey);
    // The window system gives activation back some time after the box closes, so this waits for
    // it.
    EXPECT_TRUE(QTest::qWaitFor([this] { return QApplication::activeWindow() == &window_; }));
    EXPECT_EQ(edit_->text(), QStringLiteral("12"));
    // Takes the same route through the window that was blocked under the box. The remaining "1"
    // raises a third box, which the answerer, still alive, closes as well.
    QTest::keyClick(window_.windowHandle(), Qt::Key_Backspace);
    EXPECT_EQ(edit_->text(), QStringLiteral("1"));
}

} // namespace
