// A clipboard owner that hands its text over in pieces (the INCR protocol), announcing a size of
// its choosing: quorvel_piece_owner FILE ANNOUNCED_BYTES. It owns CLIPBOARD, says "owner" on its
// output, and serves UTF8_STRING requests until it is killed; other targets are refused.
#include "SelectionOwner.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <xcb/xcb.h>

namespace {

using selection_owner::Intern;
using selection_owner::Notify;

constexpr std::size_t kPiece = 64 * 1024;

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: quorvel_piece_owner FILE ANNOUNCED_BYTES\n");
        return 1;
    }
    std::ifstream file(argv[1], std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(file)),
                           std::istreambuf_iterator<char>());
    const auto announced = static_cast<uint32_t>(std::strtoul(argv[2], nullptr, 10));

    const selection_owner::Client client = selection_owner::Connect("piece-owner");
    xcb_connection_t* connection = client.connection;
    const xcb_atom_t clipboard = Intern(connection, "CLIPBOARD");
    const xcb_atom_t utf8 = Intern(connection, "UTF8_STRING");
    const xcb_atom_t incr = Intern(connection, "INCR");
    if (!selection_owner::Own(client, clipboard)) {
        std::fprintf(stderr, "piece-owner: could not own CLIPBOARD\n");
        return 1;
    }
    std::printf("owner\n");
    std::fflush(stdout);

    // The one transfer under way: where it goes and how much of the text has gone.
    xcb_window_t requestor = XCB_NONE;
    xcb_atom_t property = XCB_NONE;
    std::size_t sent = 0;
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        const uint8_t type = event->response_type & 0x7F;
        if (type == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            if (request.target != utf8 || request.property == XCB_NONE) {
                Notify(connection, request, XCB_NONE);
            } else {
                requestor = request.requestor;
                property = request.property;
                sent = 0;
                const uint32_t events = XCB_EVENT_MASK_PROPERTY_CHANGE;
                xcb_change_window_attributes(connection, requestor, XCB_CW_EVENT_MASK, &events);
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, incr,
                                    32, 1, &announced);
                Notify(connection, request, property);
            }
        } else if (type == XCB_PROPERTY_NOTIFY) {
            const auto& change = *reinterpret_cast<xcb_property_notify_event_t*>(event);
            if (change.window == requestor && change.atom == property &&
                change.state == XCB_PROPERTY_DELETE) {
                // The requestor took the last piece: the next one, or an empty one at the end.
                const std::size_t length = std::min(kPiece, text.size() - sent);
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, requestor, property, utf8, 8,
                                    static_cast<uint32_t>(length), text.data() + sent);
                sent += length;
                if (length == 0) {
                    requestor = XCB_NONE;
                }
            }
        }
        xcb_flush(connection);
        std::free(event);
    }
    return 0;
}
