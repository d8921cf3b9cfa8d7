#pragma once

#include "HintSettings.h"
#include "HintWindow.h"

#include <QObject>
#include <QPoint>
#include <QPointer>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>
#include <memory>

// A single-shot timer the hint manager can be given, so that tests drive the time themselves.
class HintTimer {
public:
    virtual ~HintTimer() = default;
    virtual void Start(int milliseconds, std::function<void()> expired) = 0;
    virtual void Stop() = 0;
};

struct HintTimers {
    std::unique_ptr<HintTimer> showDelay;
    std::unique_ptr<HintTimer> displayLimit;
};

HintTimers QtHintTimers();

// Where the tip's top-left goes: at the pointer, below it by the pointer shape's height, moved
// left or up so that it ends at the screen's right or bottom edge rather than past it.
QPoint HintPosition(QPoint pointer, int pointerHeight, QSize tip, QRect screen);

// Tooltips for every control with ShowHint on and a Hint, with the application's timings instead
// of Qt's: watches the pointer entering and leaving controls through an application-wide event
// filter and shows the tips in a hint window of its own.
class HintManager : public QObject {
public:
    HintManager(std::function<HintSettings()> settings, HintTimers timers = QtHintTimers());
    ~HintManager() override;

    // Hides the tip and forgets the control under the pointer.
    void Cancel();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* HintedWidget(QWidget* widget) const;
    bool Allowed() const;
    void PointerEntered(QWidget* widget);
    void PointerLeft(QWidget* widget);
    void Dismiss();
    void ShowTip();
    void HideTip();

    std::function<HintSettings()> settings_;
    HintTimers timers_;
    HintWindow tip_;
    QPointer<QWidget> current_;
    bool showing_ = false;
    // A tip that the pointer's leaving hid just now, in the same move that may enter a neighbour.
    bool justHidden_ = false;
    // Shown and then hidden by time or a press: not again until the pointer leaves.
    bool done_ = false;
};
