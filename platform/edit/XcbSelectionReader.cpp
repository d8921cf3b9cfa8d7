/*
 * Fetches another program's selection over a private X connection without blocking on the owner.
 * Read opens a window and asks for the text in a first form; the socket notifier then runs
 * OnReadable, which passes each event to the handler for answers or for property changes. The text
 * comes whole through ReadWhole or piece by piece through ReadPiece, gathers in request_, and ends
 * in Finish, which calls the waiters. The deadline timer also ends in Finish. Windows of abandoned
 * requests move to drains_, and their events are handled apart from those of request_.
 */
#include "XcbSelectionReader.h"

#include "PasteBound.h"

#include <QByteArray>
#include <QGuiApplication>
#include <algorithm>
#include <cstdlib>
#include <cstring>

namespace {

// Has to match the list in Target, since it is what stops request_->target from running past it.
constexpr std::size_t kTargetCount = 3;
constexpr int kDrainMs = 10000;

} // namespace

// xcb allocates replies with malloc, so they go back through free, not delete.
void XcbSelectionReader::FreeReply::operator()(void* reply) const {
    std::free(reply);
}

// The outcome is kept either way: a failure sets unavailable_, and later calls return null without
// trying to connect again.
XcbSelectionReader* XcbSelectionReader::Instance() {
    if (instance_ != nullptr || unavailable_) {
        return instance_;
    }
    if (QGuiApplication::platformName() != QLatin1String("xcb")) {
        unavailable_ = true;
        return nullptr;
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even on failure, and that object still has to be
    // released.
    if (xcb_connection_has_error(connection) != 0) {
        xcb_disconnect(connection);
        unavailable_ = true;
        return nullptr;
    }
    xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The X server lists its screens in sequence, so the default one is reached by stepping: for
    // screen 1, one step.
    for (int i = 0; i < screenNumber && screens.rem > 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        xcb_disconnect(connection);
        unavailable_ = true;
        return nullptr;
    }
    instance_ = new XcbSelectionReader(connection, screens.data->root);
    return instance_;
}

XcbSelectionReader::XcbSelectionReader(xcb_connection_t* connection, xcb_window_t root)
    : QObject(QCoreApplication::instance()), connection_(connection), root_(root),
      notifier_(
          new QSocketNotifier(xcb_get_file_descriptor(connection), QSocketNotifier::Read, this)) {
    // The names stand in the order of AtomName, whose values index atoms_; a new atom needs its
    // place in both.
    static constexpr std::array<const char*, kAtomCount> kNames = {"CLIPBOARD", "UTF8_STRING",
                                                                   "TEXT", "INCR", "QUORVEL_PASTE"};
    std::array<xcb_intern_atom_cookie_t, kAtomCount> cookies{};
    // All the requests go out before the first reply is awaited, so the five names cost about one
    // round trip rather than five.
    for (std::size_t i = 0; i < kAtomCount; ++i) {
        cookies[i] = xcb_intern_atom(connection_, 0, static_cast<uint16_t>(std::strlen(kNames[i])),
                                     kNames[i]);
    }
    for (std::size_t i = 0; i < kAtomCount; ++i) {
        const Reply<xcb_intern_atom_reply_t> reply(
            xcb_intern_atom_reply(connection_, cookies[i], nullptr));
        atoms_[i] = reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
    }
    connect(notifier_, &QSocketNotifier::activated, this, &XcbSelectionReader::OnReadable);
    deadline_.setSingleShot(true);
    deadline_.setTimerType(Qt::PreciseTimer);
    connect(&deadline_, &QTimer::timeout, this, [this] {
        // request_ is set whenever this runs: Read fills it before starting the timer, and Finish
        // stops the timer. Once pieces have begun, the rest of them is still to come; before that,
        // the owner's answer is.
        Finish(QString(), request_->incremental ? Leftover::kPieces : Leftover::kAnswer);
    });
}

XcbSelectionReader::~XcbSelectionReader() {
    request_.reset();
    // Before its socket closes.
    delete notifier_;
    // The server destroys a client's windows when its connection closes, so those still in drains_
    // need no call of their own.
    xcb_disconnect(connection_);
    instance_ = nullptr;
}

xcb_atom_t XcbSelectionReader::SelectionAtom(SelectionSource source) const {
    return source == SelectionSource::Clipboard ? atoms_[kClipboard] : xcb_atom_t{XCB_ATOM_PRIMARY};
}

xcb_atom_t XcbSelectionReader::Target(std::size_t index) const {
    // In the order of preference: the one that carries every character first.
    const std::array<xcb_atom_t, kTargetCount> targets = {atoms_[kUtf8String], XCB_ATOM_STRING,
                                                          atoms_[kText]};
    return targets[index];
}

bool XcbSelectionReader::HasOwner(SelectionSource source) {
    // The server answers this, never the owner.
    const Reply<xcb_get_selection_owner_reply_t> reply(xcb_get_selection_owner_reply(
        connection_, xcb_get_selection_owner(connection_, SelectionAtom(source)), nullptr));
    // Waiting for the reply may have queued events that the socket no longer announces.
    QMetaObject::invokeMethod(this, &XcbSelectionReader::OnReadable, Qt::QueuedConnection);
    return reply && reply->owner != XCB_NONE;
}

void XcbSelectionReader::Read(SelectionSource source, QObject* context, Done done) {
    if (xcb_connection_has_error(connection_) != 0) {
        done(QString());
        return;
    }
    if (request_) {
        // Pastes of the same selection while it is on its way all get what it brings.
        if (request_->selection == SelectionAtom(source)) {
            request_->waiters.push_back({context, std::move(done)});
        } else {
            // Only one request can be under way, so a paste of the other selection gets an empty
            // text at once instead of waiting its turn.
            done(QString());
        }
        return;
    }
    // With a window for each request, a late answer names the old window and cannot pass for the
    // answer to a newer request.
    const xcb_window_t window = xcb_generate_id(connection_);
    // Without this mask the server would not report property changes on the window, and a text
    // sent in pieces would never get past its announcement.
    const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
    xcb_create_window(connection_, XCB_COPY_FROM_PARENT, window, root_, 0, 0, 1, 1, 0,
                      XCB_WINDOW_CLASS_INPUT_ONLY, XCB_COPY_FROM_PARENT, XCB_CW_EVENT_MASK,
                      &events);
    request_ = Request{window, SelectionAtom(source), 0, false, XCB_ATOM_NONE, {}, {}};
    request_->waiters.push_back({context, std::move(done)});
    // Started once for the whole request: neither asking for another form nor a new piece extends
    // it.
    deadline_.start(kSelectionWaitMs);
    Ask();
}

void XcbSelectionReader::Ask() {
    xcb_convert_selection(connection_, request_->window, request_->selection,
                          Target(request_->target), atoms_[kProperty], XCB_CURRENT_TIME);
    // xcb keeps requests in a buffer; unflushed, this one might not leave before the deadline.
    xcb_flush(connection_);
}

void XcbSelectionReader::OnReadable() {
    // Polling can take several events off the socket at once, and the notifier does not fire for
    // those already in memory, so the queue is emptied each time.
    while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
        // The top bit marks an event sent by another client, as a selection's answer is: 159
        // becomes 31, the code of XCB_SELECTION_NOTIFY.
        switch (event->response_type & 0x7F) {
        case XCB_SELECTION_NOTIFY:
            OnSelectionNotify(*reinterpret_cast<xcb_selection_notify_event_t*>(event));
            break;
        case XCB_PROPERTY_NOTIFY:
            OnPropertyNotify(*reinterpret_cast<xcb_property_notify_event_t*>(event));
            break;
        default:
            break;
        }
        std::free(event);
    }
    // Polling returns null for a broken connection as for an empty queue. The notifier is turned
    // off because a closed socket stays readable and would fire without end.
    if (xcb_connection_has_error(connection_) != 0) {
        // The display is gone; the program ends with it.
        notifier_->setEnabled(false);
        Finish(QString());
    }
}

