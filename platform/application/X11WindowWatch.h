#pragma once

#include <QAbstractNativeEventFilter>
#include <QObject>
#include <QWindow>
#include <functional>

// What only the X server tells about a top-level window: another client destroyed it, or the
// window manager changed its WM_STATE (normal or iconic). Qt passes neither on: it has no handler
// for the destruction, and it drops a WM_STATE change that does not differ from the last state it
// reported, so a minimize that no window manager carried out is never undone. The handlers run
// from the event loop, after the X event. Watches nothing off X11.
class X11WindowWatch : public QObject, public QAbstractNativeEventFilter {
public:
    struct Handlers {
        std::function<void()> destroyed;
        std::function<void(bool iconic)> wmStateChanged;
    };

    explicit X11WindowWatch(Handlers handlers);
    ~X11WindowWatch() override;
    X11WindowWatch(const X11WindowWatch&) = delete;
    X11WindowWatch& operator=(const X11WindowWatch&) = delete;

    // The window to watch, once its native window exists; a later call replaces it.
    void Watch(const QWindow& window);

    bool nativeEventFilter(const QByteArray& eventType, void* message, qintptr* result) override;

private:
    void ReportWmState();

    Handlers handlers_;
    unsigned int window_ = 0;
    unsigned int wmStateAtom_ = 0;
    bool destroyed_ = false;
};
