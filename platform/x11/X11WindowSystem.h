#pragma once

#include "WindowSystem.h"

#include <memory>

// The window system under Qt's xcb platform: window manager hints and what Qt does not report, on
// Qt's own connection; selections on a connection of its own, opened at the first paste.
class X11WindowSystem final : public WindowSystem {
public:
    // Null when Qt runs on no X connection.
    static std::unique_ptr<X11WindowSystem> Create();
    ~X11WindowSystem() override;
    X11WindowSystem(const X11WindowSystem&) = delete;
    X11WindowSystem& operator=(const X11WindowSystem&) = delete;

    void KeepToMinimizeAndClose(QWindow& window) override;
    std::unique_ptr<WindowWatch> Watch(QWindow& window, WindowEvents events) override;
    void ReadSelection(SelectionSource source, qsizetype maxBytes, QObject* context,
                       SelectionDone done) override;
    bool SelectionMayHaveText(SelectionSource source) override;

private:
    struct State;
    explicit X11WindowSystem(std::unique_ptr<State> state);

    std::unique_ptr<State> state_;
};