void XcbSelectionReader::OnSelectionNotify(const xcb_selection_notify_event_t& event) {
    // Comes first because a draining window no longer belongs to request_, and its answer must not
    // touch a newer request.
    if (Draining(event.requestor)) {
        DrainAnswer(event);
        return;
    }
    if (!request_ || request_->incremental || event.requestor != request_->window ||
        event.target != Target(request_->target)) {
        return;
    }
    if (event.property == XCB_NONE) {
        // The owner has no text in this form: ask for the next one.
        if (++request_->target < kTargetCount) {
            Ask();
        } else {
            Finish(QString());
        }
        return;
    }
    ReadWhole();
}

void XcbSelectionReader::OnPropertyNotify(const xcb_property_notify_event_t& event) {
    if (event.atom == atoms_[kProperty] && event.state == XCB_PROPERTY_NEW_VALUE &&
        Draining(event.window)) {
        DrainPiece(event.window);
        return;
    }
    // Only new values count, since this program's own deletions raise notices too. Before the
    // transfer is incremental, the owner's write is left to the selection event that follows it.
    if (request_ && request_->incremental && event.window == request_->window &&
        event.atom == atoms_[kProperty] && event.state == XCB_PROPERTY_NEW_VALUE) {
        ReadPiece();
    }
}

