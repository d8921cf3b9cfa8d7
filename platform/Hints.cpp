/*
 * Shows tooltips for widgets that belong to a TControl, with delays and colour from the settings
 * instead of Qt's. An application-wide event filter turns pointer, key, click and deactivation
 * events into changes of current_, the hinted widget under the pointer, and starts or stops two
 * timers: showDelay leads to ShowTip, displayLimit ends the display. QToolTip draws the tip, whose
 * window is then found and moved. The flags record whether a tip is up, whether the current widget
 * has had its turn, and whether a tip vanished in this same pointer move.
 */
#include "Hints.h"

#include "Graphics.h"
#include "TControl.h"

#include <QApplication>
#include <QCursor>
#include <QEvent>
#include <QScreen>
#include <QTimer>
#include <QToolTip>
#include <algorithm>

namespace {

class QtHintTimer : public HintTimer {
public:
    QtHintTimer() {
        timer_.setSingleShot(true);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            if (expired_) {
                expired_();
            }
        });
    }

    // Starting again replaces both the callback and the time left, so at most one expiry is
    // pending.
    void Start(int milliseconds, std::function<void()> expired) override {
        expired_ = std::move(expired);
        timer_.start(milliseconds);
    }

    void Stop() override { timer_.stop(); }

private:
    QTimer timer_;
    std::function<void()> expired_;
};

// The tip's class is private to Qt, so it can only be recognised by its class name among the
// top-level windows.
QWidget* VisibleTipLabel() {
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("QTipLabel") && widget->isVisible()) {
            return widget;
        }
    }
    return nullptr;
}

void ApplyTipColour(TColor colour) {
    QPalette palette = QToolTip::palette();
    palette.setColor(QPalette::ToolTipBase, ToQColor(colour));
    QToolTip::setPalette(palette);
}

} // namespace

HintTimers QtHintTimers() {
    return {std::make_unique<QtHintTimer>(), std::make_unique<QtHintTimer>()};
}

QPoint HintPosition(QPoint pointer, int pointerHeight, QSize tip, QRect screen) {
    int x = pointer.x();
    int y = pointer.y() + pointerHeight;
    // The minimum pulls the tip back from the far edge: on a screen 1920 wide from 0, a tip of 100
    // at pointer 1900 moves to 1820. The maximum comes last, so a tip larger than the screen keeps
    // its top-left corner visible.
    x = std::max(std::min(x, screen.x() + screen.width() - tip.width()), screen.x());
    y = std::max(std::min(y, screen.y() + screen.height() - tip.height()), screen.y());
    return {x, y};
}

// The QApplication must exist before this object and outlive it, as constructor and destructor
// both go through qApp.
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

// The nearest enclosing control decides: if its hint is off or empty the answer is null, even when
// a control further out has one. The search does not go beyond the window.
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
    // Moving between inner widgets of one control finds the same target, so a running delay, a
    // visible tip or a dismissal stays as it is.
    if (target == current_) {
        return;
    }
    // Must be read before HideTip clears showing_. Coming from a widget whose tip was up, the next
    // one appears after the short pause.
    const bool tipWasShowing = showing_ || justHidden_;
    HideTip();
    timers_.showDelay->Stop();
    current_ = target;
    done_ = false;
    if (target != nullptr && Allowed()) {
        const HintSettings settings = settings_();
        timers_.showDelay->Start(tipWasShowing ? settings.HintShortPause : settings.HintPause,
                                 [this] { ShowTip(); });
    }
}

void HintManager::PointerLeft(QWidget* widget) {
    if (current_ == nullptr || widget != current_) {
        return;
    }
    // Noted before Cancel, which hides the tip and so clears showing_.
    if (showing_) {
        justHidden_ = true;
        // Leave and the neighbour's Enter come from one pointer move, before the loop runs on.
        QTimer::singleShot(0, this, [this] { justHidden_ = false; });
    }
    Cancel();
}

// Unlike Cancel this keeps current_, so with done_ set the hint stays away until the pointer
// leaves the widget or reaches another target.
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
    // Checked again because the hint, the settings or the active window may have changed during
    // the delay.
    if (control == nullptr || done_ || !Allowed() || HintedWidget(current_) == nullptr) {
        return;
    }
    const HintSettings settings = settings_();
    const QPoint pointer = QCursor::pos();
    ApplyTipColour(settings.HintColor);
    QToolTip::showText(pointer, QString::fromLatin1(control->Hint), current_, QRect(),
                       settings.HintHidePause);
    if (QWidget* tip = VisibleTipLabel()) {
        // Qt has put the tip below the pointer by the pointer shape's height, which only its
        // platform layer knows, and flips it to the pointer's other side at the screen's edges.
        // Keep its offset, but end at the edge instead. A flipped tip was too low for the
        // screen, which the edge rule then handles whatever the height.
        const QScreen* screen = QGuiApplication::screenAt(pointer);
        const QRect area = (screen ? screen : QGuiApplication::primaryScreen())->geometry();
        const int below = tip->y() - pointer.y();
        // For a flipped tip this makes pointer.y() + pointerHeight one past the screen's last row,
        // and HintPosition then pulls the tip up to the bottom edge.
        const int pointerHeight = below >= 0 ? below : area.bottom() - pointer.y() + 1;
        tip->move(HintPosition(pointer, pointerHeight, tip->frameGeometry().size(), area));
    }
    showing_ = true;
    // Time running out counts as the widget's turn: done_ keeps the tip from returning while the
    // pointer stays.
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
    // QToolTip::hideText lets the tip linger for a moment; it is to go at once.
    if (QWidget* tip = VisibleTipLabel()) {
        tip->close();
    }
}
