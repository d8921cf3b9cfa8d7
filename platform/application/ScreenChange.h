#pragma once

#include <QObject>
#include <QTimer>

class QScreen;

// Brings the application's shown top-level windows that a change of the monitors left wholly off
// the desktop back onto it, as BackOnDesktop says, and any that a change of the work area (a panel
// that came or grew) left partly outside it back inside, as InsideArea says; nothing else
// moves on a change. Qt reports one change as several signals (a monitor removed, the primary one
// changed, geometry changed): the windows are looked at once, after the last of them.
class ScreenChange : public QObject {
public:
    ScreenChange();

private:
    void Watch(QScreen* screen);
    void BringBackWindows();

    QTimer check_;
};
