/*
 * Builds the texts for a start that fails for want of a display; neither function adds a line end.
 */
#include "StartLine.h"

std::string CannotShowLine(std::string_view programName, std::string_view why) {
    return std::string(programName) + ": cannot show its window: " + std::string(why);
}

std::string HowToRunWithoutDisplay(std::string_view programName) {
    return "run it in a graphical session, or on a virtual X server: xvfb-run " +
           std::string(programName);
}
