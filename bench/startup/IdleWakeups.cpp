#include "ChildProcess.h"
#include "MapWatch.h"
#include "ProcStatus.h"

#include <chrono>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

// Wake-ups of a program left alone on an X server with a window manager, as context switches of
// all its threads over 10 s: right after start (the caret blinks), idle after 11 s without input,
// and minimized.
// Usage: idle_wakeups DISPLAY PATH

namespace {

using namespace quorvel::bench;
using namespace std::chrono_literals;

constexpr auto kWindow = 10s;
constexpr auto kIdleAfter = 11s;
constexpr auto kSettleAfterIconify = 1s;

int64_t WakeUpsOver(pid_t pid, std::chrono::steady_clock::time_point from) {
    std::this_thread::sleep_until(from);
    const int64_t before = ContextSwitches(pid);
    std::this_thread::sleep_until(from + kWindow);
    return ContextSwitches(pid) - before;
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s DISPLAY PATH\n", argv[0]);
        return 2;
    }
    const std::string display = argv[1];
    try {
        MapWatch watch(display);
        ChildProcess child(argv[2], display);
        const auto mapped = watch.WaitForMap(child.Pid(), 10s);
        if (!mapped) {
            std::fprintf(stderr, "idle_wakeups: no window mapped within 10 s\n");
            return 1;
        }
        const int64_t afterStart = WakeUpsOver(child.Pid(), mapped->at);
        const int64_t idle = WakeUpsOver(child.Pid(), mapped->at + kIdleAfter);
        if (!watch.Iconify(mapped->window, 5s)) {
            std::fprintf(stderr, "idle_wakeups: the window manager did not iconify the window\n");
            return 1;
        }
        const int64_t minimized =
            WakeUpsOver(child.Pid(), std::chrono::steady_clock::now() + kSettleAfterIconify);
        std::printf("\nwake-ups per 10 s\n");
        std::printf("%-34s %6lld\n", "first 10 s after the map",
                    static_cast<long long>(afterStart));
        std::printf("%-34s %6lld\n", "idle, from 11 s without input", static_cast<long long>(idle));
        std::printf("%-34s %6lld\n", "minimized", static_cast<long long>(minimized));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "idle_wakeups: %s\n", error.what());
        return 1;
    }
    return 0;
}