// Waits for the server, not for the owner. The length is in units of four bytes; 0 fetches no data
// but still gives the type and, in bytes_after, the full size. The reply is null on an error.
XcbSelectionReader::Reply<xcb_get_property_reply_t>
XcbSelectionReader::GetProperty(xcb_window_t window, bool remove, uint32_t longs) {
    return Reply<xcb_get_property_reply_t>(xcb_get_property_reply(
        connection_,
        xcb_get_property(connection_, remove ? 1 : 0, window, atoms_[kProperty],
                         XCB_GET_PROPERTY_TYPE_ANY, 0, longs),
        nullptr));
}

// Either ends the request or marks it incremental and leaves the rest to ReadPiece.
void XcbSelectionReader::ReadWhole() {
    // A first look with no data tells the size and the type.
    const Reply<xcb_get_property_reply_t> head = GetProperty(request_->window, false, 0);
    if (!head) {
        Finish(QString());
        return;
    }
    if (head->type == atoms_[kIncr]) {
        // The owner sends the text in pieces, and announces a lower bound of its size.
        const Reply<xcb_get_property_reply_t> announced = GetProperty(request_->window, false, 1);
        const bool known = announced && announced->format == 32 &&
                           xcb_get_property_value_length(announced.get()) == 4;
        const uint32_t lowerBound =
            known ? *static_cast<const uint32_t*>(xcb_get_property_value(announced.get())) : 0;
        if (lowerBound > kMaxPasteBytes) {
            Finish(QString(), Leftover::kPieces);
            return;
        }
        request_->incremental = true;
        // Deleting the announcement asks for the first piece.
        xcb_delete_property(connection_, request_->window, atoms_[kProperty]);
        xcb_flush(connection_);
        return;
    }
    // The first look read nothing, so bytes_after is the size of the whole text, known before any
    // of it is fetched.
    if (head->bytes_after > kMaxPasteBytes) {
        xcb_delete_property(connection_, request_->window, atoms_[kProperty]);
        Finish(QString());
        return;
    }
    // Rounded up to whole units: 10 bytes ask for 3, which cover 12. The server deletes the
    // property only when the read reaches its end, so a length rounded down would leave it in
    // place.
    const Reply<xcb_get_property_reply_t> whole =
        GetProperty(request_->window, true, (head->bytes_after + 3) / 4);
    if (!whole || !Append(*whole)) {
        Finish(QString());
        return;
    }
    Finish(Decoded());
}

void XcbSelectionReader::ReadPiece() {
    const Reply<xcb_get_property_reply_t> head = GetProperty(request_->window, false, 0);
    if (!head) {
        Finish(QString());
        return;
    }
    // The total is tested before the piece is fetched: with 4000000 bytes held, a piece of 200000
    // would pass the bound of 4194304, and the text is refused.
    if (request_->data.size() + qsizetype{head->bytes_after} > kMaxPasteBytes) {
        Finish(QString(), Leftover::kPieces);
        return;
    }
    // Reading the piece deletes it, which asks for the next one; an empty piece ends the text.
    const Reply<xcb_get_property_reply_t> piece =
        GetProperty(request_->window, true, (head->bytes_after + 3) / 4);
    if (!piece || !Append(*piece)) {
        Finish(QString());
        return;
    }
    if (xcb_get_property_value_length(piece.get()) == 0) {
        Finish(Decoded());
    }
}

