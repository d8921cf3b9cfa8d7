#include "ChildProcess.h"
#include "MapWatch.h"
#include "XEventWait.h"

#include <X11/Xlib.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

// Tooltip timing of the program as a person meets it, on an X server with a window manager.
// Scenario, per run: the pointer rests on bare ground of the window (the title strip left of the
// hot spots), then is moved onto the minimize hot spot. The server's map of the program's tip
// window gives the delay of a first tip, its unmap the time the tip stays shown. The pointer goes
// back to bare ground and onto the minimize hot spot again, and once that tip shows it moves on to
// the close hot spot: the map of the close hot spot's tip gives the delay of a following tip.
// Pointer moves are XWarpPointer requests, timed once the server has processed them; maps and
// unmaps are timed when the server's notification arrives.
// Usage: hint_timing_bench DISPLAY RUNS PROGRAM

namespace {

using namespace quorvel::bench;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kMapLimit = 10s;
constexpr auto kTipLimit = 5s;
constexpr auto kRestOnBareGround = 700ms;
constexpr auto kSettleAfterStart = 1500ms;
constexpr auto kFollowAfter = 300ms;

// Window points, from the layout: bare title strip, and the two hot spots outside the columns
// they share.
constexpr int kBareX = 150, kBareY = 8;
constexpr int kMinimizeX = 214, kMinimizeY = 8;
constexpr int kCloseX = 225, kCloseY = 8;

int IgnoreXError(Display*, XErrorEvent*) {
    return 0;
}

double Milliseconds(Clock::duration duration) {
    return std::chrono::duration<double, std::milli>(duration).count();
}

// Override-redirect windows mapped and unmapped on the root: tips (and menus) are such windows.
class TipWatch {
public:
    explicit TipWatch(const std::string& display) : display_(XOpenDisplay(display.c_str())) {
        if (display_ == nullptr) {
            throw std::runtime_error("cannot open the X display " + display);
        }
        XSetErrorHandler(IgnoreXError);
        XSelectInput(display_, DefaultRootWindow(display_), SubstructureNotifyMask);
        XSync(display_, False);
    }
    ~TipWatch() { XCloseDisplay(display_); }
    TipWatch(const TipWatch&) = delete;
    TipWatch& operator=(const TipWatch&) = delete;

    struct Seen {
        Window window;
        Clock::time_point at;
    };

    // Moves the pointer to a point of the window; the moment the server has done it.
    Clock::time_point MovePointer(Window window, int x, int y) {
        XWarpPointer(display_, None, window, 0, 0, 0, 0, x, y);
        XSync(display_, False);
        return Clock::now();
    }

    std::optional<Seen> WaitForTipMap() {
        return WaitFor([this](const XEvent& event) {
            return event.type == MapNotify && IsOverrideRedirect(event.xmap.window)
                       ? std::optional<Window>(event.xmap.window)
                       : std::nullopt;
        });
    }

    std::optional<Seen> WaitForUnmap(Window window) {
        return WaitFor([window](const XEvent& event) {
            return event.type == UnmapNotify && event.xunmap.window == window
                       ? std::optional<Window>(window)
                       : std::nullopt;
        });
    }

    // Forgets what happened so far.
    void Drain() {
        XSync(display_, False);
        XEvent event;
        while (XPending(display_) > 0) {
            XNextEvent(display_, &event);
        }
    }

private:
    bool IsOverrideRedirect(Window window) {
        XWindowAttributes attributes;
        return XGetWindowAttributes(display_, window, &attributes) != 0 &&
               attributes.override_redirect;
    }

    template <class Match> std::optional<Seen> WaitFor(Match match) {
        const auto deadline = Clock::now() + kTipLimit;
        XEvent event;
        while (quorvel::xevents::NextEvent(display_, deadline, event)) {
            const auto at = Clock::now();
            if (const auto window = match(event)) {
                return Seen{*window, at};
            }
        }
        return std::nullopt;
    }

