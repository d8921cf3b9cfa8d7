#pragma once

#include "X11SelectionDrain.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

// One read of a selection into a window of its own: asks the owner which forms it offers
// (TARGETS), then for the text in each offered form, in the order of preference, and reads the
// answer whole or, when the owner sends it incrementally, piece by piece. An owner that does not
// say what it offers is asked for every text form in that order. An answer announced or grown
// beyond the byte bound is refused.
class X11SelectionTransfer {
public:
    struct Atoms {
        xcb_atom_t targets;
        xcb_atom_t utf8String;
        xcb_atom_t plainUtf8; // text/plain;charset=utf-8
        xcb_atom_t compoundText;
        xcb_atom_t text;
        xcb_atom_t plain; // text/plain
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

    // Asks what the owner offers.
    void Start();

    // The transfer's events; a result once it has ended.
    std::optional<Result> OnSelectionNotify(const xcb_selection_notify_event_t& event);
    std::optional<Result> OnPropertyNotify(const xcb_property_notify_event_t& event);

    // Ends it without text: what the owner still sends is left to drop.
    Result GiveUp() const;

private:
    std::vector<xcb_atom_t> TextForms() const;
    std::optional<Result> ReadOffered();
    std::optional<Result> AskNextForm();
    void Ask(xcb_atom_t target);
    std::optional<Result> ReadWhole();
    std::optional<Result> ReadPiece();
    bool Append(const xcb_get_property_reply_t& reply);
    QString Decoded() const;

    xcb_connection_t* connection_;
    xcb_window_t window_;
    xcb_atom_t selection_;
    Atoms atoms_;
    qsizetype maxBytes_;
    // The forms still to ask for, the next one first; empty while the offer is asked.
    std::vector<xcb_atom_t> forms_;
    xcb_atom_t asked_ = XCB_ATOM_NONE;
    bool incremental_ = false;
    xcb_atom_t type_ = XCB_ATOM_NONE;
    QByteArray data_;
};
