// A selection owner that never answers: it claims the selections named on its command line
// (CLIPBOARD, PRIMARY), says "owner" on its output once it holds them, and then reads and drops
// every request until it is killed.
#include "SelectionOwner.h"

#include <cstdio>
#include <cstdlib>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    const selection_owner::Client client = selection_owner::Connect("silent-owner");
    xcb_connection_t* connection = client.connection;
    for (int i = 1; i < argc; ++i) {
        if (!selection_owner::Own(client, selection_owner::Intern(connection, argv[i]))) {
            std::fprintf(stderr, "silent-owner: could not own %s\n", argv[i]);
            return 1;
        }
    }
    std::printf("owner\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        std::free(event);
    }
    return 0;
}
