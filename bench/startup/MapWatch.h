#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <sys/types.h>

// Xlib's types stay out of the callers.
struct _XDisplay;

namespace quorvel::bench {

// Watches an X display for the top-level windows that programs map. Open it before the program
// starts, so that no map can slip by.
class MapWatch {
public:
    explicit MapWatch(const std::string& display);
    ~MapWatch();
    MapWatch(const MapWatch&) = delete;
    MapWatch& operator=(const MapWatch&) = delete;

    // The first window of the process mapped from now on (its _NET_WM_PID is pid), and the
    // moment the server told of it; nothing when none maps within the time.
    struct Mapped {
        unsigned long window;
        std::chrono::steady_clock::time_point at;
    };
    std::optional<Mapped> WaitForMap(pid_t pid, std::chrono::milliseconds limit);

    // Asks the window manager to iconify the window and waits until it has; false when it did
    // not within the time (no window manager runs, for instance).
    bool Iconify(unsigned long window, std::chrono::milliseconds limit);

private:
    pid_t WindowPid(unsigned long window);

    _XDisplay* display_;
};

} // namespace quorvel::bench
