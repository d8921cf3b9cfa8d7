/*
 * Tries the X display once, on a connection of its own, and turns what it finds into a message for
 * the user or an empty string. An unset or empty DISPLAY ends the check before any connection is
 * tried. A broken connection is explained by what was written to stderr meanwhile, a working one
 * by its screen's root visual and depth. The helpers return the bare problem, and X11StartProblem
 * wraps it into the final line.
 */
#include "X11StartCheck.h"

#include "StartLine.h"
#include "StderrCapture.h"
#include "X11Connection.h"

#include <QByteArray>
#include <QtGlobal>

namespace {

// The result points into the connection's own setup data, so use it only while that connection is
// open. Null when no depth of the screen lists the id.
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
std::string ScreenProblem(const X11OwnConnection& display, std::string_view programName) {
    const xcb_screen_t* screen = display.Screen();
    if (screen == nullptr) {
        return "no X screen " + std::to_string(display.ScreenNumber()) + " on display " +
               qgetenv("DISPLAY").toStdString();
    }
    const xcb_visualtype_t* visual = FindVisual(*screen, screen->root_visual);
    const uint8_t depth = screen->root_depth;
    if (visual == nullptr || !QtPaintsInVisual(depth, visual->_class)) {
        return "the X screen has " + std::to_string(depth) +
               "-bit colour, which the program cannot draw in; " +
               "run it on a screen of 16 or 24-bit colour (on a virtual X server: xvfb-run -s " +
               "'-screen 0 1024x768x24' " + std::string(programName) + ")";
    }
    return {};
}

// The server's reason as libxcb wrote it, on one line: its own line breaks and padding go.
std::string OneLine(const std::string& written) {
    std::string line;
    for (const char c : written) {
        // The cast keeps bytes above 127, as in UTF-8 text, from being negative and so taken for
        // blanks.
        const bool blank = static_cast<unsigned char>(c) <= ' ';
        if (!blank) {
            line += c;
        } else if (!line.empty() && line.back() != ' ') {
            line += ' ';
        }
    }
    // Runs of blanks were already cut to one, so a single pop is enough: " No\n\n key \n" becomes
    // "No key".
    if (!line.empty() && line.back() == ' ') {
        line.pop_back();
    }
    return line;
}

std::string CannotOpen(const std::string& refusal, std::string_view programName) {
    const std::string display = qgetenv("DISPLAY").toStdString();
    if (!refusal.empty()) {
        return "the X display " + display + " refused the connection: " + refusal;
    }
    return "cannot open the X display " + display + "; " + HowToRunWithoutDisplay(programName);
}

} // namespace

bool QtPaintsInVisual(uint8_t depth, uint8_t visualClass) {
    // Depth 8 is decided here alone: an 8-bit TrueColor visual gives false.
    if (depth == 8) {
        return visualClass == XCB_VISUAL_CLASS_GRAY_SCALE;
    }
    const bool directColour =
        visualClass == XCB_VISUAL_CLASS_TRUE_COLOR || visualClass == XCB_VISUAL_CLASS_DIRECT_COLOR;
    return directColour &&
           (depth == 15 || depth == 16 || depth == 24 || depth == 30 || depth == 32);
}

std::string X11StartProblem(std::string_view programName) {
    if (qEnvironmentVariableIsEmpty("DISPLAY")) {
        return CannotShowLine(programName, "no display (DISPLAY is not set); " +
                                               HowToRunWithoutDisplay(programName));
    }
    // A server that refuses the connection gives its reason, which libxcb writes out itself.
    StderrCapture written;
    const X11OwnConnection display;
    // Taken on success too, but used only if the connection is broken.
    const std::string refusal = OneLine(written.Take());
    const std::string problem =
        display.Broken() ? CannotOpen(refusal, programName) : ScreenProblem(display, programName);
    // An empty problem must stay empty, since that tells the caller the window can be shown.
    return problem.empty() ? problem : CannotShowLine(programName, problem);
}
