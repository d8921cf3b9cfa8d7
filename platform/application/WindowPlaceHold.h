#pragma once

#include <QObject>
#include <QRect>

class QWidget;

// Holds a top-level window at the place and size that the program gave it, in the state it gave
// it (normal unless the program maximized it, when the window system places it); where the
// compositor places windows (Wayland), at its size and in that state.
// Some window managers let the user move, maximize or fullscreen any window, whatever the window
// asks for: what they grant is taken back at once. The program's own moves and resizes set the
// place; those made by the window system are undone. A window manager that answers with the same
// other geometry again (one that keeps windows off a panel, say) is asked once, not fought.
class WindowPlaceHold final : public QObject {
public:
    // Lives as long as the window, as its child.
    explicit WindowPlaceHold(QWidget& window);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void HoldOwnState(Qt::WindowStates previous);
    void RestoreSoon();
    void Restore();

    QWidget& window_;
    QRect place_;
    // The geometry last taken back: when the window system gives it again, it stays.
    QRect refused_;
    // Normal, maximized or full screen: the program's own choice.
    Qt::WindowStates held_ = Qt::WindowNoState;
    bool restoreQueued_ = false;
};
