/*
 * Joins the X11 helpers into one WindowSystem. Hints, watches and the title filter work on Qt's
 * connection and share one atom cache, while selections go through a reader opened on first use,
 * with ClipboardText as the substitute when it cannot be opened.
 */
#include "X11WindowSystem.h"

#include "GenericWindowSystem.h"
#include "X11Connection.h"
#include "X11DisplayLoss.h"
#include "X11SelectionReader.h"
#include "X11WindowManagerHints.h"
#include "X11WindowWatch.h"

#include <QPointer>
#include <QWindow>

// Member order matters: emptyTitleNames keeps a reference to atoms, so atoms must be built before
// it and destroyed after it.
struct X11WindowSystem::State {
    explicit State(xcb_connection_t* qtConnection)
        : connection(qtConnection), atoms(qtConnection), displayLoss(qtConnection),
          emptyTitleNames(qtConnection, atoms) {}

    // The reader of the selections, opened at the first paste; null when it cannot be.
    X11SelectionReader* Reader() {
        // A flag rather than a null test, so that a failed opening is not tried again at every
        // paste.
        if (!readerOpened) {
            readerOpened = true;
            reader = X11SelectionReader::Open();
        }
        return reader.get();
    }

    xcb_connection_t* connection;
    X11Atoms atoms;
    X11DisplayLoss displayLoss;
    EmptyTitleNameFilter emptyTitleNames;
    std::unique_ptr<X11SelectionReader> reader;
    bool readerOpened = false;
};

std::unique_ptr<X11WindowSystem> X11WindowSystem::Create() {
    xcb_connection_t* connection = QtX11Connection();
    if (connection == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<X11WindowSystem>(
        new X11WindowSystem(std::make_unique<State>(connection)));
}

X11WindowSystem::X11WindowSystem(std::unique_ptr<State> state) : state_(std::move(state)) {}

// Defaulted here because deleting State needs its full definition, which the header lacks.
X11WindowSystem::~X11WindowSystem() = default;

// The leading :: selects the free function, which this member's name would otherwise hide.
void X11WindowSystem::KeepToMinimizeAndClose(QWindow& window) {
    ::KeepToMinimizeAndClose(state_->connection, state_->atoms, window);
}

// Each time the window manager shows the window as normal, whoever restored it, a window manager
// that takes over later is told to show it so too.
std::unique_ptr<WindowWatch> X11WindowSystem::Watch(QWindow& window, WindowEvents events) {
    // The caller's callback is moved into the wrapper before the wrapper takes its place. The
    // QPointer turns null if the window goes first, and the report is then still passed on.
    events.managerStateChanged = [connection = state_->connection, native = QPointer(&window),
                                  reported = std::move(events.managerStateChanged)](bool iconic) {
        if (!iconic && native) {
            AdoptAsNormal(connection, *native);
        }
        reported(iconic);
    };
    return std::make_unique<X11WindowWatch>(state_->connection, state_->atoms, window,
                                            std::move(events));
}

void X11WindowSystem::ReadSelection(SelectionSource source, qsizetype maxBytes, QObject* context,
                                    SelectionDone done) {
    if (X11SelectionReader* reader = state_->Reader()) {
        reader->Read(source, maxBytes, context, std::move(done));
    } else {
        // On this path done runs before ReadSelection returns.
        done(ClipboardText(source));
    }
}

// Opens the reader too when it is called before the first paste.
bool X11WindowSystem::SelectionMayHaveText(SelectionSource source) {
    if (X11SelectionReader* reader = state_->Reader()) {
        return reader->HasOwner(source);
    }
    return !ClipboardText(source).isEmpty();
}
