/*
 * Reads the first platform name out of a QT_QPA_PLATFORM value, and writes that variable when the
 * program chooses for itself.
 */
#include "QtPlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>
#include <algorithm>
#include <cctype>

namespace {

// The first part between separators that is not empty, as Qt skips empty ones.
std::string_view FirstPart(std::string_view text, char separator) {
    while (!text.empty()) {
        const std::string_view part = text.substr(0, text.find(separator));
        if (!part.empty()) {
            return part;
        }
        // An empty part means the text starts with a separator, so dropping one character skips it
        // and the loop ends.
        text.remove_prefix(1);
    }
    return {};
}

} // namespace

std::string FirstQtPlatform(std::string_view qpaPlatform) {
    // The list is split before the options: ";Wayland-EGL:a;xcb" gives "Wayland-EGL:a", then
    // "Wayland-EGL", and in lower case "wayland-egl".
    std::string first(FirstPart(FirstPart(qpaPlatform, ';'), ':'));
    std::transform(first.begin(), first.end(), first.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return first;
}

void AskQtFor(const char* plugin) {
    // Replaces the variable for this process and the children that inherit its environment.
    qputenv("QT_QPA_PLATFORM", plugin);
}
