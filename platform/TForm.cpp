/*
 * Implements a form as a frameless top-level Qt window. FormWindow passes state changes and close
 * events back to its TForm, which reports them to the global Application if there is one. Iconify
 * and Deiconify change the window state themselves, and the resulting event comes back through
 * WindowStateChanged like one caused by the window manager. Position, size, colours and font live
 * in the widget; the caption is only stored.
 */
#include "TForm.h"

#include "Dispatch.h"
#include "Graphics.h"
#include "TApplication.h"

#include <QCloseEvent>
#include <QEvent>
#include <QWindowStateChangeEvent>

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form)
        : QWidget(nullptr, Qt::Window | Qt::FramelessWindowHint), form_(form) {}

protected:
    void changeEvent(QEvent* event) override {
        QWidget::changeEvent(event);
        if (event->type() == QEvent::WindowStateChange) {
            form_.WindowStateChanged(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        }
    }

    // Nothing is asked: a close request from anywhere closes the form.
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        form_.Closed();
    }

private:
    TForm& form_;
};

TForm::TForm() : window_(new FormWindow(*this)) {
    // Closing merely hides the window; the form owns it and deletes it in its destructor.
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->setAutoFillBackground(true);
    if (Application != nullptr) {
        window_->setWindowTitle(QString::fromStdString(Application->Title()));
    }
}

TForm::~TForm() {
    // The application hears of it while window_ still exists.
    if (Application != nullptr) {
        Application->FormDestroyed(this);
    }
    delete window_;
}

QWidget* TForm::Surface() const {
    return window_;
}

void TForm::SetClientSize(int width, int height) {
    window_->setFixedSize(width, height);
}
int TForm::ClientWidth() const {
    return window_->width();
}
int TForm::ClientHeight() const {
    return window_->height();
}

void TForm::SetColor(TColor color) {
    QPalette palette = window_->palette();
    palette.setColor(QPalette::Window, ToQColor(color));
    window_->setPalette(palette);
}

// Does not touch the window's title, which the constructor took from the application.
void TForm::SetCaption(const std::string& caption) {
    caption_ = caption;
}
std::string TForm::Caption() const {
    return caption_;
}

void TForm::SetFont(const TFont& font) {
    window_->setFont(ToQFont(font));
    QPalette palette = window_->palette();
    palette.setColor(QPalette::WindowText, ToQColor(font.Color));
    window_->setPalette(palette);
}

int TForm::Left() const {
    return window_->x();
}
int TForm::Top() const {
    return window_->y();
}
void TForm::SetLeft(int left) {
    window_->move(left, window_->y());
}
void TForm::SetTop(int top) {
    window_->move(window_->x(), top);
}

void TForm::Close() {
    window_->close();
}

void TForm::RaiseOnShowOnce() {
    if (shownByApplication_) {
        return;
    }
    // Set before the handler runs, so a nested call during OnShow returns at once and OnShow is
    // raised at most once.
    shownByApplication_ = true;
    Dispatch([this] {
        if (OnShow) {
            OnShow(this);
        }
    });
}

void TForm::ShowNormalAndActive() {
    // Clears maximized and full-screen along with minimized.
    window_->setWindowState(Qt::WindowNoState);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TForm::Iconify() {
    focusBeforeIconify_ = window_->focusWidget();
    // Adds just the minimized bit, and Deiconify removes just that bit, so a maximized window
    // comes back maximized.
    window_->setWindowState(window_->windowState() | Qt::WindowMinimized);
}

void TForm::Deiconify() {
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->activateWindow();
    // Null when nothing in the window had the focus or that widget has since gone.
    if (focusBeforeIconify_) {
        focusBeforeIconify_->setFocus(Qt::ActiveWindowFocusReason);
    }
}

// The window manager iconifies and de-iconifies the window too (taskbar, keyboard shortcuts):
// those take the application's minimize and restore paths.
void TForm::WindowStateChanged(Qt::WindowStates previous) {
    if (Application == nullptr || Application->MainForm() != this) {
        return;
    }
    const bool wasMinimized = previous.testFlag(Qt::WindowMinimized);
    const bool isMinimized = window_->isMinimized();
    // Only a change of the minimized bit counts; maximizing leaves both flags equal and calls
    // nothing.
    if (isMinimized && !wasMinimized) {
        Application->Minimize();
    } else if (wasMinimized && !isMinimized) {
        Application->Restore();
    }
}

// Reached from closeEvent, so the window is not hidden yet when the application is told.
void TForm::Closed() {
    if (Application != nullptr) {
        Application->FormClosed(this);
    }
}
