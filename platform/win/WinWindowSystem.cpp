#include "WinWindowSystem.h"

#include <QGuiApplication>
#include <QScreen>
#include <QString>
#include <QWidget>
#include <QWindow>
#include <windows.h>

namespace {

const wchar_t* Wide(const QString& text) {
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

} // namespace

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

// The show state of STARTUPINFO, which a shortcut's "Run" setting or `start /min` sets.
ShowRequest WinWindowSystem::StartShowRequest() const {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) {
        return ShowRequest::Normal;
    }
    switch (startup.wShowWindow) {
    case SW_SHOWMINNOACTIVE:
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
        return ShowRequest::MinimizedWithoutActivation;
    case SW_SHOWMAXIMIZED:
        return ShowRequest::Maximized;
    default:
        return ShowRequest::Normal;
    }
}

// Windows gives device pixels (GetSystemMetrics) to a program that is DPI aware; Qt's scale
// factor maps them to the pixels the layout is written in.
QSize WinWindowSystem::PrimaryDisplaySize() const {
    const QScreen* screen = QGuiApplication::primaryScreen();
    const qreal scale = screen != nullptr ? screen->devicePixelRatio() : 1.0;
    return {qRound(GetSystemMetrics(SM_CXSCREEN) / scale),
            qRound(GetSystemMetrics(SM_CYSCREEN) / scale)};
}

// The stop icon, one OK button, the caption given, modal to the owner (the whole task when there
// is none).
bool WinWindowSystem::ShowSystemErrorBox(QWidget* owner, const QString& caption,
                                         const QString& message) {
    HWND ownerWindow =
        owner != nullptr ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    UINT style = MB_ICONERROR | MB_OK;
    if (ownerWindow == nullptr) {
        style |= MB_TASKMODAL;
    }
    MessageBoxW(ownerWindow, Wide(message), Wide(caption), style);
    return true;
}
