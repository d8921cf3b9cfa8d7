#pragma once

#include "SelectionReader.h"

#include <QByteArray>
#include <QObject>
#include <QPointer>
#include <QSocketNotifier>
#include <QTimer>
#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <xcb/xcb.h>

// Asks for the selection on an X connection of its own rather than on Qt's: Qt's clipboard takes
// selection events out of its own queue while it waits, and a long transfer's traffic stays off
// the connection that paints. One request at a time, which pastes meanwhile share, each on a
// window of its own. A request given
// up on (too late, too long) leaves its window to take the owner's late answer or the rest of its
// pieces and drop them unread, so that the owner, which may serve nobody else meanwhile, ends its
// transfer; after kDrainMs the window goes anyway.
class XcbSelectionReader final : public QObject {
public:
    // Null off X11, or when no connection can be had.
    static XcbSelectionReader* Instance();
    ~XcbSelectionReader() override;

    using Done = std::function<void(const QString&)>;

    void Read(SelectionSource source, QObject* context, Done done);
    bool HasOwner(SelectionSource source);

private:
    struct FreeReply {
        void operator()(void* reply) const;
    };
    template <typename T> using Reply = std::unique_ptr<T, FreeReply>;

    enum AtomName { kClipboard, kUtf8String, kText, kIncr, kProperty, kAtomCount };

    struct Waiter {
        QPointer<QObject> context;
        Done done;
    };

    // What a request given up on leaves for its window to drop.
    enum class Leftover { kNothing, kAnswer, kPieces };

    struct Request {
        xcb_window_t window;
        xcb_atom_t selection;
        std::size_t target;
        bool incremental;
        xcb_atom_t type;
        QByteArray data;
        std::vector<Waiter> waiters;
    };

    XcbSelectionReader(xcb_connection_t* connection, xcb_window_t root);

    xcb_atom_t SelectionAtom(SelectionSource source) const;
    xcb_atom_t Target(std::size_t index) const;
    void Ask();
    void OnReadable();
    void OnSelectionNotify(const xcb_selection_notify_event_t& event);
    void OnPropertyNotify(const xcb_property_notify_event_t& event);
    Reply<xcb_get_property_reply_t> GetProperty(xcb_window_t window, bool remove, uint32_t longs);
    void ReadWhole();
    void ReadPiece();
    bool Append(const xcb_get_property_reply_t& reply);
    void Finish(const QString& text, Leftover leftover = Leftover::kNothing);
    void Drain(xcb_window_t window, Leftover leftover);
    bool Draining(xcb_window_t window) const;
    void DrainAnswer(const xcb_selection_notify_event_t& event);
    void DrainPiece(xcb_window_t window);
    void EndDrain(xcb_window_t window);
    QString Decoded() const;

    static inline XcbSelectionReader* instance_ = nullptr;
    static inline bool unavailable_ = false;

    xcb_connection_t* connection_;
    xcb_window_t root_;
    std::array<xcb_atom_t, kAtomCount> atoms_{};
    QSocketNotifier* notifier_;
    QTimer deadline_;
    std::optional<Request> request_;
    std::vector<xcb_window_t> drains_;
};
