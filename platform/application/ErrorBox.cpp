#include "ErrorBox.h"

#include "AnsiText.h"
#include "WindowSystem.h"

#include <QApplication>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>

std::string WithFullStop(std::string message) {
    if (!message.empty() && static_cast<unsigned char>(message.back()) > '.') {
        message += '.';
    }
    return message;
}

namespace {

// Activation comes back from the window system later; an error right after a box finds no
// active window yet and returns to the one the last box returned to.
QPointer<QWidget>& LastReturnedTo() {
    static QPointer<QWidget> window;
    return window;
}

} // namespace

void ShowErrorBox(const std::string& caption, const std::string& message) {
    QPointer<QWidget> previouslyActive = QApplication::activeWindow();
    if (!previouslyActive) {
        previouslyActive = LastReturnedTo();
    }
    // Messages carry field text, one byte per character; plain text so that none of it is taken
    // for markup.
    const QString title = QString::fromStdString(caption);
    const QString text = FromAnsiText(message);
    if (!Windowing().ShowSystemErrorBox(previouslyActive, title, text)) {
        QMessageBox box(QMessageBox::Critical, title, text, QMessageBox::Ok, previouslyActive);
        box.setTextFormat(Qt::PlainText);
        box.setWindowModality(Qt::ApplicationModal);
        // The system's error box has a plain OK button. The style's icon for it is read anew for
        // every box, and Qt's pixmap cache keeps each copy under a key of its own until the cache
        // is full: about 2 KB more for every box shown.
        box.button(QMessageBox::Ok)->setIcon(QIcon());
        box.exec();
    }
    // The window may have gone while the box was up (closed by a signal, say).
    if (previouslyActive && previouslyActive->isVisible()) {
        LastReturnedTo() = previouslyActive;
        previouslyActive->activateWindow();
    }
}
