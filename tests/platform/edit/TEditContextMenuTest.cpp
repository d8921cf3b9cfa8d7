/*
 * Checks the field's context menu against the one QLineEdit builds for the same state. Items,
 * order, words and enabled states must match, except that shortcut texts are gone and undo and
 * redo follow the field's own history. The tests put text, selection and clipboard in place first
 * and open the menu afterwards, because the enabled states depend on them. Triggering an entry is
 * then judged by the resulting text, selection and clipboard.
 */
#include "EditFieldsTest.h"
#include "NamedRow.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QKeySequence>

using namespace edit_test;

namespace {

class ContextMenuTest : public EditWindowTest {
protected:
    // Shorthand for one field of the base fixture. It has no length limit, so no typed or pasted
    // text is cut short here.
    TEdit& edit = fields.edit2;

    // The field's menu, opened as the menu key opens it; closed and deleted by the fixture.
    QMenu* Open() {
        menu_ = OpenContextMenu(edit);
        return menu_;
    }

    // A menu left open would remain the active popup and could be picked up by the next test. The
    // null test covers tests that never opened one through Open, as well as a menu already
    // deleted.
    void TearDown() override {
        if (menu_ != nullptr) {
            menu_->close();
        }
    }

    // QLineEdit's own menu for the same state, to compare with.
    std::unique_ptr<QMenu> QtsOwn() {
        // createStandardContextMenu hands the menu over to its caller, hence the unique_ptr.
        return std::unique_ptr<QMenu>(LineEdit(edit).createStandardContextMenu());
    }

private:
    // A QPointer turns null when the menu is deleted elsewhere, so TearDown cannot close a dead
    // object.
    QPointer<QMenu> menu_;
};

// Words and item names as Qt gives them; the shortcut text is what follows a tab.
QString Words(const QAction& action) {
    // "Cu&t\tCtrl+X" gives "Cu&t"; a text without a tab comes back whole.
    return action.text().section('\t', 0, 0);
}

TEST_F(ContextMenuTest, ShowsNoShortcutText) {
    edit.SetText("1F");
    edit.SetFocus();
    // Selected text makes the cut and copy entries apply, so the check also covers them in their
    // enabled state.
    edit.SelectAll();
    QMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    for (const QAction* action : menu->actions()) {
        EXPECT_FALSE(action->text().contains('\t')) << action->text().toStdString();
        EXPECT_TRUE(action->shortcut().isEmpty()) << action->text().toStdString();
        for (const auto key : {QKeySequence::Undo, QKeySequence::Redo, QKeySequence::Cut,
                               QKeySequence::Copy, QKeySequence::Paste, QKeySequence::SelectAll}) {
            // Looks for the key names themselves too, in case a shortcut is written into the text
            // without a tab in front of it.
            const QString shortcut = QKeySequence(key).toString(QKeySequence::NativeText);
            EXPECT_FALSE(action->text().contains(shortcut)) << action->text().toStdString();
        }
    }
}

// The menu in each state that changes which items are enabled.
struct MenuState : quorvel::test::NamedRow {
    const char* text;
    int selStart;
    int selLength;
    const char* clipboard;
};

const MenuState kStates[] = {
    {"EmptyFieldEmptyClipboard", "", 0, 0, ""},
    {"TextWithoutSelection", "1F2E", 2, 0, "7"},
    {"PartSelected", "1F2E", 1, 2, "7"},
    {"AllSelected", "1F2E", 0, 4, ""},
};

// ContextMenuTest already derives from testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class MenuStateTest : public ContextMenuTest, public testing::WithParamInterface<MenuState> {};

TEST_P(MenuStateTest, HasQtsItemsInTheirOrderWordsAndStates) {
    const MenuState& state = GetParam();
    QGuiApplication::clipboard()->setText(state.clipboard);
    edit.SetText(state.text);
    edit.SetFocus();
    edit.SetSelStart(state.selStart);
    edit.SetSelLength(state.selLength);
    // Qt's menu is built before the field's own one opens, so both see the same text, selection
    // and clipboard.
    const std::unique_ptr<QMenu> qts = QtsOwn();
    QMenu* menu = Open();
    ASSERT_NE(menu, nullptr);
    const QList<QAction*> ours = menu->actions();
    const QList<QAction*> theirs = qts->actions();
    // Has to stop the test on a mismatch, because the loop uses one index for both lists.
    ASSERT_EQ(ours.size(), theirs.size());
    for (qsizetype i = 0; i < ours.size(); ++i) {
        const QAction& our = *ours[i];
        const QAction& their = *theirs[i];
        EXPECT_EQ(our.isSeparator(), their.isSeparator()) << i;
        EXPECT_EQ(Words(our).toStdString(), Words(their).toStdString()) << i;
        // Undo and Redo follow the field's own one-level undo, checked on their own.
        if (our.objectName() != "edit-undo" && our.objectName() != "edit-redo") {
            EXPECT_EQ(our.isEnabled(), their.isEnabled()) << Words(our).toStdString();
        }
    }
}

INSTANTIATE_TEST_SUITE_P(States, MenuStateTest, testing::ValuesIn(kStates),
                         quorvel::test::RowName());

TEST_F(ContextMenuTest, UndoAndRedoAreEnabledAsTheyWouldAct) {
    edit.SetText("1F");
    FocusAtEnd(edit);
    // Opens a new menu for every question, since the states are looked up for the moment of
    // opening. The object names are used because they do not depend on the wording.
    auto enabled = [this](const char* name) {
        QMenu* menu = Open();
        const bool on = menu != nullptr && menu->findChild<QAction*>(name)->isEnabled();
        menu->close();
        return on;
    };
    EXPECT_FALSE(enabled("edit-undo"));
    EXPECT_FALSE(enabled("edit-redo"));
    Type("2");
    EXPECT_TRUE(enabled("edit-undo"));
    EXPECT_FALSE(enabled("edit-redo"));
    // Undo goes back one level and can itself be undone, so afterwards both entries are enabled:
    // either one would bring the typed "2" back.
    TriggerContextMenuEntry(edit, "&Undo");
    EXPECT_TRUE(enabled("edit-undo"));
    EXPECT_TRUE(enabled("edit-redo"));
}

// Each item still does what Qt's does.
struct ItemCase : quorvel::test::NamedRow {
    const char* entry;
    const char* text; // after the entry, from "1F2E" with "F2" selected and "7" on the clipboard
    const char* clipboard;
};

// Paste replaces the selected "F2" between "1" and "E", giving "17E". Cut and Delete leave the
// same text, and only the clipboard tells them apart: "F2" after Cut, still "7" after Delete.
const ItemCase kItems[] = {
    {"Cut", "Cu&t", "1E", "F2"},
    {"Copy", "&Copy", "1F2E", "F2"},
    {"Paste", "&Paste", "17E", "7"},
    {"Delete", "Delete", "1E", "7"},
};

class MenuItemTest : public ContextMenuTest, public testing::WithParamInterface<ItemCase> {};

TEST_P(MenuItemTest, DoesWhatQtsItemDoes) {
    QGuiApplication::clipboard()->setText("7");
    edit.SetText("1F2E");
    edit.SetFocus();
    edit.SetSelStart(1);
    edit.SetSelLength(2);
    TriggerContextMenuEntry(edit, GetParam().entry);
    EXPECT_EQ(edit.Text(), GetParam().text);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), GetParam().clipboard);
}

INSTANTIATE_TEST_SUITE_P(Items, MenuItemTest, testing::ValuesIn(kItems), quorvel::test::RowName());

// The caret starts at the end with nothing selected, so both numbers have to come from the menu
// entry.
TEST_F(ContextMenuTest, SelectAllSelectsTheWholeText) {
    edit.SetText("1F2E");
    FocusAtEnd(edit);
    TriggerContextMenuEntry(edit, "Select All");
    EXPECT_EQ(edit.SelStart(), 0);
    EXPECT_EQ(edit.SelLength(), 4);
}

} // namespace
