#pragma once

#include "TEdit.h"

#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLineEdit>
#include <QMenu>
#include <QTest>
#include <QWidget>
#include <gtest/gtest.h>
#include <string>
#include <vector>

namespace edit_test {

// The line edit a field is drawn with.
inline QLineEdit& LineEdit(TEdit& edit) {
    return *static_cast<QLineEdit*>(edit.Widget());
}

// Three fields on a top-level window, set up as the converter's window has them: edit1 limited
// to 6 characters and keeping its selection, edit2 and edit3 unlimited. ShowActive shows the
// window and waits until it is the active one.
struct ThreeFields {
    QWidget window;
    TEdit edit1{&window};
    TEdit edit2{&window};
    TEdit edit3{&window};

    ThreeFields() {
        window.resize(230, 96);
        edit1.SetBounds(32, 24, 147, 21);
        edit2.SetBounds(32, 48, 147, 21);
        edit3.SetBounds(32, 72, 147, 21);
        edit1.SetMaxLength(6);
        edit1.SetHideSelection(false);
    }

    bool ShowActive() {
        window.show();
        window.activateWindow();
        const bool active = QTest::qWaitForWindowActive(&window);
        // Lets the line edits' own work on activation run before the test's first step.
        QCoreApplication::processEvents();
        return active;
    }
};

// Keys go to the window as the platform delivers them, so they reach whichever widget has the
// focus at that moment, after the shortcut map has had its look.
class EditWindowTest : public testing::Test {
protected:
    ThreeFields fields;

    void SetUp() override { ASSERT_TRUE(fields.ShowActive()); }

    void Press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::keyClick(fields.window.windowHandle(), key, modifiers);
    }

    // A key with the text it types, for characters QTest has no key for.
    void PressTyping(Qt::Key key, const QString& text,
                     Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QTest::sendKeyEvent(QTest::Click, fields.window.windowHandle(), key, text, modifiers);
    }

    void Type(const std::string& text) {
        for (const char character : text) {
            QTest::keyClick(fields.window.windowHandle(), character);
        }
    }

    // Focuses a field with the caret at the end of its text.
    void FocusAtEnd(TEdit& edit) {
        edit.SetFocus();
        edit.SetSelStart(static_cast<int>(edit.Text().size()));
    }
};

// Opens the field's own context menu, as the menu key does; the menu, or nullptr if none shows.
inline QMenu* OpenContextMenu(TEdit& edit) {
    QWidget* widget = edit.Widget();
    QContextMenuEvent request(QContextMenuEvent::Keyboard, widget->rect().center(),
                              widget->mapToGlobal(widget->rect().center()));
    QApplication::sendEvent(widget, &request);
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

// Opens the field's own context menu and triggers the entry whose text starts with `entry`.
inline void TriggerContextMenuEntry(TEdit& edit, const QString& entry) {
    QMenu* menu = OpenContextMenu(edit);
    ASSERT_NE(menu, nullptr);
    for (QAction* action : menu->actions()) {
        if (action->text().startsWith(entry)) {
            ASSERT_TRUE(action->isEnabled()) << entry.toStdString();
            action->trigger();
            menu->close();
            return;
        }
    }
    menu->close();
    FAIL() << "no entry " << entry.toStdString();
}

// Counts OnChange of a field from its construction to its end.
class ChangeCounter {
public:
    explicit ChangeCounter(TEdit& edit) : edit_(edit) {
        edit_.OnChange = [this](TObject*) { ++count_; };
    }
    ~ChangeCounter() { edit_.OnChange = nullptr; }
    ChangeCounter(const ChangeCounter&) = delete;
    ChangeCounter& operator=(const ChangeCounter&) = delete;
    int Count() const { return count_; }

private:
    TEdit& edit_;
    int count_ = 0;
};

} // namespace edit_test
