#pragma once

#include "WindowSystem.h"

// Where Qt gives all there is: the window manager's functions are left as Qt sets them, no
// window is watched, and selections are Qt's clipboard, read at once.
class GenericWindowSystem : public WindowSystem {
public:
    void KeepToMinimizeAndClose(QWindow& window) override;
    std::unique_ptr<WindowWatch> Watch(QWindow& window, WindowEvents events) override;
    void ReadSelection(SelectionSource source, qsizetype maxBytes, QObject* context,
                       SelectionDone done) override;
    bool SelectionMayHaveText(SelectionSource source) override;
};

// Qt's text of the selection, read at once.
QString ClipboardText(SelectionSource source);
