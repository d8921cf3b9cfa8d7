#pragma once

#include "WindowSystem.h"

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <xcb/xcb.h>

class QWindow;
class X11Atoms;

// What only the X server tells about a top-level window: another client destroyed it, or the
// window manager changed its WM_STATE (normal or iconic). Qt passes neither on: it has no handler
// for the destruction, and it drops a WM_STATE change that does not differ from the last state it
// reported, so a minimize that no window manager carried out is never undone.
class X11WindowWatch final : public QObject, public QAbstractNativeEventFilter, public WindowWatch {
public:
    X11WindowWatch(xcb_connection_t* connection, X11Atoms& atoms, const QWindow& window,
                   WindowEvents events);
    ~X11WindowWatch() override;
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void ReportWmState();

    xcb_connection_t* connection_;
    WindowEvents events_;
    xcb_window_t window_;
    xcb_atom_t wmStateAtom_;
    bool destroyed_ = false;
};
