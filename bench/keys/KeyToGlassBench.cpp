/*
 * Runs each named program in turn, types keys into its window through the X server and compares
 * how soon the drawing follows. main reads all program descriptions first, then one Session,
 * holding a single X connection, serves every run: it finds the child's window by process id,
 * clicks into the field and types. Since that connection's event queue is shared by all runs, it
 * is drained before the first key and after each one. Each run adds one median to its program, so
 * equal indexes in two programs' medianMs belong to the same round, which the ratios rely on.
 */
#include "ChildProcess.h"
#include "RawExtensions.h"
#include "RunStatistics.h"

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <poll.h>
#include <string>
#include <thread>
#include <utility>
#include <vector>
#include <xcb/xcb.h>

// Key to glass: the time from a key press, typed through XTEST as a keyboard types it, until the
// X server has taken the last of the pixels the program draws for it into its window (the last
// DAMAGE report before 15 ms of quiet). Keys alternate between 1 and BackSpace in a field that
// the harness clicks into first. The programs run in turn, interleaved, a fresh process each run;
// a program named with "/FLOOR" is compared with that floor run by run, in the same round, by the
// medians of the runs: the median and quartiles of those ratios are its result.
// Usage: key_to_glass_bench DISPLAY RUNS KEYS 'NAME[/FLOOR]@X,Y=PATH'...   (X,Y: where to click,
// in the window)

namespace {

using namespace quorvel::bench;
using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

// The gap that ends one key's drawing. It does not enter the result: damage at 4 ms and 9 ms is
// timed as 9 ms, though the wait runs on to about 24 ms.
constexpr auto kQuiet = 15ms;
constexpr auto kKeyLimit = 2s;
constexpr auto kWindowLimit = 10s;
// Keep this even: keys alternate by index, so key 20, the first one timed, is a 1 again and the
// warm-up has deleted all it typed.
constexpr int kWarmUpKeys = 20;
// The highest median ratio to the floor that still meets the goal: 0.95 passes, 0.96 misses.
constexpr double kGoal = 0.95;

struct Program {
    std::string name;
    std::string floorName;
    int clickX = 0;
    int clickY = 0;
    std::string path;
    // One entry per finished run, in round order.
    std::vector<double> medianMs;
};

// Splits at the first '@' and the first '=' after it, so the path may itself contain either sign.
// 'a/b@40,12=/bin/c' gives the names part "a/b", the click point 40,12 and the path "/bin/c".
// Without one of the signs, or without two numbers between them, there is no result.
std::optional<Program> ParseProgram(const std::string& argument) {
    const auto at = argument.find('@');
    const auto equals = argument.find('=', at == std::string::npos ? 0 : at);
    if (at == std::string::npos || equals == std::string::npos) {
        return std::nullopt;
    }
    Program program;
    ProgramNames names = SplitNames(argument.substr(0, at));
    program.name = std::move(names.name);
    program.floorName = std::move(names.floor);
    if (std::sscanf(argument.substr(at + 1, equals - at - 1).c_str(), "%d,%d", &program.clickX,
                    &program.clickY) != 2) {
        return std::nullopt;
    }
    program.path = argument.substr(equals + 1);
    return program;
}

class Session {
public:
    explicit Session(const std::string& display)
        : connection_(xcb_connect(display.c_str(), nullptr)) {
        // xcb_connect reports failure through the connection's error state, not through a null
        // pointer.
        if (xcb_connection_has_error(connection_) != 0) {
            throw std::runtime_error("cannot open " + display);
        }
        screen_ = xcb_setup_roots_iterator(xcb_get_setup(connection_)).data;
        xtest_ = QueryExtension(connection_, "XTEST");
        damage_ = QueryExtension(connection_, "DAMAGE");
        if (xtest_.major == 0 || damage_.major == 0) {
            throw std::runtime_error("the X server lacks XTEST or DAMAGE");
        }
        clientList_ = Atom("_NET_CLIENT_LIST");
        pidAtom_ = Atom("_NET_WM_PID");
        // These are keysyms; the keycodes that XTEST wants depend on the server's keyboard
        // mapping, so they are looked up once here.
        one_ = KeyCode(0x31);
        backSpace_ = KeyCode(0xff08);
    }
    ~Session() { xcb_disconnect(connection_); }

    // The window manager's client of the process, once it has one.
    std::optional<xcb_window_t> WaitForWindow(pid_t pid) {
        // Polls every 20 ms, as the window manager lists a window only some time after the process
        // starts. The window must carry the child's own process id in _NET_WM_PID; one without
        // that property yields an empty list and is passed over.
        const auto deadline = Clock::now() + kWindowLimit;
        while (Clock::now() < deadline) {
            for (xcb_window_t window : Property(screen_->root, clientList_, XCB_ATOM_WINDOW)) {
                const std::vector<uint32_t> owner = Property(window, pidAtom_, XCB_ATOM_CARDINAL);
                if (!owner.empty() && static_cast<pid_t>(owner[0]) == pid) {
                    return window;
                }
            }
            std::this_thread::sleep_for(20ms);
        }
        return std::nullopt;
    }

