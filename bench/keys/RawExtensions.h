#pragma once

#include <cstdint>
#include <xcb/xcb.h>

// The two X extensions the key bench needs, spoken through libxcb's raw request interface: the
// system has libxcb's core library only. XTEST types keys as a keyboard does; DAMAGE tells when
// the server has taken new pixels into a window.
namespace quorvel::bench {

struct Extension {
    uint8_t major = 0; // 0: the server lacks it
    uint8_t firstEvent = 0;
};

Extension QueryExtension(xcb_connection_t* connection, const char* name);

// XTEST FakeInput: a key press or release, or a pointer move or button, at the server's time.
void FakeInput(xcb_connection_t* connection, const Extension& xtest, uint8_t type, uint8_t detail,
               xcb_window_t root = XCB_NONE, int16_t x = 0, int16_t y = 0);

// DAMAGE: announces the client's version (the server requires it first), then reports every
// rectangle drawn into the window as one DamageNotify event (firstEvent + 0).
void WatchDamage(xcb_connection_t* connection, const Extension& damage, xcb_window_t window);

} // namespace quorvel::bench
