#pragma once

#include <QList>
#include <QObject>
#include <QPoint>
#include <QRect>
#include <QTimer>
#include <optional>

class QScreen;

// Where a top-level window goes after the monitors changed, all in Qt's coordinates: nowhere while
// any part of its frame is on some monitor; otherwise to the primary monitor's bottom-right
// corner. A window larger than the primary monitor keeps its top-left corner on it, where its
// title and its controls usually are.
std::optional<QPoint> BackOnDesktop(const QRect& frame, const QList<QRect>& monitors,
                                    const QRect& primary);

// Brings the application's shown top-level windows that a change of the monitors left wholly off
// the desktop back onto it, as BackOnDesktop says; nothing else moves on a change. Qt reports one
// change as several signals (a monitor removed, the primary one changed, geometry changed): the
// windows are looked at once, after the last of them.
class ScreenChange : public QObject {
public:
    ScreenChange();

private:
    void Watch(QScreen* screen);
    void BringBackWindows();

    QTimer check_;
};
