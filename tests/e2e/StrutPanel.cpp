// A desktop panel that reserves a strip of the screen, as taskbars do: quorvel_strut_panel EDGE
// THICKNESS, EDGE bottom or right. It maps a dock window along that edge with
// _NET_WM_STRUT_PARTIAL and _NET_WM_STRUT, says "panel" on its output once the window manager's
// work area leaves the strip out, and stays until it is killed.
#include "SelectionOwner.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <poll.h>
#include <thread>
#include <xcb/xcb.h>

namespace {

using selection_owner::Intern;

// The work area's x, y, width and height (of the first desktop); zeros when there is none.
void WorkArea(xcb_connection_t* connection, xcb_window_t root, xcb_atom_t workArea,
              uint32_t area[4]) {
    xcb_get_property_reply_t* reply = xcb_get_property_reply(
        connection, xcb_get_property(connection, 0, root, workArea, XCB_ATOM_CARDINAL, 0, 4),
        nullptr);
    std::memset(area, 0, 4 * sizeof area[0]);
    if (reply != nullptr && reply->format == 32 && xcb_get_property_value_length(reply) == 16) {
        std::memcpy(area, xcb_get_property_value(reply), 16);
    }
    std::free(reply);
}

} // namespace

int main(int argc, char** argv) {
    const bool bottom = argc == 3 && std::strcmp(argv[1], "bottom") == 0;
    const bool right = argc == 3 && std::strcmp(argv[1], "right") == 0;
    const auto thickness = argc == 3 ? static_cast<uint32_t>(std::atoi(argv[2])) : 0;
    if ((!bottom && !right) || thickness == 0) {
        std::fprintf(stderr, "usage: quorvel_strut_panel bottom|right THICKNESS\n");
        return 1;
    }
    xcb_connection_t* connection = xcb_connect(nullptr, nullptr);
    if (xcb_connection_has_error(connection) != 0) {
        std::fprintf(stderr, "strut-panel: no X display\n");
        return 1;
    }
    const xcb_screen_t* screen = xcb_setup_roots_iterator(xcb_get_setup(connection)).data;
    const uint32_t width = screen->width_in_pixels;
    const uint32_t height = screen->height_in_pixels;
    const int16_t x = right ? int16_t(width - thickness) : 0;
    const int16_t y = bottom ? int16_t(height - thickness) : 0;
    const auto w = uint16_t(right ? thickness : width);
    const auto h = uint16_t(bottom ? thickness : height);

    const xcb_window_t window = xcb_generate_id(connection);
    const uint32_t attributes[] = {screen->black_pixel, XCB_EVENT_MASK_STRUCTURE_NOTIFY};
    xcb_create_window(connection, XCB_COPY_FROM_PARENT, window, screen->root, x, y, w, h, 0,
                      XCB_WINDOW_CLASS_INPUT_OUTPUT, XCB_COPY_FROM_PARENT,
                      XCB_CW_BACK_PIXEL | XCB_CW_EVENT_MASK, attributes);
    const xcb_atom_t dock = Intern(connection, "_NET_WM_WINDOW_TYPE_DOCK");
    xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window,
                        Intern(connection, "_NET_WM_WINDOW_TYPE"), XCB_ATOM_ATOM, 32, 1, &dock);
    // left, right, top, bottom, then the start and end of each along its edge.
    uint32_t strut[12] = {};
    if (bottom) {
        strut[3] = thickness;
        strut[11] = width - 1;
    } else {
        strut[1] = thickness;
        strut[7] = height - 1;
    }
    const xcb_atom_t strutPartial = Intern(connection, "_NET_WM_STRUT_PARTIAL");
    const xcb_atom_t strutWhole = Intern(connection, "_NET_WM_STRUT");
    const auto reserve = [&] {
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, strutPartial,
                            XCB_ATOM_CARDINAL, 32, 12, strut);
        xcb_change_property(connection, XCB_PROP_MODE_REPLACE, window, strutWhole,
                            XCB_ATOM_CARDINAL, 32, 4, strut);
        xcb_flush(connection);
    };
    reserve();
    // Until the window manager maps it: now and then openbox, just started, lets the first map
    // request of a dock go by.
    bool mapped = false;
    while (!mapped) {
        xcb_map_window(connection, window);
        xcb_flush(connection);
        pollfd socket{xcb_get_file_descriptor(connection), POLLIN, 0};
        for (int waited = 0; waited < 20 && !mapped; ++waited) {
            poll(&socket, 1, 50);
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection)) {
                mapped = mapped || (event->response_type & 0x7F) == XCB_MAP_NOTIFY;
                std::free(event);
            }
            if (xcb_connection_has_error(connection) != 0) {
                return 1;
            }
        }
        if (!mapped) {
            std::fprintf(stderr, "strut-panel: not mapped after a second; asking again\n");
        }
    }
    // Said again once the window is mapped: the window manager may have taken it in before it
    // read the first.
    reserve();

    // The caller limits the wait; what the work area was at the last look tells why it ended.
    const xcb_atom_t workArea = Intern(connection, "_NET_WORKAREA");
    const uint32_t expected = (bottom ? height : width) - thickness;
    uint32_t area[4];
    WorkArea(connection, screen->root, workArea, area);
    while ((bottom ? area[1] + area[3] : area[0] + area[2]) != expected) {
        std::fprintf(stderr, "strut-panel: work area %u,%u %ux%u\n", area[0], area[1], area[2],
                     area[3]);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
        if (xcb_connection_has_error(connection) != 0) {
            return 1;
        }
        WorkArea(connection, screen->root, workArea, area);
    }
    std::printf("panel\n");
    std::fflush(stdout);
    while (xcb_generic_event_t* event = xcb_wait_for_event(connection)) {
        std::free(event);
    }
    return 0;
}