    // XTEST moves the pointer in root coordinates, so the window's point is translated first:
    // 40,12 in a window at 300,200 becomes 340,212. The motion has to precede the button, which
    // acts wherever the pointer is.
    void Click(xcb_window_t window, int x, int y) {
        xcb_translate_coordinates_reply_t* at = xcb_translate_coordinates_reply(
            connection_,
            xcb_translate_coordinates(connection_, window, screen_->root, int16_t(x), int16_t(y)),
            nullptr);
        if (at == nullptr) {
            return;
        }
        FakeInput(connection_, xtest_, XCB_MOTION_NOTIFY, 0, screen_->root, at->dst_x, at->dst_y);
        FakeInput(connection_, xtest_, XCB_BUTTON_PRESS, 1);
        FakeInput(connection_, xtest_, XCB_BUTTON_RELEASE, 1);
        xcb_flush(connection_);
        std::free(at);
    }

    // The key-to-glass times of the keys, in milliseconds; none when a key drew nothing.
    std::vector<double> TypeKeys(xcb_window_t window, int keys) {
        WatchDamage(connection_, damage_, window);
        // The click and the focus change draw too; without this wait their damage would count for
        // the first key. The window has to stay quiet for 60 ms before typing starts.
        Drain(kQuiet * 4);
        std::vector<double> times;
        for (int key = 0; key < kWarmUpKeys + keys; ++key) {
            const uint8_t code = key % 2 == 0 ? one_ : backSpace_;
            // Taken before the request is sent, so the time includes the way to the server.
            const auto pressed = Clock::now();
            FakeInput(connection_, xtest_, XCB_KEY_PRESS, code);
            xcb_flush(connection_);
            const std::optional<Clock::time_point> drawn = LastDamage(pressed + kKeyLimit);
            // Released only after the drawing has been timed, so whatever the release draws falls
            // into the drain below. It is also sent when nothing was drawn, or the key would stay
            // down in the server.
            FakeInput(connection_, xtest_, XCB_KEY_RELEASE, code);
            xcb_flush(connection_);
            Drain(kQuiet);
            if (!drawn) {
                return {};
            }
            if (key >= kWarmUpKeys) {
                times.push_back(
                    std::chrono::duration<double, std::milli>(*drawn - pressed).count());
            }
        }
        return times;
    }

private:
    xcb_atom_t Atom(const char* name) {
        // The 0 lets the server create a name it does not know yet, so the atom is valid even
        // before any other client has used it.
        xcb_intern_atom_reply_t* reply = xcb_intern_atom_reply(
            connection_, xcb_intern_atom(connection_, 0, uint16_t(std::strlen(name)), name),
            nullptr);
        const xcb_atom_t atom = reply != nullptr ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
        std::free(reply);
        return atom;
    }

    // Reads at most 1024 values, as the length in the request counts 32-bit units. A missing
    // property has format 0 and gives an empty list, as does a failed request.
    std::vector<uint32_t> Property(xcb_window_t window, xcb_atom_t property, xcb_atom_t type) {
        xcb_get_property_reply_t* reply = xcb_get_property_reply(
            connection_, xcb_get_property(connection_, 0, window, property, type, 0, 1024),
            nullptr);
        std::vector<uint32_t> values;
        if (reply != nullptr && reply->format == 32) {
            const auto* data = static_cast<const uint32_t*>(xcb_get_property_value(reply));
            // The length is in bytes here because xcb_get_property_value_length scales it by the
            // format: 16 bytes are 4 values.
            values.assign(data, data + xcb_get_property_value_length(reply) / 4);
        }
        std::free(reply);
        return values;
    }

    // The mapping is a flat table with keysyms_per_keycode entries for each keycode, starting at
    // min_keycode. With 7 entries per key and a minimum of 8, a match at index 15 is in row 2,
    // keycode 10. The column is dropped, and the key is later pressed without a modifier.
    uint8_t KeyCode(xcb_keysym_t keysym) {
        const xcb_setup_t* setup = xcb_get_setup(connection_);
        const int count = setup->max_keycode - setup->min_keycode + 1;
        xcb_get_keyboard_mapping_reply_t* map = xcb_get_keyboard_mapping_reply(
            connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, uint8_t(count)),
            nullptr);
        uint8_t found = 0;
        if (map != nullptr) {
            const xcb_keysym_t* syms = xcb_get_keyboard_mapping_keysyms(map);
            for (int i = 0; i < count * map->keysyms_per_keycode && found == 0; ++i) {
                if (syms[i] == keysym) {
                    found = uint8_t(setup->min_keycode + i / map->keysyms_per_keycode);
                }
            }
        }
        std::free(map);
        if (found == 0) {
            throw std::runtime_error("no key types the keysym " + std::to_string(keysym));
        }
        return found;
    }

    bool IsDamage(const xcb_generic_event_t& event) const {
        // The top bit only marks events sent by another client. DamageNotify is the extension's
        // event 0, so its code equals firstEvent.
        return (event.response_type & 0x7F) == damage_.firstEvent;
    }

