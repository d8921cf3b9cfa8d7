#include "Hints.h"

#include "AnsiText.h"
#include "Graphics.h"
#include "Placement.h"
#include "TControl.h"
#include "WindowSystem.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QWindow>
#include <algorithm>

namespace {

class QtHintTimer : public HintTimer {
public:
    QtHintTimer() {
        timer_.setSingleShot(true);
        // A coarse timer may fire 5 % early or late: half a second would be off by 25 ms.
        timer_.setTimerType(Qt::PreciseTimer);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (expired_) {
                expired_();
            }
        });
    }

    void Start(int milliseconds, std::function<void()> expired) override {
        expired_ = std::move(expired);
        timer_.start(milliseconds);
    }

    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
    std::function<void()> expired_;
};

// Qt tells nothing of the pointer shape's size: the standard arrow is 16 pixels high, which is
// what Qt's own tips assume on X11 as well.
constexpr int kPointerHeight = 16;

// Where the tip must stay: on the screen under the pointer. Where Qt does not know where windows
// are on the screen (Wayland), only within the window it tells of, which the compositor keeps on
// the screen: the screen's edges are at coordinates Qt does not know.
QRect TipArea(const QWidget& control, QPoint pointer) {
    if (!Windowing().KnowsWindowPositions()) {
        return control.window()->frameGeometry();
    }
    const QScreen* screen = QGuiApplication::screenAt(pointer);
    return (screen ? screen : QGuiApplication::primaryScreen())->geometry();
}

} // namespace

HintTimers QtHintTimers() {
    return {std::make_unique<QtHintTimer>(), std::make_unique<QtHintTimer>()};
}

QPoint HintPosition(QPoint pointer, int pointerHeight, QSize tip, QRect screen) {
    int x = pointer.x();
    int y = pointer.y() + pointerHeight;
    x = std::max(std::min(x, screen.x() + screen.width() - tip.width()), screen.x());
    y = std::max(std::min(y, screen.y() + screen.height() - tip.height()), screen.y());
    return {x, y};
}

HintManager::HintManager(std::function<HintSettings()> settings, HintTimers timers)
    : settings_(std::move(settings)), timers_(std::move(timers)) {
    qApp->installEventFilter(this);
}

HintManager::~HintManager() {
    qApp->removeEventFilter(this);
    HideTip();
}

void HintManager::Cancel() {
    HideTip();
    timers_.showDelay->Stop();
    current_ = nullptr;
    done_ = false;
}

bool HintManager::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
    case QEvent::ToolTip:
        // Qt's own tooltip timing differs; these controls get theirs from here only.
        return watched->isWidgetType() && HintedWidget(static_cast<QWidget*>(watched)) != nullptr;
    case QEvent::Enter:
        if (watched->isWidgetType()) {
            PointerEntered(static_cast<QWidget*>(watched));
        }
        break;
    case QEvent::Leave:
        if (watched->isWidgetType()) {
            PointerLeft(static_cast<QWidget*>(watched));
        }
        break;
    case QEvent::KeyPress:
    case QEvent::MouseButtonPress:
    case QEvent::MouseButtonDblClick:
    case QEvent::NonClientAreaMouseButtonPress:
        Dismiss();
        break;
    case QEvent::WindowDeactivate:
    case QEvent::ApplicationDeactivate:
        // Another program's window has become the active one.
        if (QApplication::activeWindow() == nullptr) {
            Cancel();
        }
        break;
    default:
        break;
    }
    return false;
}

QWidget* HintManager::HintedWidget(QWidget* widget) const {
    for (; widget != nullptr; widget = widget->isWindow() ? nullptr : widget->parentWidget()) {
        if (const TControl* control = TControl::FromWidget(widget)) {
            return control->ShowHint && !control->Hint.empty() ? widget : nullptr;
        }
    }
    return nullptr;
}

bool HintManager::Allowed() const {
    return settings_().ShowHint && QApplication::activeWindow() != nullptr;
}

void HintManager::PointerEntered(QWidget* widget) {
    QWidget* target = HintedWidget(widget);
    if (target == current_) {
        return;
    }
    const bool tipWasShowing = showing_ || justHidden_;
    HideTip();
    timers_.showDelay->Stop();
    current_ = target;
    done_ = false;
    if (target != nullptr && Allowed()) {
        const HintSettings settings = settings_();
        timers_.showDelay->Start(tipWasShowing ? settings.HintShortPause : settings.HintPause,
                                 [this] { ShowTip(); });
        // The first show would otherwise create the window on the X server, late by that much.
        tip_.winId();
    }
}

void HintManager::PointerLeft(QWidget* widget) {
    if (current_ == nullptr || widget != current_) {
        return;
    }
    if (showing_) {
        justHidden_ = true;
        // Leave and the neighbour's Enter come from one pointer move, before the loop runs on.
        QTimer::singleShot(0, this, [this] { justHidden_ = false; });
    }
    Cancel();
}

void HintManager::Dismiss() {
    if (current_ == nullptr) {
        return;
    }
    timers_.showDelay->Stop();
    HideTip();
    done_ = true;
}

void HintManager::ShowTip() {
    const TControl* control = current_ ? TControl::FromWidget(current_) : nullptr;
    if (control == nullptr || done_ || !Allowed() || HintedWidget(current_) == nullptr) {
        return;
    }
    const HintSettings settings = settings_();
    const QPoint pointer = QCursor::pos();
    tip_.SetColour(ToQColor(settings.HintColor));
    tip_.SetText(FromAnsiText(control->Hint));
    const QRect area = TipArea(*current_, pointer);
    const QPoint place = HintPosition(pointer, kPointerHeight, tip_.size(), area);
    tip_.move(InsideArea({place, tip_.size()}, area, tip_.devicePixelRatioF()));
    // The tip belongs to the window it tells of; on Wayland it is placed relative to that window.
    tip_.winId();
    tip_.windowHandle()->setTransientParent(current_->window()->windowHandle());
    tip_.show();
    tip_.raise();
    showing_ = true;
    timers_.displayLimit->Start(settings.HintHidePause, [this] {
        HideTip();
        done_ = true;
    });
}

void HintManager::HideTip() {
    timers_.displayLimit->Stop();
    if (!showing_) {
        return;
    }
    showing_ = false;
    tip_.hide();
}
