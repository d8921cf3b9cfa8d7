#pragma once

#include "X11SelectionDrain.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <xcb/xcb.h>

// One read of a selection into a window of its own: asks the owner for text in each form it may
// have it in, in the order of preference, and reads the answer whole or, when the owner sends it
// incrementally, piece by piece. An answer announced or grown beyond the byte bound is refused.
class X11SelectionTransfer {
public:
    struct Atoms {
        xcb_atom_t utf8String;
        xcb_atom_t text;
        xcb_atom_t incr;
        xcb_atom_t property;
    };

    struct Result {
        QString text;
        SelectionLeftover leftover = SelectionLeftover::kNothing;
    };

    X11SelectionTransfer(xcb_connection_t* connection, xcb_window_t window, xcb_atom_t selection,
                         const Atoms& atoms, qsizetype maxBytes);

    xcb_window_t Window() const { return window_; }
    xcb_atom_t Selection() const { return selection_; }

    // Asks for the first form.
    void Start();

    // The transfer's events; a result once it has ended.
    std::optional<Result> OnSelectionNotify(const xcb_selection_notify_event_t& event);
    std::optional<Result> OnPropertyNotify(const xcb_property_notify_event_t& event);

    // Ends it without text: what the owner still sends is left to drop.
    Result GiveUp() const;

private:
    xcb_atom_t Target() const;
    void Ask();
    std::optional<Result> ReadWhole();
    std::optional<Result> ReadPiece();
    bool Append(const xcb_get_property_reply_t& reply);
    QString Decoded() const;

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t selection_;
    Atoms atoms_;
    qsizetype maxBytes_;
    std::size_t target_ = 0;
    bool incremental_ = false;
    xcb_atom_t type_ = XCB_ATOM_NONE;
    QByteArray data_;
};
