// A clipboard owner that has its text in one form only: quorvel_form_owner FORM TEXT [silent].
// It owns CLIPBOARD, says "owner" on its output, answers TARGETS with TARGETS and FORM (or, when
// silent, refuses to say what it offers), and serves FORM requests with TEXT as it is, of type
// FORM, until it is killed; other targets are refused.
#include "SelectionOwner.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <xcb/xcb.h>

int main(int argc, char** argv) {
    if (argc < 3 || argc > 4) {
        std::fprintf(stderr, "usage: quorvel_form_owner FORM TEXT [silent]\n");
        return 1;
    }
    const std::string text = argv[2];
    const bool silent = argc == 4 && std::strcmp(argv[3], "silent") == 0;

    const selection_owner::Client client = selection_owner::Connect("form-owner");
    xcb_connection_t* connection = client.connection;
    const xcb_atom_t clipboard = selection_owner::Intern(connection, "CLIPBOARD");
    const xcb_atom_t targets = selection_owner::Intern(connection, "TARGETS");
    const xcb_atom_t form = selection_owner::Intern(connection, argv[1]);
    if (!selection_owner::Own(client, clipboard)) {
        std::fprintf(stderr, "form-owner: could not own CLIPBOARD\n");
        return 1;
    }
    std::printf("owner\n");
    std::fflush(stdout);

    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        if ((event->response_type & 0x7F) == XCB_SELECTION_REQUEST) {
            const auto& request = *reinterpret_cast<xcb_selection_request_event_t*>(event);
            const bool answerable = request.property != XCB_NONE;
            xcb_atom_t answered = XCB_NONE;
            if (answerable && request.target == targets && !silent) {
                const xcb_atom_t offered[] = {targets, form};
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                    request.property, XCB_ATOM_ATOM, 32, 2, offered);
                answered = request.property;
            } else if (answerable && request.target == form) {
                xcb_change_property(connection, XCB_PROP_MODE_REPLACE, request.requestor,
                                    request.property, form, 8, static_cast<uint32_t>(text.size()),
                                    text.data());
                answered = request.property;
            }
            selection_owner::Notify(connection, request, answered);
            xcb_flush(connection);
        }
        std::free(event);
    }
    return 0;
}
