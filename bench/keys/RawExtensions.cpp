/*
 * Lays out XTEST and DAMAGE requests as structs that match the wire format and passes them to
 * libxcb's core send call. QueryExtension supplies the major opcode that starts each request, so
 * it comes first, and the other two functions need an extension whose major is not 0. FakeInput
 * leaves flushing to its caller, while WatchDamage flushes by itself.
 */
#include "RawExtensions.h"

#include <cstdlib>
#include <cstring>
#include <sys/uio.h>
#include <xcb/xcbext.h>

namespace quorvel::bench {
namespace {

// Sends one request of an extension, its bytes laid out by the caller from the second byte on.
template <typename Request>
unsigned int Send(xcb_connection_t* connection, uint8_t major, Request& request, bool reply) {
    // The protocol counts request lengths in units of 4 bytes.
    static_assert(sizeof(Request) % 4 == 0);
    xcb_protocol_request_t protocol{};
    protocol.count = 1;
    protocol.ext = nullptr; // the first byte is then the opcode given here: the major one
    protocol.opcode = major;
    protocol.isvoid = reply ? 0 : 1;
    // xcb_send_request uses the two entries before the one it is given for itself, so the request
    // goes in the third.
    iovec parts[3];
    parts[2].iov_base = &request;
    parts[2].iov_len = sizeof request;
    // With the checked flag an error reaches whoever waits for the reply; without it, errors
    // arrive in the event queue.
    return xcb_send_request(connection, reply ? XCB_REQUEST_CHECKED : 0, parts + 2, &protocol);
}

} // namespace

Extension QueryExtension(xcb_connection_t* connection, const char* name) {
    xcb_query_extension_reply_t* reply = xcb_query_extension_reply(
        connection, xcb_query_extension(connection, static_cast<uint16_t>(std::strlen(name)), name),
        nullptr);
    Extension extension;
    if (reply != nullptr && reply->present != 0) {
        extension = {reply->major_opcode, reply->first_event};
    }
    std::free(reply);
    return extension;
}

void FakeInput(xcb_connection_t* connection, const Extension& xtest, uint8_t type, uint8_t detail,
               xcb_window_t root, int16_t x, int16_t y) {
    // The fields add up to 36 bytes, which is the length of 9 units; each sits at its natural
    // alignment, so no padding shifts them. A time of 0 means without delay.
    struct {
        uint8_t major;
        uint8_t minor = 2; // FakeInput
        uint16_t length = 9;
        uint8_t type;
        uint8_t detail;
        uint16_t pad0 = 0;
        uint32_t time = 0;
        uint32_t root;
        uint32_t pad1[2] = {0, 0};
        int16_t rootX;
        int16_t rootY;
        uint8_t pad2[7] = {};
        uint8_t device = 0;
    } request{xtest.major, 2, 9, type, detail, 0, 0, root, {0, 0}, x, y, {}, 0};
    Send(connection, xtest.major, request, false);
}

void WatchDamage(xcb_connection_t* connection, const Extension& damage, xcb_window_t window) {
    struct {
        uint8_t major;
        uint8_t minor = 0; // QueryVersion
        uint16_t length = 3;
        uint32_t clientMajor = 1;
        uint32_t clientMinor = 1;
    } version{damage.major, 0, 3, 1, 1};
    // The reply's content is not used, but it has to be collected and freed.
    std::free(
        xcb_wait_for_reply(connection, Send(connection, damage.major, version, true), nullptr));
    struct {
        uint8_t major;
        uint8_t minor = 1; // Create
        uint16_t length = 4;
        uint32_t damage;
        uint32_t drawable;
        uint8_t level = 0; // RawRectangles
        uint8_t pad[3] = {};
    } create{damage.major, 1, 4, xcb_generate_id(connection), window, 0, {}};
    // At the raw level the server reports every rectangle without the client having to subtract
    // earlier damage, so the new id need not be kept.
    Send(connection, damage.major, create, false);
    xcb_flush(connection);
}

} // namespace quorvel::bench