bool XcbSelectionReader::Append(const xcb_get_property_reply_t& reply) {
    const int length = xcb_get_property_value_length(&reply);
    // The empty piece that ends a transfer passes whatever its format, and leaves the type of the
    // last piece with data for Decoded.
    if (length == 0) {
        return true;
    }
    // Text comes in 8-bit units; the other formats hold numbers of 16 or 32 bits.
    if (reply.format != 8) {
        return false;
    }
    // The type comes from the reply, not from the form asked for: an owner asked for TEXT may
    // answer with UTF8_STRING.
    request_->type = reply.type;
    request_->data.append(static_cast<const char*>(xcb_get_property_value(
                              const_cast<xcb_get_property_reply_t*>(&reply))),
                          length);
    return true;
}

QString XcbSelectionReader::Decoded() const {
    QByteArray data = request_->data;
    // Owners that hand over C strings send the terminating null byte too; Qt drops it alike.
    if (data.endsWith('\0')) {
        data.chop(1);
    }
    // STRING is Latin-1; so is what TEXT gives in any other form, for the characters a field holds.
    return request_->type == atoms_[kUtf8String] ? QString::fromUtf8(data)
                                                 : QString::fromLatin1(data);
}

// The one way a request ends. It does nothing without a request, as when the connection breaks
// while none is under way.
void XcbSelectionReader::Finish(const QString& text, Leftover leftover) {
    if (!request_) {
        return;
    }
    // Taken out before the callbacks run, so that one which starts another paste opens a new
    // request instead of joining the list being walked here.
    Request finished = std::move(*request_);
    request_.reset();
    deadline_.stop();
    Drain(finished.window, leftover);
    for (const Waiter& waiter : finished.waiters) {
        // The pointer turns null when the context is destroyed, and the callback is then skipped;
        // a waiter queued with a null context is skipped as well.
        if (waiter.context) {
            waiter.done(text);
        }
    }
}

void XcbSelectionReader::Drain(xcb_window_t window, Leftover leftover) {
    if (leftover == Leftover::kNothing) {
        xcb_destroy_window(connection_, window);
        xcb_flush(connection_);
        return;
    }
    drains_.push_back(window);
    // Bounds the wait for an owner that never answers or stops midway; if the window has gone by
    // then, EndDrain finds nothing to do.
    QTimer::singleShot(kDrainMs, this, [this, window] { EndDrain(window); });
    if (leftover == Leftover::kPieces) {
        // Taking the piece (or the announcement) away asks for the next one.
        xcb_delete_property(connection_, window, atoms_[kProperty]);
        xcb_flush(connection_);
    }
}

bool XcbSelectionReader::Draining(xcb_window_t window) const {
    return std::find(drains_.begin(), drains_.end(), window) != drains_.end();
}

void XcbSelectionReader::DrainAnswer(const xcb_selection_notify_event_t& event) {
    if (event.property == XCB_NONE) {
        EndDrain(event.requestor);
        return;
    }
    const Reply<xcb_get_property_reply_t> head = GetProperty(event.requestor, false, 0);
    xcb_delete_property(connection_, event.requestor, atoms_[kProperty]);
    xcb_flush(connection_);
    if (!head || head->type != atoms_[kIncr]) {
        EndDrain(event.requestor);
    }
}

void XcbSelectionReader::DrainPiece(xcb_window_t window) {
    // The size alone, never the data; an empty piece ends the transfer.
    const Reply<xcb_get_property_reply_t> head = GetProperty(window, false, 0);
    if (!head) {
        EndDrain(window);
        return;
    }
    if (head->type == XCB_ATOM_NONE) {
        return; // the notice of a piece taken already
    }
    xcb_delete_property(connection_, window, atoms_[kProperty]);
    xcb_flush(connection_);
    // An end piece is a property that exists but holds no bytes; a missing property, also without
    // bytes, has returned above.
    if (head->bytes_after == 0) {
        EndDrain(window);
    }
}

// The timer and the end of a transfer can both come here for one window. The first takes it off
// the list, so it is not destroyed twice.
void XcbSelectionReader::EndDrain(xcb_window_t window) {
    const auto found = std::find(drains_.begin(), drains_.end(), window);
    if (found == drains_.end()) {
        return;
    }
    drains_.erase(found);
    xcb_destroy_window(connection_, window);
    xcb_flush(connection_);
}
