#include "X11SelectionTransfer.h"

#include "X11Connection.h"

#include <array>

namespace {

constexpr std::size_t kTargetCount = 3;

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
    Ask();
}

Result X11SelectionTransfer::GiveUp() const {
    return Nothing(incremental_ ? SelectionLeftover::kPieces : SelectionLeftover::kAnswer);
}

xcb_atom_t X11SelectionTransfer::Target() const {
    // The one that carries every character first.
    const std::array<xcb_atom_t, kTargetCount> targets = {atoms_.utf8String, XCB_ATOM_STRING,
                                                          atoms_.text};
    return targets[target_];
}

void X11SelectionTransfer::Ask() {
    xcb_convert_selection(connection_, window_, selection_, Target(), atoms_.property,
                          XCB_CURRENT_TIME);
    xcb_flush(connection_);
}

std::optional<Result>
X11SelectionTransfer::OnSelectionNotify(const xcb_selection_notify_event_t& event) {
    if (incremental_ || event.requestor != window_ || event.target != Target()) {
        return std::nullopt;
    }
    if (event.property == XCB_NONE) {
        // The owner has no text in this form: ask for the next one.
        if (++target_ < kTargetCount) {
            Ask();
            return std::nullopt;
        }
        return Nothing();
    }
    return ReadWhole();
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
    // STRING is Latin-1; so is what TEXT gives in any other form, for the characters a field holds.
    return type_ == atoms_.utf8String ? QString::fromUtf8(data) : QString::fromLatin1(data);
}
