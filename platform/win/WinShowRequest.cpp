/*
 * Translates the show state the process was started with into the program's own ShowRequest.
 */
#include "WinShowRequest.h"

#include <windows.h>

ShowRequest WinStartShowRequest() {
    STARTUPINFOW startup{};
    startup.cb = sizeof startup;
    GetStartupInfoW(&startup);
    // Without this flag wShowWindow holds no request and must not be read.
    if ((startup.dwFlags & STARTF_USESHOWWINDOW) == 0) {
        return ShowRequest::Normal;
    }
    switch (startup.wShowWindow) {
    // The three minimized states are treated alike, even SW_SHOWMINIMIZED, which would activate
    // the window.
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
