#include "WindowPlaceHold.h"

#include "WindowSystem.h"

#include <QEvent>
#include <QMetaObject>
#include <QWidget>
#include <QWindowStateChangeEvent>

namespace {

constexpr Qt::WindowStates kSizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

} // namespace

WindowPlaceHold::WindowPlaceHold(QWidget& window)
    : QObject(&window), window_(window), place_(window.geometry()) {
    window.installEventFilter(this);
}

// The program's own moves and resizes reach the window as they are made; the window system's
// come as spontaneous events, after the fact. A window shown again after a minimize is looked at
// too: what was granted while it was minimized waited.
bool WindowPlaceHold::eventFilter(QObject* watched, QEvent* event) {
    if (watched != &window_) {
        return false;
    }
    switch (event->type()) {
    case QEvent::Move:
    case QEvent::Resize:
        if (!event->spontaneous()) {
            if (window_.geometry() != place_) {
                place_ = window_.geometry();
                refused_ = QRect();
            }
        } else {
            RestoreSoon();
        }
        break;
    case QEvent::WindowStateChange:
        if (!event->spontaneous()) {
            HoldOwnState(static_cast<QWindowStateChangeEvent*>(event)->oldState());
        }
        RestoreSoon();
        break;
    default:
        break;
    }
    return false;
}

// A maximize or its end made by the program itself is the state to hold; its minimize and restore
// keep the state they found, whoever had set it.
void WindowPlaceHold::HoldOwnState(Qt::WindowStates previous) {
    const Qt::WindowStates own = window_.windowState() & kSizedStates;
    if (own != (previous & kSizedStates)) {
        held_ = own;
    }
}

// After the events at hand: one window manager action brings a state and a geometry, in either
// order, and Qt is still inside its handling of them.
void WindowPlaceHold::RestoreSoon() {
    if (restoreQueued_) {
        return;
    }
    restoreQueued_ = true;
    const auto restore = [this] { Restore(); };
    QMetaObject::invokeMethod(this, restore, Qt::QueuedConnection);
}

void WindowPlaceHold::Restore() {
    restoreQueued_ = false;
    if (!window_.isVisible() || window_.isMinimized()) {
        return;
    }
    const Qt::WindowStates state = window_.windowState();
    if ((state & kSizedStates) != held_) {
        window_.setWindowState((state & ~kSizedStates) | held_);
    }
    // A maximized window's place and size are the window system's.
    if (held_ != Qt::WindowNoState) {
        return;
    }
    // Where Qt does not know where windows are (Wayland), the compositor places them: the size
    // holds, the position is the compositor's.
    const bool placed = Windowing().KnowsWindowPositions();
    const QRect now = window_.geometry();
    if (placed ? now == place_ : now.size() == place_.size()) {
        refused_ = QRect();
        return;
    }
    if (now == refused_) {
        return;
    }
    refused_ = now;
    if (placed) {
        window_.setGeometry(place_);
    } else {
        window_.resize(place_.size());
    }
}
