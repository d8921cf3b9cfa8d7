#include "WinWindowSystem.h"

#include "WinDisplay.h"
#include "WinErrorBox.h"
#include "WinShowRequest.h"

#include <QWindow>
#include <windows.h>

// A frameless Qt window is a bare popup: without the system menu and the minimize box its taskbar
// button neither minimizes it nor offers Minimize and Close. Size, Move and Maximize go from the
// menu, and the styles that would allow them from the window.
void WinWindowSystem::KeepToMinimizeAndClose(QWindow& window) {
    const auto handle = reinterpret_cast<HWND>(window.winId());
    LONG_PTR style = GetWindowLongPtrW(handle, GWL_STYLE);
    style |= WS_SYSMENU | WS_MINIMIZEBOX;
    style &= ~static_cast<LONG_PTR>(WS_MAXIMIZEBOX | WS_THICKFRAME);
    SetWindowLongPtrW(handle, GWL_STYLE, style);
    SetWindowPos(handle, nullptr, 0, 0, 0, 0,
                 SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE | SWP_FRAMECHANGED);
    if (HMENU menu = GetSystemMenu(handle, FALSE)) {
        for (UINT command : {SC_SIZE, SC_MOVE, SC_MAXIMIZE}) {
            DeleteMenu(menu, command, MF_BYCOMMAND);
        }
    }
}

// Before it creates the first window of the Qt::Window kind, Qt's windows platform asks Direct3D
// for the graphics adapters, to move OpenGL windows to the screen of the GPU that drives them. The
// form draws with the CPU alone, and the question costs its start the loading of Direct3D and its
// driver (under Wine some 290 ms and 20 MB of OpenGL set-up). A frameless dialog without an owner
// gets the same styles, taskbar button and system menu.
Qt::WindowFlags WinWindowSystem::FormWindowFlags() const {
    return Qt::Dialog | Qt::FramelessWindowHint | Qt::WindowSystemMenuHint |
           Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint;
}

ShowRequest WinWindowSystem::StartShowRequest() const {
    return WinStartShowRequest();
}

QSize WinWindowSystem::PrimaryDisplaySize() const {
    return WinPrimaryDisplaySize();
}

bool WinWindowSystem::ShowSystemErrorBox(QWidget* owner, const QString& caption,
                                         const QString& message) {
    ShowWinErrorBox(owner, caption, message);
    return true;
}
