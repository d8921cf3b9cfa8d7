#include "CaretBlinkLimit.h"

#include <QApplicationStateChangeEvent>
#include <QEvent>
#include <QGuiApplication>
#include <QStyleHints>

namespace {

bool IsInput(QObject* watched, QEvent::Type type) {
    switch (type) {
    case QEvent::KeyPress:
    case QEvent::InputMethod:
    case QEvent::FocusIn:
    case QEvent::FocusOut:
        return true;
    // Every press and move reaches the program's window before the widget under the pointer.
    case QEvent::MouseButtonPress:
    case QEvent::MouseMove:
        return watched->isWindowType();
    default:
        return false;
    }
}

} // namespace

CaretBlinkLimit::CaretBlinkLimit(std::chrono::milliseconds idleLimit)
    : userFlashTime_(QGuiApplication::styleHints()->cursorFlashTime()) {
    idle_.setSingleShot(true);
    idle_.setInterval(idleLimit);
    connect(&idle_, &QTimer::timeout, this, &CaretBlinkLimit::Rest);
    QCoreApplication::instance()->installEventFilter(this);
    ApplicationStateChanged(QGuiApplication::applicationState());
}

CaretBlinkLimit::~CaretBlinkLimit() {
    QCoreApplication::instance()->removeEventFilter(this);
    QGuiApplication::styleHints()->setCursorFlashTime(userFlashTime_);
}

bool CaretBlinkLimit::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::ApplicationStateChange) {
        ApplicationStateChanged(
            static_cast<QApplicationStateChangeEvent*>(event)->applicationState());
    } else if (active_ && IsInput(watched, event->type())) {
        Wake();
    }
    return false;
}

void CaretBlinkLimit::Wake() {
    QGuiApplication::styleHints()->setCursorFlashTime(userFlashTime_);
    idle_.start();
}

void CaretBlinkLimit::Rest() {
    idle_.stop();
    QGuiApplication::styleHints()->setCursorFlashTime(0);
}

// Nothing blinks in an inactive program, so nothing needs to be counted either; activation gives
// the focus back, which wakes the blink again.
void CaretBlinkLimit::ApplicationStateChanged(Qt::ApplicationState state) {
    active_ = state == Qt::ApplicationActive;
    if (active_) {
        Wake();
    } else {
        Rest();
    }
}
