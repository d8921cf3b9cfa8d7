/*
 * Asks Qt's accessibility interfaces what a screen reader would hear of labels, pictures, edit
 * fields and forms, and compares the answers with what was set on the controls. Describe fetches
 * the interface of a control's widget, and Related and HasPress search what it reports. The press
 * tests share a click counter and run the event loop by hand, because a press must click only once
 * the loop turns. The form test swaps the installed window system just while the form is created.
 */
#include "GenericWindowSystem.h"
#include "NamedRow.h"
#include "TApplication.h"
#include "TEdit.h"
#include "TImage.h"
#include "TLabel.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QWidget>
#include <gtest/gtest.h>
#include <memory>

namespace {

// Qt's accessibility cache owns the returned interface, so callers must not delete it.
QAccessibleInterface* Describe(const TControl& control) {
    return QAccessible::queryAccessibleInterface(control.Widget());
}

// Qt caches one interface per widget, so comparing pointers is enough to recognise the target. The
// relation names the part the other end plays: a field lists its caption under Label, and the
// caption lists the field under Labelled.
bool Related(QAccessibleInterface* from, QAccessible::Relation relation, QAccessibleInterface* to) {
    for (const auto& [other, kind] : from->relations(relation)) {
        if (other == to && kind == relation) {
            return true;
        }
    }
    return false;
}

// Needs an interface that has an action interface, even one that offers no press, as with the
// plain caption in the role test.
bool HasPress(QAccessibleInterface* iface) {
    return iface->actionInterface()->actionNames().contains(
        QAccessibleActionInterface::pressAction());
}

// --- Names ---

struct NameCase : quorvel::test::NamedRow {
    const char* accessibleName;
    const char* caption;
    const char* hint;
    const char* expected;
};

class LabelNameTest : public testing::TestWithParam<NameCase> {};

TEST_P(LabelNameTest, ReadsTheFirstTextItHas) {
    const NameCase& row = GetParam();
    QWidget surface;
    TLabel label(&surface);
    label.SetAccessibleName(row.accessibleName);
    label.SetCaption(row.caption);
    label.Hint = row.hint;
    EXPECT_EQ(Describe(label)->text(QAccessible::Name).toStdString(), row.expected);
}

// Each row drops the highest-ranked text of the row before, so the next one in line must be read:
// accessible name, caption, hint, then nothing.
const NameCase kNameCases[] = {
    {"OwnNameBeforeCaption", "Decimal", "Dec", "a hint", "Decimal"},
    {"CaptionBeforeHint", "", "Dec", "a hint", "Dec"},
    {"HintOfALabelWithoutCaption", "", "", "Get Down!", "Get Down!"},
    {"NothingToRead", "", "", "", ""},
};
INSTANTIATE_TEST_SUITE_P(Names, LabelNameTest, testing::ValuesIn(kNameCases),
                         quorvel::test::RowName());

// --- Roles and relations ---

TEST(AccessibleRoleTest, EachControlReadsAsWhatItStandsFor) {
    QWidget surface;
    TLabel caption(&surface);
    TLabel hotSpot(&surface);
    hotSpot.SetAccessibleRole(TAccessibleRole::arPushButton);
    TImage picture(&surface);
    picture.SetAccessibleRole(TAccessibleRole::arGraphic);
    TEdit field(&surface);
    EXPECT_EQ(Describe(caption)->role(), QAccessible::StaticText);
    EXPECT_EQ(Describe(hotSpot)->role(), QAccessible::PushButton);
    EXPECT_EQ(Describe(picture)->role(), QAccessible::Graphic);
    EXPECT_EQ(Describe(field)->role(), QAccessible::EditableText);
    EXPECT_FALSE(HasPress(Describe(caption)));
    EXPECT_TRUE(HasPress(Describe(hotSpot)));
}

TEST(AccessibleRoleTest, AFieldKeepsQtsEditableText) {
    QWidget surface;
    TEdit field(&surface);
    field.SetAccessibleName("Hexadecimal");
    field.SetText("1F");
    QAccessibleInterface* iface = Describe(field);
    EXPECT_EQ(iface->text(QAccessible::Name), "Hexadecimal");
    // Asserted rather than expected, because the next check calls through the pointer.
    ASSERT_NE(iface->textInterface(), nullptr);
    // The end offset is exclusive, so 0 to 2 covers both characters of "1F".
    EXPECT_EQ(iface->textInterface()->text(0, 2), "1F");
    EXPECT_NE(iface->editableTextInterface(), nullptr);
}

TEST(AccessibleRelationTest, ACaptionAndItsFieldPointAtEachOther) {
    QWidget surface;
    TLabel caption(&surface);
    caption.SetCaption("Dec");
    TLabel other(&surface);
    other.SetCaption("$");
    TEdit field(&surface);
    caption.SetFocusControl(&field);
    EXPECT_EQ(caption.FocusControl(), &field);
    EXPECT_TRUE(Related(Describe(field), QAccessible::Label, Describe(caption)));
    EXPECT_TRUE(Related(Describe(caption), QAccessible::Labelled, Describe(field)));
    EXPECT_FALSE(Related(Describe(field), QAccessible::Label, Describe(other)));

    // Unlinking must clear both ends, or a reader would still announce the old caption for the
    // field.
    caption.SetFocusControl(nullptr);
    EXPECT_EQ(caption.FocusControl(), nullptr);
    EXPECT_TRUE(Describe(field)->relations(QAccessible::Label).isEmpty());
    EXPECT_TRUE(Describe(caption)->relations(QAccessible::Labelled).isEmpty());
}

TEST(AccessibleRelationTest, AFieldGoneLeavesItsCaptionLabellingNothing) {
    QWidget surface;
    TLabel caption(&surface);
    auto field = std::make_unique<TEdit>(&surface);
    caption.SetFocusControl(field.get());
    // The field dies before its caption, which must then give up its pointer; otherwise
    // FocusControl would return a destroyed control.
    field.reset();
    EXPECT_EQ(caption.FocusControl(), nullptr);
    EXPECT_TRUE(Describe(caption)->relations(QAccessible::Labelled).isEmpty());
}

// --- The press action ---

class PressActionTest : public testing::Test {
protected:
    void Press(TLabel& label) {
        Describe(label)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    }

