#pragma once

#include <QSize>
#include <QString>
#include <QtGlobal>
#include <functional>
#include <memory>

class QObject;
class QWidget;
class QWindow;

// What the component layer asks of the windowing system below Qt, beyond what Qt itself does.
// One window system is chosen at start from the platform Qt runs on: the X11 one under Qt's xcb
// platform, the Wayland one under Qt's Wayland platforms, the generic one (Qt's clipboard, nothing
// else) anywhere else. A window system that talks to a display of its own also ends the process
// quietly, with status 0, once that display is lost.

enum class SelectionSource { Clipboard, Primary };

// How the program was asked to show its window when it was started.
enum class ShowRequest { Normal, MinimizedWithoutActivation, Maximized };

// A paste waits this long for the selection's owner, then gives nothing.
inline constexpr int kSelectionWaitMs = 1000;

// What only the windowing system tells about a top-level window. The handlers run from the event
// loop, after the event.
struct WindowEvents {
    // Another client destroyed the window.
    std::function<void()> destroyed;
    // The window manager now shows the window as normal (false) or iconic (true).
    std::function<void(bool iconic)> managerStateChanged;
};

// Watches one window for as long as it lives.
class WindowWatch {
public:
    virtual ~WindowWatch() = default;
};

class WindowSystem {
public:
    using SelectionDone = std::function<void(const QString&)>;

    virtual ~WindowSystem() = default;

    // Tells the window manager that the window can only be minimized and closed: neither moved,
    // resized nor maximized. After the native window exists and before it is mapped.
    virtual void KeepToMinimizeAndClose(QWindow& window) = 0;

    // Reports what only the windowing system knows about the window, until the watch goes; null
    // where there is nothing to report. After the native window exists.
    virtual std::unique_ptr<WindowWatch> Watch(QWindow& window, WindowEvents events) = 0;

    // Reads the text of a selection owned by another program without ever waiting on its owner.
    // Calls `done` once with the text, empty when there is none, it came too late or its owner
    // announced more than maxBytes; never if `context` is destroyed first. `done` may run before
    // the call returns.
    virtual void ReadSelection(SelectionSource source, qsizetype maxBytes, QObject* context,
                               SelectionDone done) = 0;

    // Whether the selection has an owner that may offer text, without asking the owner.
    virtual bool SelectionMayHaveText(SelectionSource source) = 0;

    // Whether Qt knows where top-level windows are on the screen. Where it does not (Wayland), a
    // window placed on the screen by its coordinates lands where the compositor puts it.
    virtual bool KnowsWindowPositions() const { return true; }

    // The kind of top-level window a form is, with its hints: a frameless window.
    virtual Qt::WindowFlags FormWindowFlags() const { return Qt::Window | Qt::FramelessWindowHint; }

    // The show request the program was started with; Linux launchers make none.
    virtual ShowRequest StartShowRequest() const { return ShowRequest::Normal; }

    // The primary display's full size, in the pixels the layout is written in.
    virtual QSize PrimaryDisplaySize() const;

    // Shows the system's own error box, modal to owner, and returns once it is closed; false
    // where the system has none and the layer shows its own.
    virtual bool ShowSystemErrorBox(QWidget* owner, const QString& caption,
                                    const QString& message) {
        Q_UNUSED(owner);
        Q_UNUSED(caption);
        Q_UNUSED(message);
        return false;
    }

    // Whether the process is to end, with status 0, once the forms are gone and before the
    // QApplication goes, leaving the connection for the system to close.
    virtual bool EndsBeforeQtTearsDown() const { return false; }
};

// The window system in use: the one the application installed, or the generic one before that.
WindowSystem& Windowing();

// Installs the window system in use, which must outlive its use; null goes back to the generic one.
void UseWindowSystem(WindowSystem* system);
