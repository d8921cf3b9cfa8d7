/*
 * Finds out whether a Wayland window could be shown, by connecting to the compositor's socket and
 * by looking for Qt's plugin. The display is tried first and the plugin only if that raised no
 * problem, so the user reads a single reason. DisplayProblem gives the bare reason, empty for
 * none, and WaylandStartProblem puts it into the common line.
 */
#include "WaylandStartCheck.h"

#include "QtPlatformPlugins.h"
#include "StartLine.h"

#include <QByteArray>
#include <QString>
#include <QtGlobal>
#include <cstring>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

bool SocketAnswers(const std::string& path) {
    sockaddr_un address = {};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing null byte: on Linux sun_path has 108 bytes, so 107
    // characters fit and 108 do not.
    if (path.size() >= sizeof(address.sun_path)) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socketFd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socketFd < 0) {
        return false;
    }
    // Connecting, not just finding the file, tells a listening compositor from a socket file left
    // behind by one that has ended.
    const bool answers =
        connect(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)) == 0;
    close(socketFd);
    return answers;
}

// Where the Wayland client library looks for the display, as it does: WAYLAND_DISPLAY, or
// wayland-0 when unset, as a path of its own or a name in XDG_RUNTIME_DIR.
std::string DisplayProblem(std::string_view programName) {
    if (!qEnvironmentVariableIsEmpty("WAYLAND_SOCKET")) {
        return {}; // already connected by whoever started the program
    }
    std::string name = qgetenv("WAYLAND_DISPLAY").toStdString();
    if (name.empty()) {
        name = "wayland-0";
    }
    std::string path = name;
    // With XDG_RUNTIME_DIR at /run/user/1000, wayland-0 becomes /run/user/1000/wayland-0; an
    // absolute name does without the variable. front() needs a non-empty name, which the default
    // above ensures.
    if (name.front() != '/') {
        const std::string runtimeFolder = qgetenv("XDG_RUNTIME_DIR").toStdString();
        if (runtimeFolder.empty()) {
            return "no Wayland display " + name + " to be found: XDG_RUNTIME_DIR is not set; " +
                   HowToRunWithoutDisplay(programName);
        }
        path = runtimeFolder + "/" + name;
    }
    if (!SocketAnswers(path)) {
        return "cannot connect to the Wayland display " + name + " (nothing answers at " + path +
               "); " + HowToRunWithoutDisplay(programName);
    }
    return {};
}

} // namespace

bool WaylandDisplayNamed() {
    return !qEnvironmentVariableIsEmpty("WAYLAND_DISPLAY") ||
           !qEnvironmentVariableIsEmpty("WAYLAND_SOCKET");
}

std::string WaylandStartProblem(std::string_view programName, std::string_view plugin) {
    std::string problem = DisplayProblem(programName);
    if (problem.empty() && !QtHasPlatformPlugin(QString::fromUtf8(
                               plugin.data(), static_cast<qsizetype>(plugin.size())))) {
        problem = "Qt's Wayland platform plugin " + std::string(plugin) +
                  " is not installed (on Debian: the package qt6-wayland); install it, or run the "
                  "program on an X display";
    }
    return problem.empty() ? problem : CannotShowLine(programName, problem);
}
