/*
 * Starts a program with fork and exec and later ends it with SIGTERM and a wait. The child
 * rebuilds its own environment between the two calls, so the caller's stays as it was. Stop resets
 * the pid, which leaves the destructor nothing to signal after an explicit Stop.
 */
#include "ChildProcess.h"

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <fcntl.h>
#include <stdexcept>
#include <sys/wait.h>
#include <unistd.h>

namespace quorvel::bench {
namespace {

// What a desktop session or the caller's shell would tell Qt about the desktop, its theme, the
// session bus and the language.
constexpr const char* kSessionVariables[] = {
    "XDG_CURRENT_DESKTOP",
    "XDG_SESSION_DESKTOP",
    "DESKTOP_SESSION",
    "GNOME_DESKTOP_SESSION_ID",
    "KDE_FULL_SESSION",
    "KDE_SESSION_VERSION",
    "DBUS_SESSION_BUS_ADDRESS",
    "QT_QPA_PLATFORMTHEME",
    "QT_STYLE_OVERRIDE",
    "QT_IM_MODULE",
    "GTK_MODULES",
    "LANGUAGE",
    "LC_ALL",
    "LC_MESSAGES",
    "WAYLAND_DISPLAY",
};

void EnterPlainSession(const Environment& environment) {
    for (const char* name : kSessionVariables) {
        unsetenv(name);
    }
    setenv("LANG", "C.UTF-8", 1);
    // These come last, so a scenario can bring back a name removed above or replace LANG; of
    // duplicates, the last wins.
    for (const auto& [name, value] : environment) {
        setenv(name.c_str(), value.c_str(), 1);
    }
}

} // namespace

ChildProcess::ChildProcess(const std::string& path, const std::string& display,
                           const Environment& environment) {
    pid_ = fork();
    if (pid_ < 0) {
        throw std::runtime_error(std::string("fork failed: ") + std::strerror(errno));
    }
    if (pid_ == 0) {
        setenv("DISPLAY", display.c_str(), 1);
        setenv("QT_QPA_PLATFORM", "xcb", 1);
        EnterPlainSession(environment);
        const int null = open("/dev/null", O_WRONLY);
        if (null >= 0) {
            dup2(null, STDOUT_FILENO);
            close(null);
        }
        execl(path.c_str(), path.c_str(), static_cast<char*>(nullptr));
        // Reached only when execl fails. _exit skips the exit handlers and stdio buffers copied
        // from the parent, and Stop then returns 127.
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    Stop();
}

int ChildProcess::Stop() {
    if (pid_ <= 0) {
        return -1;
    }
    kill(pid_, SIGTERM);
    int status = 0;
    // A signal handler can interrupt the wait; trying again keeps the child from staying a zombie.
    while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
    }
    pid_ = -1;
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

} // namespace quorvel::bench