    Display* display_;
};

struct Timings {
    std::vector<double> firstDelay;
    std::vector<double> shown;
    std::vector<double> followDelay;
};

void Fail(const char* what) {
    throw std::runtime_error(what);
}

void RunOnce(TipWatch& tips, Window window, Timings& timings) {
    tips.MovePointer(window, kBareX, kBareY);
    std::this_thread::sleep_for(kRestOnBareGround);
    tips.Drain();
    const auto entered = tips.MovePointer(window, kMinimizeX, kMinimizeY);
    const auto shown = tips.WaitForTipMap();
    if (!shown) {
        Fail("no tip showed on the minimize hot spot");
    }
    const auto hidden = tips.WaitForUnmap(shown->window);
    if (!hidden) {
        Fail("the minimize hot spot's tip did not hide");
    }
    timings.firstDelay.push_back(Milliseconds(shown->at - entered));
    timings.shown.push_back(Milliseconds(hidden->at - shown->at));

    tips.MovePointer(window, kBareX, kBareY);
    std::this_thread::sleep_for(kRestOnBareGround);
    tips.Drain();
    tips.MovePointer(window, kMinimizeX, kMinimizeY);
    const auto again = tips.WaitForTipMap();
    if (!again) {
        Fail("no tip showed on the minimize hot spot a second time");
    }
    std::this_thread::sleep_for(kFollowAfter);
    tips.Drain();
    const auto moved = tips.MovePointer(window, kCloseX, kCloseY);
    const auto follow = tips.WaitForTipMap();
    if (!follow) {
        Fail("no tip showed on the close hot spot");
    }
    timings.followDelay.push_back(Milliseconds(follow->at - moved));
}

double Percentile(std::vector<double> values, double share) {
    std::sort(values.begin(), values.end());
    const auto index = static_cast<std::size_t>(share * static_cast<double>(values.size() - 1));
    return values[index];
}

void Report(const char* name, double goal, const std::vector<double>& values) {
    std::printf("%-32s %6.0f %8.1f %8.1f %8.1f %8.1f %8.1f\n", name, goal, Percentile(values, 0.0),
                Percentile(values, 0.1), Percentile(values, 0.5), Percentile(values, 0.9),
                Percentile(values, 1.0));
}

} // namespace

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fprintf(stderr, "usage: %s DISPLAY RUNS PROGRAM\n", argv[0]);
        return 2;
    }
    const std::string display = argv[1];
    const int runs = std::atoi(argv[2]);
    if (runs < 1) {
        std::fprintf(stderr, "hint_timing_bench: RUNS must be at least 1\n");
        return 2;
    }
    try {
        MapWatch watch(display);
        TipWatch tips(display);
        ChildProcess child(argv[3], display);
        const auto mapped = watch.WaitForMap(child.Pid(), kMapLimit);
        if (!mapped) {
            std::fprintf(stderr, "hint_timing_bench: no window mapped within 10 s\n");
            return 1;
        }
        std::this_thread::sleep_for(kSettleAfterStart);
        Timings timings;
        std::printf("%4s %12s %12s %12s\n", "run", "first", "shown", "following");
        for (int run = 0; run < runs; ++run) {
            RunOnce(tips, mapped->window, timings);
            std::printf("%4d %12.1f %12.1f %12.1f\n", run + 1, timings.firstDelay.back(),
                        timings.shown.back(), timings.followDelay.back());
        }
        std::printf("\ntooltip timings over %d runs, ms\n", runs);
        std::printf("%-32s %6s %8s %8s %8s %8s %8s\n", "", "goal", "min", "p10", "median", "p90",
                    "max");
        Report("first tip shows after", 500, timings.firstDelay);
        Report("tip shown for", 2500, timings.shown);
        Report("following tip shows after", 50, timings.followDelay);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "hint_timing_bench: %s\n", error.what());
        return 1;
    }
    return 0;
}
