#include "X11SelectionTransfer.h"

#include "CompoundText.h"
#include "X11Connection.h"

#include <algorithm>

namespace {

// More forms than any owner offers.
constexpr uint32_t kMostForms = 1024;

using Result = X11SelectionTransfer::Result;

Result Nothing(SelectionLeftover leftover = SelectionLeftover::kNothing) {
    return {QString(), leftover};
}

} // namespace

X11SelectionTransfer::X11SelectionTransfer(xcb_connection_t* connection, xcb_window_t window,
                                           xcb_atom_t selection, const Atoms& atoms,
                                           qsizetype maxBytes)
    : connection_(connection), window_(window), selection_(selection), atoms_(atoms),
      maxBytes_(maxBytes) {}

void X11SelectionTransfer::Start() {
    Ask(atoms_.targets);
}

Result X11SelectionTransfer::GiveUp() const {
    return Nothing(incremental_ ? SelectionLeftover::kPieces : SelectionLeftover::kAnswer);
}

std::vector<xcb_atom_t> X11SelectionTransfer::TextForms() const {
    // Those that carry every character first; TEXT is the owner's choice, text/plain of no
    // declared charset is read as UTF-8, as Qt reads it.
    return {atoms_.utf8String, atoms_.plainUtf8, atoms_.compoundText,
            XCB_ATOM_STRING,   atoms_.text,      atoms_.plain};
}

void X11SelectionTransfer::Ask(xcb_atom_t target) {
    asked_ = target;
    xcb_convert_selection(connection_, window_, selection_, target, atoms_.property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

std::optional<Result> X11SelectionTransfer::AskNextForm() {
    if (forms_.empty()) {
        return Nothing();
    }
    const xcb_atom_t next = forms_.front();
    forms_.erase(forms_.begin());
    Ask(next);
    return std::nullopt;
}

std::optional<Result>
X11SelectionTransfer::OnSelectionNotify(const xcb_selection_notify_event_t& event) {
    if (incremental_ || event.requestor != window_ || event.target != asked_) {
        return std::nullopt;
    }
    if (asked_ == atoms_.targets) {
        return ReadOffered();
    }
    if (event.property == XCB_NONE) {
        // The owner has no text in this form after all: ask for the next one.
        return AskNextForm();
    }
    return ReadWhole();
}

std::optional<Result> X11SelectionTransfer::ReadOffered() {
    forms_ = TextForms();
    const X11Reply<xcb_get_property_reply_t> offer =
        GetX11Property(connection_, window_, atoms_.property, true, kMostForms);
    if (offer && offer->type == atoms_.incr) {
        // An offer sent in pieces: too long to be one of text.
        return Nothing(SelectionLeftover::kPieces);
    }
    if (offer && offer->format == 32 && xcb_get_property_value_length(offer.get()) > 0) {
        const auto* offered = static_cast<const xcb_atom_t*>(xcb_get_property_value(offer.get()));
        const auto end = offered + xcb_get_property_value_length(offer.get()) / 4;
        std::erase_if(forms_,
                      [&](xcb_atom_t form) { return std::find(offered, end, form) == end; });
    }
    // An owner that refuses to say what it offers is asked for each form in turn.
    return AskNextForm();
}

std::optional<Result>
X11SelectionTransfer::OnPropertyNotify(const xcb_property_notify_event_t& event) {
    if (!incremental_ || event.window != window_ || event.atom != atoms_.property ||
        event.state != XCB_PROPERTY_NEW_VALUE) {
        return std::nullopt;
    }
    return ReadPiece();
}

std::optional<Result> X11SelectionTransfer::ReadWhole() {
    // A first look with no data tells the size and the type.
    const X11Reply<xcb_get_property_reply_t> head =
        GetX11Property(connection_, window_, atoms_.property, false, 0);
    if (!head) {
        return Nothing();
    }
    if (head->type == atoms_.incr) {
        // The owner sends the text in pieces, and announces a lower bound of its size.
        const X11Reply<xcb_get_property_reply_t> announced =
            GetX11Property(connection_, window_, atoms_.property, false, 1);
        const bool known = announced && announced->format == 32 &&
                           xcb_get_property_value_length(announced.get()) == 4;
        const uint32_t lowerBound =
            known ? *static_cast<const uint32_t*>(xcb_get_property_value(announced.get())) : 0;
        if (lowerBound > maxBytes_) {
            return Nothing(SelectionLeftover::kPieces);
        }
        incremental_ = true;
        // Deleting the announcement asks for the first piece.
        xcb_delete_property(connection_, window_, atoms_.property);
        xcb_flush(connection_);
        return std::nullopt;
    }
    if (head->bytes_after > maxBytes_) {
        xcb_delete_property(connection_, window_, atoms_.property);
        return Nothing();
    }
    const X11Reply<xcb_get_property_reply_t> whole =
        GetX11Property(connection_, window_, atoms_.property, true, (head->bytes_after + 3) / 4);
    if (!whole || !Append(*whole)) {
        return Nothing();
    }
    return Result{Decoded()};
}

std::optional<Result> X11SelectionTransfer::ReadPiece() {
    const X11Reply<xcb_get_property_reply_t> head =
        GetX11Property(connection_, window_, atoms_.property, false, 0);
    if (!head) {
        return Nothing();
    }
    if (data_.size() + qsizetype{head->bytes_after} > maxBytes_) {
        return Nothing(SelectionLeftover::kPieces);
    }
    // Reading the piece deletes it, which asks for the next one; an empty piece ends the text.
    const X11Reply<xcb_get_property_reply_t> piece =
        GetX11Property(connection_, window_, atoms_.property, true, (head->bytes_after + 3) / 4);
    if (!piece || !Append(*piece)) {
        return Nothing();
    }
    if (xcb_get_property_value_length(piece.get()) == 0) {
        return Result{Decoded()};
    }
    return std::nullopt;
}

bool X11SelectionTransfer::Append(const xcb_get_property_reply_t& reply) {
    const int length = xcb_get_property_value_length(&reply);
    if (length == 0) {
        return true;
    }
    if (reply.format != 8) {
        return false;
    }
    type_ = reply.type;
    data_.append(static_cast<const char*>(
                     xcb_get_property_value(const_cast<xcb_get_property_reply_t*>(&reply))),
                 length);
    return true;
}

QString X11SelectionTransfer::Decoded() const {
    QByteArray data = data_;
    // Owners that hand over C strings send the terminating null byte too; Qt drops it alike.
    if (data.endsWith('\0')) {
        data.chop(1);
    }
    if (type_ == atoms_.utf8String || type_ == atoms_.plainUtf8 || type_ == atoms_.plain) {
        return QString::fromUtf8(data);
    }
    if (type_ == atoms_.compoundText) {
        return FromCompoundText(data);
    }
    // STRING is Latin-1; so is what TEXT gives in any other form, for the characters a field holds.
    return QString::fromLatin1(data);
}
