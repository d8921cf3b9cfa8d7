/*
 * Finds out, before Qt starts, whether an X display can show the program's window, and words the
 * reason when it cannot. DisplayStartProblem reads the environment first and opens its own
 * short-lived connection only when X11 is expected and DISPLAY is not empty. The screen that
 * connection names is then looked up, and the depth and class of its root visual decide the
 * answer. An empty string means no objection at each step, so the program's name is put only
 * before a real problem.
 */
#include "DisplayCheck.h"

#include <cstdlib>
#include <xcb/xcb.h>

namespace {

// An unset variable and one set to nothing both come back empty, so callers need only one test.
std::string Environment(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

std::string HowToRun(std::string_view programName) {
    return "run it in a graphical session, or on a virtual X server: xvfb-run " +
           std::string(programName);
}

// The result points into the connection's setup data and is valid only until xcb_disconnect; null
// means that no depth of the screen lists the id.
const xcb_visualtype_t* FindVisual(const xcb_screen_t& screen, xcb_visualid_t id) {
    for (auto depths = xcb_screen_allowed_depths_iterator(&screen); depths.rem != 0;
         xcb_depth_next(&depths)) {
        for (auto visuals = xcb_depth_visuals_iterator(depths.data); visuals.rem != 0;
             xcb_visualtype_next(&visuals)) {
            if (visuals.data->visual_id == id) {
                return visuals.data;
            }
        }
    }
    return nullptr;
}

// Qt paints top-level windows in the screen's root visual.
std::string ScreenProblem(xcb_connection_t* connection, int screenNumber,
                          std::string_view programName) {
    auto screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
    // The iterator can only step forward, so screen 2 takes two steps; a number past the last
    // screen leaves rem at 0.
    for (int i = 0; i < screenNumber && screens.rem != 0; ++i) {
        xcb_screen_next(&screens);
    }
    if (screens.rem == 0) {
        return "no X screen " + std::to_string(screenNumber) + " on display " +
               Environment("DISPLAY");
    }
    const xcb_visualtype_t* visual = FindVisual(*screens.data, screens.data->root_visual);
    const uint8_t depth = screens.data->root_depth;
    if (visual == nullptr || !QtPaintsInVisual(depth, visual->_class)) {
        return "the X screen has " + std::to_string(depth) +
               "-bit colour, which the program cannot draw in; " +
               "run it on a screen of 16 or 24-bit colour (on a virtual X server: xvfb-run -s " +
               "'-screen 0 1024x768x24' " + std::string(programName) + ")";
    }
    return {};
}

} // namespace

bool RunsOnX11(std::string_view qpaPlatform, bool waylandDisplayNamed) {
    if (qpaPlatform.empty()) {
        return !waylandDisplayNamed;
    }
    // A list of fallbacks separated by ';' starts with the one Qt tries first; options follow ':'.
    const std::string_view first = qpaPlatform.substr(0, qpaPlatform.find_first_of(";:"));
    // Without a separator the whole name is compared; "xcb:option;wayland" is cut to "xcb" and
    // gives true.
    return first == "xcb";
}

bool QtPaintsInVisual(uint8_t depth, uint8_t visualClass) {
    if (depth == 8) {
        return visualClass == XCB_VISUAL_CLASS_GRAY_SCALE;
    }
    const bool directColour =
        visualClass == XCB_VISUAL_CLASS_TRUE_COLOR || visualClass == XCB_VISUAL_CLASS_DIRECT_COLOR;
    return directColour &&
           (depth == 15 || depth == 16 || depth == 24 || depth == 30 || depth == 32);
}

std::string DisplayStartProblem(std::string_view programName) {
    if (!RunsOnX11(Environment("QT_QPA_PLATFORM"), !Environment("WAYLAND_DISPLAY").empty())) {
        return {};
    }
    const std::string prefix = std::string(programName) + ": cannot show its window: ";
    if (Environment("DISPLAY").empty()) {
        return prefix + "no display (DISPLAY is not set); " + HowToRun(programName);
    }
    int screenNumber = 0;
    xcb_connection_t* connection = xcb_connect(nullptr, &screenNumber);
    std::string problem;
    // xcb_connect returns a connection object even on failure, so the error is asked for here and
    // the object is still released below.
    if (xcb_connection_has_error(connection) != 0) {
        problem =
            "cannot open the X display " + Environment("DISPLAY") + "; " + HowToRun(programName);
    } else {
        problem = ScreenProblem(connection, screenNumber, programName);
    }
    xcb_disconnect(connection);
    return problem.empty() ? problem : prefix + problem;
}
