#include "TForm.h"

#include "Dispatch.h"
#include "FormHost.h"
#include "Graphics.h"
#include "Placement.h"
#include "TScreen.h"
#include "WindowPlaceHold.h"
#include "WindowSystem.h"

#include <QCloseEvent>
#include <QEvent>
#include <QShowEvent>
#include <QWindowStateChangeEvent>

class FormWindow : public QWidget {
public:
    explicit FormWindow(TForm& form)
        : QWidget(nullptr, Windowing().FormWindowFlags()), form_(form) {}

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

TForm::TForm() : window_(new FormWindow(*this)) {
    window_->setAttribute(Qt::WA_DeleteOnClose, false);
    window_->setAutoFillBackground(true);
    new WindowPlaceHold(*window_);
}

TForm::~TForm() {
    watch_.reset();
    if (host_ != nullptr) {
        host_->FormDestroyed(*this);
    }
    delete window_;
}

void TForm::AttachTo(FormHost& host) {
    host_ = &host;
    window_->setWindowTitle(QString::fromStdString(host.Title()));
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
    return window_->x() - DesktopOrigin().x();
}
int TForm::Top() const {
    return window_->y() - DesktopOrigin().y();
}
void TForm::SetLeft(int left) {
    window_->move(DesktopOrigin().x() + left, window_->y());
}
void TForm::SetTop(int top) {
    window_->move(window_->x(), DesktopOrigin().y() + top);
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
    // A place that the desktop's panels cover in part is a place the user cannot reach, and one a
    // pixel past the screen's edge shows a cut window.
    const QRect frame = window_->frameGeometry();
    window_->move(InsideArea(frame, WorkAreaFor(frame), window_->devicePixelRatioF()));
    window_->setWindowState(Qt::WindowNoState);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

void TForm::ShowMinimizedWithoutActivation() {
    window_->setWindowState(Qt::WindowMinimized);
    window_->show();
}

void TForm::ShowMaximized() {
    window_->setWindowState(Qt::WindowMaximized);
    window_->show();
    window_->raise();
    window_->activateWindow();
}

bool TForm::Iconic() const {
    return window_->isMinimized();
}

void TForm::Iconify() {
    if (Iconic()) {
        return;
    }
    focusBeforeIconify_ = window_->focusWidget();
    window_->setWindowState(window_->windowState() | Qt::WindowMinimized);
}

void TForm::Deiconify() {
    if (Iconic()) {
        window_->setWindowState(window_->windowState() & ~Qt::WindowMinimized);
    }
}

// The window manager iconifies and de-iconifies the window too (taskbar, keyboard shortcuts), and
// every change of the state comes here, the form's own included.
void TForm::WindowStateChanged(Qt::WindowStates previous) {
    const bool wasMinimized = previous.testFlag(Qt::WindowMinimized);
    if (Iconic() && !wasMinimized) {
        focusBeforeIconify_ = window_->focusWidget();
    } else if (wasMinimized && !Iconic()) {
        window_->show();
        window_->activateWindow();
        if (focusBeforeIconify_) {
            focusBeforeIconify_->setFocus(Qt::ActiveWindowFocusReason);
        }
    }
}

// The user can neither move nor resize the form; a window destroyed by another client closes it.
// A restore shows the window again: the watch made at the first show stays, so that no report of
// the window manager's queued by then is lost with it.
void TForm::NativeWindowShowing() {
    QWindow& native = *window_->windowHandle();
    Windowing().KeepToMinimizeAndClose(native);
    if (watch_ == nullptr) {
        watch_ = Windowing().Watch(
            native, WindowEvents{[this] { Close(); },
                                 [this](bool iconic) { WindowManagerStateChanged(iconic); }});
    }
}

// A minimize asked for while no window manager ran was never carried out, yet Qt keeps the window
// minimized in its books (and refuses the next request for the same state): once a window manager
// shows the window as normal, the form is restored, so that minimize works again.
void TForm::WindowManagerStateChanged(bool iconic) {
    if (!iconic) {
        Deiconify();
    }
}

void TForm::Closed() {
    if (host_ != nullptr) {
        host_->FormClosed(*this);
    }
}
