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
