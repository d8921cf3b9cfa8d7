#pragma once

#include <QObject>
#include <xcb/xcb.h>

class QWindow;
class X11Atoms;

// What the window manager is told about the program's windows beyond what Qt tells it.

// The window can be neither moved, resized nor maximized; minimize and close stay. Qt's frameless
// windows carry Motif decorations only, which leave every function on. KWin reads the Motif
// functions only of a window without _NET_WM_WINDOW_TYPE, and Qt gives every frameless window
// KDE's override type besides the normal one: the type goes, and the window is a normal one to
// every window manager. After the native window exists and before it is mapped.
void KeepToMinimizeAndClose(xcb_connection_t* connection, X11Atoms& atoms, const QWindow& window);

// A window manager that starts while the window is shown adopts it in the initial state of its
// WM_HINTS. Qt writes Iconic there when it minimizes the window and Normal only when it restores
// the window itself, and then not when a window manager restored it first: call this each time
// the window manager shows the window as normal.
void AdoptAsNormal(xcb_connection_t* connection, const QWindow& window);

// Windows whose title is empty get an empty _NET_WM_NAME too: Qt writes the application name there
// instead (QPlatformWindow::formatWindowTitle), each time it writes the title. Filters the
// application's events while it lives.
class EmptyTitleNameFilter : public QObject {
public:
    EmptyTitleNameFilter(xcb_connection_t* connection, X11Atoms& atoms);
    ~EmptyTitleNameFilter() override;
    EmptyTitleNameFilter(const EmptyTitleNameFilter&) = delete;
    EmptyTitleNameFilter& operator=(const EmptyTitleNameFilter&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void ClearNetWmName(const QWindow* window);

    xcb_connection_t* connection_;
    X11Atoms& atoms_;
};