    // The labels are locals of the test bodies, so they are destroyed before this parent.
    QWidget surface;
    int clicks = 0;
};

TEST_F(PressActionTest, ClicksAPushButtonOnceAfterAnsweringTheReader) {
    TLabel hotSpot(&surface);
    hotSpot.SetAccessibleRole(TAccessibleRole::arPushButton);
    hotSpot.OnClick = [this](TObject* sender) {
        EXPECT_NE(sender, nullptr);
        ++clicks;
    };
    Press(hotSpot);
    // The press has returned but the click is still pending, so the reader gets its answer before
    // any handler runs.
    EXPECT_EQ(clicks, 0);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 1);
}

TEST_F(PressActionTest, DoesNothingOnALabel) {
    TLabel caption(&surface);
    caption.OnClick = [this](TObject*) { ++clicks; };
    Press(caption);
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
}

// The label is destroyed between the press and the turn of the loop, so the pending click has to
// be dropped with it. The handler counts in the fixture, which outlives the label, so a late click
// would show up as a count of 1.
TEST_F(PressActionTest, AButtonGoneBeforeTheClickIsNotClicked) {
    auto hotSpot = std::make_unique<TLabel>(&surface);
    hotSpot->SetAccessibleRole(TAccessibleRole::arPushButton);
    hotSpot->OnClick = [this](TObject*) { ++clicks; };
    Press(*hotSpot);
    hotSpot.reset();
    QCoreApplication::processEvents();
    EXPECT_EQ(clicks, 0);
}

// --- The form ---

// Each window system makes its forms' windows of its own kind (a dialog on Windows).
class FormKindSystem final : public GenericWindowSystem {
public:
    explicit FormKindSystem(Qt::WindowFlags flags) : flags_(flags) {}
    Qt::WindowFlags FormWindowFlags() const override { return flags_; }

private:
    Qt::WindowFlags flags_;
};

struct FormKindCase : quorvel::test::NamedRow {
    Qt::WindowFlags flags;
};

class FormAccessibilityTest : public testing::TestWithParam<FormKindCase> {};

// Whatever its kind, a screen reader hears the form as a window named by the application title.
TEST_P(FormAccessibilityTest, AFormsWindowIsAWindowNamedByTheApplicationTitle) {
    // Kept so that the system in use can be put back; kind is a local and must not stay installed
    // after this test.
    WindowSystem& installed = Windowing();
    FormKindSystem kind(GetParam().flags);
    UseWindowSystem(&kind);
    TForm* form = nullptr;
    Application->CreateForm(form);
    // Restored before the checks, so that a failing one cannot leave the test's own system in
    // place for later tests.
    UseWindowSystem(&installed);
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(form->Surface());
    EXPECT_EQ(iface->role(), QAccessible::Window);
    EXPECT_EQ(iface->text(QAccessible::Name).toStdString(), Application->Title());
    delete form;
}

// The rows differ in window type, yet both must read as a window; the inner braces fill the
// NamedRow base.
const FormKindCase kFormKindCases[] = {
    {{"Window"}, Qt::Window | Qt::FramelessWindowHint},
    {{"Dialog"}, Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint},
};
INSTANTIATE_TEST_SUITE_P(Kinds, FormAccessibilityTest, testing::ValuesIn(kFormKindCases),
                         quorvel::test::RowName());

} // namespace
