#include "TForm.h"

#include "Dispatch.h"
#include "Graphics.h"
#include "TApplication.h"
#include "X11WindowHints.h"
#include "X11WindowWatch.h"

#include <QCloseEvent>
#include <QEvent>
#include <QShowEvent>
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

    // Comes after the native window is created and before it is mapped.
    void showEvent(QShowEvent* event) override {
        QWidget::showEvent(event);
        form_.NativeWindowShowing();
    }

    // Nothing is asked: a close request from anywhere closes the form.
    void closeEvent(QCloseEvent* event) override {
        event->accept();
        form_.Closed();
    }

private:
    TForm& form_;
};

TForm::TForm()
    : window_(new FormWindow(*this)),
      x11Watch_(std::make_unique<X11WindowWatch>(X11WindowWatch::Handlers{
          [this] { Close(); }, [this](bool iconic) { WindowManagerStateChanged(iconic); }})) {
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->setAutoFillBackground(true);
    if (Application != nullptr) {
        window_->setWindowTitle(QString::fromStdString(Application->Title()));
    }
}

TForm::~TForm() {
    x11Watch_.reset();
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
    shownByApplication_ = true;
    Dispatch([this] {
        if (OnShow) {
            OnShow(this);
        }
    });
}

void TForm::ShowNormalAndActive() {
    window_->setWindowState(Qt::WindowNoState);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TForm::Iconify() {
    focusBeforeIconify_ = window_->focusWidget();
    window_->setWindowState(window_->windowState() | Qt::WindowMinimized);
}

void TForm::Deiconify() {
    window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    window_->show();
    window_->activateWindow();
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
    if (isMinimized && !wasMinimized) {
        Application->Minimize();
    } else if (wasMinimized && !isMinimized) {
        Application->Restore();
    }
}

// The user can neither move nor resize the form; a window destroyed by another client closes it.
void TForm::NativeWindowShowing() {
    ForbidMoveAndResize(window_->windowHandle());
    x11Watch_->Watch(*window_->windowHandle());
}

// A minimize asked for while no window manager ran was never carried out, yet Qt keeps the window
// minimized in its books (and refuses the next request for the same state): once a window manager
// shows the window as normal, the application is restored, so that minimize works again.
void TForm::WindowManagerStateChanged(bool iconic) {
    if (!iconic && window_->isMinimized() && Application != nullptr &&
        Application->MainForm() == this) {
        Application->Restore();
    }
}

void TForm::Closed() {
    if (Application != nullptr) {
        Application->FormClosed(this);
    }
}