    // Waits for events until `until`; true when one came. The events are freed.
    bool WaitForEvent(Clock::time_point until, bool& damage) {
        // Only damage ends the wait with true; other events are taken off the queue and the wait
        // goes on.
        damage = false;
        while (true) {
            // The queue is emptied before poll, since xcb may already have read events into
            // memory, where the socket no longer shows them. Several damage events found together
            // count as one.
            while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
                damage = damage || IsDamage(*event);
                std::free(event);
            }
            if (damage) {
                return true;
            }
            const auto left =
                std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
            if (left.count() <= 0) {
                return false;
            }
            pollfd socket{xcb_get_file_descriptor(connection_), POLLIN, 0};
            // The cast above rounds down, so the added millisecond keeps poll from waking early:
            // 14.9 ms left becomes 14, then 15. A timeout and a poll error both end the wait.
            if (poll(&socket, 1, int(left.count()) + 1) <= 0) {
                return false;
            }
        }
    }

    // The moment of the last damage before kQuiet without any, the first one by the limit.
    std::optional<Clock::time_point> LastDamage(Clock::time_point limit) {
        // The key's limit applies to the first damage only; after that each new damage starts
        // another kQuiet wait.
        bool damage = false;
        if (!WaitForEvent(limit, damage)) {
            return std::nullopt;
        }
        Clock::time_point last = Clock::now();
        while (WaitForEvent(Clock::now() + kQuiet, damage)) {
            last = Clock::now();
        }
        return last;
    }

    // Each damage restarts the quiet period: with 15 ms asked for and a report after 10 ms, it
    // returns after about 25 ms.
    void Drain(std::chrono::milliseconds quiet) {
        bool damage = false;
        while (WaitForEvent(Clock::now() + quiet, damage)) {
        }
    }

    xcb_connection_t* connection_;
    const xcb_screen_t* screen_;
    Extension xtest_;
    Extension damage_;
    xcb_atom_t clientList_;
    xcb_atom_t pidAtom_;
    uint8_t one_;
    uint8_t backSpace_;
};

// The unit follows the number directly, so a caller that wants a space passes it along.
void Print(const char* label, const Spread& spread, const char* unit) {
    std::printf("  %-22s %7.3f%s  (quartiles %.3f .. %.3f)\n", label, spread.median, unit,
                spread.lower, spread.upper);
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 5) {
        std::fprintf(stderr,
                     "usage: key_to_glass_bench DISPLAY RUNS KEYS 'NAME[/FLOOR]@X,Y=PATH'...\n");
        return 2;
    }
    const std::string display = argv[1];
    const int runs = std::atoi(argv[2]);
    const int keys = std::atoi(argv[3]);
    std::vector<Program> programs;
    for (int i = 4; i < argc; ++i) {
        std::optional<Program> program = ParseProgram(argv[i]);
        if (!program) {
            std::fprintf(stderr, "key_to_glass_bench: cannot read '%s'\n", argv[i]);
            return 2;
        }
        programs.push_back(*program);
    }
    try {
        Session session(display);
        for (int run = 0; run < runs; ++run) {
            for (Program& program : programs) {
                ChildProcess child(program.path, display);
                const std::optional<xcb_window_t> window = session.WaitForWindow(child.Pid());
                if (!window) {
                    std::fprintf(stderr, "key_to_glass_bench: %s showed no window\n",
                                 program.name.c_str());
                    return 1;
                }
                // A listed window may still be drawing itself or not yet take input, hence the
                // pause before the click and another one after it.
                std::this_thread::sleep_for(500ms);
                session.Click(*window, program.clickX, program.clickY);
                std::this_thread::sleep_for(200ms);
                const std::vector<double> times = session.TypeKeys(*window, keys);
                if (times.empty()) {
                    std::fprintf(stderr, "key_to_glass_bench: a key drew nothing in %s\n",
                                 program.name.c_str());
                    return 1;
                }
                program.medianMs.push_back(SpreadOf(times).median);
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "key_to_glass_bench: %s\n", error.what());
        return 1;
    }
    std::printf("key to glass over %d runs of %d keys, interleaved\n", runs, keys);
    bool missed = false;
    for (const Program& program : programs) {
        std::printf("%s\n", program.name.c_str());
        Print("median of runs", SpreadOf(program.medianMs), " ms");
        // Done after all runs, so a floor may stand before or after its program on the command
        // line. A floor name that matches no program prints no ratio and leaves the exit status
        // alone.
        for (const Program& floor : programs) {
            if (floor.name == program.floorName) {
                const Spread ratio = SpreadOf(Ratios(program.medianMs, floor.medianMs));
                Print(("over " + floor.name).c_str(), ratio, "x");
                std::printf("  goal %.2fx: %s\n", kGoal, ratio.median <= kGoal ? "met" : "missed");
                missed = missed || ratio.median > kGoal;
            }
        }
    }
    // 3 tells a missed goal from a failed run (1) and bad arguments (2).
    return missed ? 3 : 0;
}
