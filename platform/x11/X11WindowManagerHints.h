#pragma once

#include <QObject>
#include <xcb/xcb.h>

class QWindow;
class X11Atoms;

// What the window manager is told about the program's windows beyond what Qt tells it.

// The window can be neither moved, resized nor maximized; minimize and close stay. Qt's frameless
// windows carry Motif decorations only, which leave every function on. After the native window
// exists and before it is mapped.
void KeepToMinimizeAndClose(xcb_connection_t* connection, X11Atoms& atoms, const QWindow& window);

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
