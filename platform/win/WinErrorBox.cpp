/*
 * Shows a blocking system message box, tied to the owner's top-level window when there is one.
 */
#include "WinErrorBox.h"

#include <QString>
#include <QWidget>
#include <windows.h>

namespace {

const wchar_t* Wide(const QString& text) {
    // The pointer is into the string's own storage, so the string must outlive its use; the cast
    // relies on Windows' 16-bit wchar_t.
    return reinterpret_cast<const wchar_t*>(text.utf16());
}

} // namespace

void ShowWinErrorBox(QWidget* owner, const QString& caption, const QString& message) {
    HWND ownerWindow =
        owner != nullptr ? reinterpret_cast<HWND>(owner->window()->winId()) : nullptr;
    UINT style = MB_ICONERROR | MB_OK;
    if (ownerWindow == nullptr) {
        // Without an owner window nothing would be disabled, so the task's top-level windows are
        // blocked instead.
        style |= MB_TASKMODAL;
    }
    MessageBoxW(ownerWindow, Wide(message), Wide(caption), style);
}
