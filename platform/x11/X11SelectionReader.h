#pragma once

#include "WindowSystem.h"
#include "X11Connection.h"
#include "X11SelectionTransfer.h"

#include <QObject>
#include <QPointer>
#include <QTimer>
#include <memory>
#include <optional>
#include <vector>

class QSocketNotifier;
class X11SelectionDrain;

// Asks for the selection on an X connection of its own rather than on Qt's: Qt's clipboard takes
// selection events out of its own queue while it waits, and a long transfer's traffic stays off
// the connection that paints. One transfer at a time, which pastes of the same selection meanwhile
// share; a read of the other selection meanwhile gives nothing at once. Whatever has not arrived
// after kSelectionWaitMs gives nothing, and its transfer goes to the drain.
class X11SelectionReader final : public QObject {
public:
    // Null when no connection of its own can be had.
    static std::unique_ptr<X11SelectionReader> Open();
    ~X11SelectionReader() override;
    X11SelectionReader(const X11SelectionReader&) = delete;
    X11SelectionReader& operator=(const X11SelectionReader&) = delete;

    void Read(SelectionSource source, qsizetype maxBytes, QObject* context,
              WindowSystem::SelectionDone done);
    bool HasOwner(SelectionSource source);

private:
    struct Waiter {
        QPointer<QObject> context;
        WindowSystem::SelectionDone done;
    };

    explicit X11SelectionReader(std::unique_ptr<X11OwnConnection> display);

    xcb_atom_t SelectionAtom(SelectionSource source);
    void OnReadable();
    void Finish(const X11SelectionTransfer::Result& result);

    std::unique_ptr<X11OwnConnection> display_;
    xcb_connection_t* connection_;
    X11Atoms atoms_;
    X11SelectionTransfer::Atoms transferAtoms_{};
    QSocketNotifier* notifier_;
    X11SelectionDrain* drain_;
    QTimer deadline_;
    std::optional<X11SelectionTransfer> transfer_;
    std::vector<Waiter> waiters_;
};
