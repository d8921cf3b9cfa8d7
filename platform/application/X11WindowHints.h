#pragma once

#include <QObject>

class QWindow;

// Tells the window manager that the window can be neither moved, resized nor maximized; minimize
// and close stay. Qt's frameless windows carry Motif decorations only, which leave every function
// on. Call it after the native window exists and before it is mapped. Nothing off X11.
void ForbidMoveAndResize(QWindow* window);

// Windows whose title is empty get an empty _NET_WM_NAME too: Qt writes the application name there
// instead (QPlatformWindow::formatWindowTitle), each time it writes the title. Filters the
// application's events; nothing off X11.
class EmptyTitleNames : public QObject {
public:
    EmptyTitleNames();
    ~EmptyTitleNames() override;
    EmptyTitleNames(const EmptyTitleNames&) = delete;
    EmptyTitleNames& operator=(const EmptyTitleNames&) = delete;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
