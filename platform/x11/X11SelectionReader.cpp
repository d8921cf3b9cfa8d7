/*
 * Reads selections from the event loop, without blocking on their owner. Read makes a window,
 * starts a transfer on it and sets the deadline; the socket notifier then runs OnReadable, which
 * sorts events by window between the running transfer and the drain. A result, the deadline or a
 * broken display all lead to Finish, which hands the window to the drain and then answers the
 * waiters. A transfer, its waiters and the running deadline begin and end together.
 */
#include "X11SelectionReader.h"

#include "X11SelectionDrain.h"

#include <QSocketNotifier>

std::unique_ptr<X11SelectionReader> X11SelectionReader::Open() {
    auto display = std::make_unique<X11OwnConnection>();
    // Read takes the root window from this screen unchecked, so no reader exists without one.
    if (display->Screen() == nullptr) {
        return nullptr;
    }
    return std::unique_ptr<X11SelectionReader>(new X11SelectionReader(std::move(display)));
}

X11SelectionReader::X11SelectionReader(std::unique_ptr<X11OwnConnection> display)
    : display_(std::move(display)), connection_(display_->Connection()), atoms_(connection_),
      notifier_(
          new QSocketNotifier(xcb_get_file_descriptor(connection_), QSocketNotifier::Read, this)) {
    // One round trip for all the names, so the lookups below need none of their own.
    atoms_.Prefetch({"CLIPBOARD", "TARGETS", "UTF8_STRING", "text/plain;charset=utf-8",
                     "COMPOUND_TEXT", "TEXT", "text/plain", "INCR", "QUORVEL_PASTE"});
    // Filled by position: the order must match the fields of Atoms.
    transferAtoms_ = {
        atoms_("TARGETS"),       atoms_("UTF8_STRING"),  atoms_("text/plain;charset=utf-8"),
        atoms_("COMPOUND_TEXT"), atoms_("TEXT"),         atoms_("text/plain"),
        atoms_("INCR"),          atoms_("QUORVEL_PASTE")};
    drain_ = new X11SelectionDrain(connection_, transferAtoms_.property, transferAtoms_.incr, this);
    connect(notifier_, &QSocketNotifier::activated, this, &X11SelectionReader::OnReadable);
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    // The timer runs only between Read and Finish, so there is a transfer to give up here.
    connect(&deadline_, &QTimer::timeout, this, [this] { Finish(transfer_->GiveUp()); });
}

X11SelectionReader::~X11SelectionReader() {
    // Before the connection closes.
    delete notifier_;
    // Left to QObject, the children would go only after the members, display_ among them.
    delete drain_;
}

xcb_atom_t X11SelectionReader::SelectionAtom(SelectionSource source) {
    return source == SelectionSource::Clipboard ? atoms_("CLIPBOARD")
                                                : xcb_atom_t{XCB_ATOM_PRIMARY};
}

bool X11SelectionReader::HasOwner(SelectionSource source) {
    // The server answers this, never the owner.
    const X11Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, SelectionAtom(source)), nullptr));
    // Waiting for the reply may have queued events that the socket no longer announces.
    QMetaObject::invokeMethod(this, &X11SelectionReader::OnReadable, Qt::QueuedConnection);
    // A failed request gives no reply and counts as no owner.
    return reply && reply->owner != XCB_NONE;
}

void X11SelectionReader::Read(SelectionSource source, qsizetype maxBytes, QObject* context,
                              WindowSystem::SelectionDone done) {
    if (display_->Broken()) {
        done(QString());
        return;
    }
    if (transfer_) {
        // A paste that joins keeps the first one's limit and deadline: 600 ms into the transfer,
        // it waits 400 ms at most.
        if (transfer_->Selection() == SelectionAtom(source)) {
            waiters_.push_back({context, std::move(done)});
        } else {
            done(QString());
        }
        return;
    }
    // A new window for each transfer lets late events for an earlier one be told apart by their
    // window. It is never mapped; the property events it selects announce the pieces of a long
    // text.
    const xcb_window_t window = xcb_generate_id(connection_);
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, display_->Screen()->root, 0, 0, 1,
                      1, 0, XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    transfer_.emplace(connection_, window, SelectionAtom(source), transferAtoms_, maxBytes);
    waiters_.push_back({context, std::move(done)});
    deadline_.start(kSelectionWaitMs);
    transfer_->Start();
}

void X11SelectionReader::OnReadable() {
    while (X11Reply<xcb_generic_event_t> event{xcb_poll_for_event(connection_)}) {
        std::optional<X11SelectionTransfer::Result> result;
        // The top bit marks an event sent by another client, as owners send SelectionNotify: 159 &
        // 0x7F gives 31, the plain type.
        switch (event->response_type & 0x7F) {
        case XCB_SELECTION_NOTIFY: {
            const auto& notify = *reinterpret_cast<xcb_selection_notify_event_t*>(event.get());
            if (drain_->Holds(notify.requestor)) {
                drain_->OnSelectionNotify(notify);
            } else if (transfer_) {
                result = transfer_->OnSelectionNotify(notify);
            }
            break;
        }
        case XCB_PROPERTY_NOTIFY: {
            const auto& notify = *reinterpret_cast<xcb_property_notify_event_t*>(event.get());
            if (drain_->Holds(notify.window)) {
                drain_->OnPropertyNotify(notify);
            } else if (transfer_) {
                result = transfer_->OnPropertyNotify(notify);
            }
            break;
        }
        default:
            break;
        }
        if (result) {
            Finish(*result);
        }
    }
    // The poll gives null for a broken connection as for an empty queue. A closed socket stays
    // readable, so the notifier would fire without end.
    if (display_->Broken()) {
        // The display is gone; the program ends with it.
        notifier_->setEnabled(false);
        Finish({});
    }
}

void X11SelectionReader::Finish(const X11SelectionTransfer::Result& result) {
    if (!transfer_) {
        return;
    }
    const xcb_window_t window = transfer_->Window();
    transfer_.reset();
    deadline_.stop();
    drain_->Take(window, result.leftover);
    // The state is cleared before any callback runs, so that `done` may call Read again and start
    // a new transfer.
    const std::vector<Waiter> waiters = std::move(waiters_);
    waiters_.clear();
    for (const Waiter& waiter : waiters) {
        // Null once the context is destroyed; its callback is then dropped.
        if (waiter.context) {
            waiter.done(result.text);
        }
    }
}
