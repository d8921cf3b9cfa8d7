#include "ChildProcess.h"
#include "MapWatch.h"
#include "ProcStatus.h"
#include "RunStatistics.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Start-up time and memory of programs on an X server: the time from starting a program to the
// server's map of its window, then VmRSS and RssAnon (its private memory) once it is shown. The
// programs run in turn, interleaved, so that background load spreads evenly over them. A program
// named with "/FLOOR" is compared with that floor run by run, in the same round: the median and
// quartiles of those ratios are its result. Each program starts on a plain session; a scenario
// adds variables to its environment before the path (a desktop's name, a session bus, a
// language). The release note says which system and Qt the programs ran on; the start-up goal
// is 0.9x the floor unless another is given.
// Usage: startup_bench [--release NOTE] [--startup-goal RATIO] DISPLAY RUNS
//                      'NAME[/FLOOR]=[VAR=VALUE ...] PATH'...

namespace {

using namespace quorvel::bench;
using namespace std::chrono_literals;

constexpr auto kMapLimit = 10s;
constexpr auto kSettle = 300ms;
constexpr double kDefaultStartupGoal = 0.9;
constexpr double kPrivateMemoryGoal = 1.0;

struct Program {
    std::string name;
    std::string floorName; // empty for a floor
    std::string path;
    Environment environment;
    std::vector<double> mapMs;
    std::vector<double> rssMb;
    std::vector<double> anonMb;
};

// A leading "VAR=VALUE " of a program's description, if it starts with one.
std::optional<std::pair<std::string, std::string>> LeadingAssignment(const std::string& text) {
    std::size_t name = 0;
    while (name < text.size() &&
           (std::isalnum(static_cast<unsigned char>(text[name])) || text[name] == '_')) {
        ++name;
    }
    const std::size_t space = text.find(' ', name);
    if (name == 0 || name >= text.size() || text[name] != '=' || space == std::string::npos) {
        return std::nullopt;
    }
    return std::pair{text.substr(0, name), text.substr(name + 1, space - name - 1)};
}

// "NAME[/FLOOR]=[VAR=VALUE ...] PATH": assignments first, the rest is the path (which may hold
// spaces).
std::optional<Program> ParseProgram(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    Program program;
    ProgramNames names = SplitNames(argument.substr(0, equals));
    program.name = std::move(names.name);
    program.floorName = std::move(names.floor);
    std::string rest = argument.substr(equals + 1);
    while (auto assignment = LeadingAssignment(rest)) {
        rest.erase(0, assignment->first.size() + assignment->second.size() + 2);
        program.environment.push_back(std::move(*assignment));
    }
    if (rest.empty() || program.name.empty()) {
        return std::nullopt;
    }
    program.path = rest;
    return program;
}

bool RunOnce(const std::string& display, Program& program) {
    MapWatch watch(display);
    const auto start = std::chrono::steady_clock::now();
    ChildProcess child(program.path, display, program.environment);
    const auto mapped = watch.WaitForMap(child.Pid(), kMapLimit);
    if (!mapped) {
        std::fprintf(stderr, "%s: no window mapped within %lld s\n", program.name.c_str(),
                     static_cast<long long>(kMapLimit.count()));
        return false;
    }
    std::this_thread::sleep_for(kSettle);
    program.mapMs.push_back(std::chrono::duration<double, std::milli>(mapped->at - start).count());
    program.rssMb.push_back(StatusKilobytes(child.Pid(), "VmRSS") / 1024.0);
    program.anonMb.push_back(StatusKilobytes(child.Pid(), "RssAnon") / 1024.0);
    return true;
}

const Program* FloorOf(const Program& program, const std::vector<Program>& programs) {
    for (const Program& floor : programs) {
        if (floor.floorName.empty() && floor.name == program.floorName) {
            return &floor;
        }
    }
    return nullptr;
}

// The ratio's median against its goal, with the quartiles beside it.
void PrintRatio(const Spread& ratio, double goal, bool& missed) {
    const bool met = ratio.median <= goal;
    missed = missed || !met;
    std::printf("  %5.2f [%4.2f %4.2f] %-6s", ratio.median, ratio.lower, ratio.upper,
                met ? "ok" : "MISSES");
}

// Whether every program met both goals.
bool PrintReport(const std::vector<Program>& programs, int runs, const std::string& release,
                 double startupGoal) {
    if (!release.empty()) {
        std::printf("\nrelease: %s\n", release.c_str());
    }
    std::printf("%d runs each, interleaved; against its floor run by run in the same round: the\n"
                "median ratio [first and third quartile]; goals %.1fx map time, %.1fx RssAnon\n",
                runs, startupGoal, kPrivateMemoryGoal);
    std::printf("%-14s %-10s %8s %26s %10s %26s %9s\n", "program", "floor", "map ms", "map x floor",
                "RssAnon MB", "RssAnon x floor", "VmRSS MB");
    bool missed = false;
    for (const Program& program : programs) {
        std::printf("%-14s %-10s %8.1f", program.name.c_str(),
                    program.floorName.empty() ? "-" : program.floorName.c_str(),
                    SpreadOf(program.mapMs).median);
        const Program* floor = FloorOf(program, programs);
        if (floor == nullptr) {
            std::printf(" %26s %10.2f %26s %9.1f\n", "", SpreadOf(program.anonMb).median, "",
                        SpreadOf(program.rssMb).median);
            continue;
        }
        PrintRatio(SpreadOf(Ratios(program.mapMs, floor->mapMs)), startupGoal, missed);
        std::printf(" %10.2f", SpreadOf(program.anonMb).median);
        PrintRatio(SpreadOf(Ratios(program.anonMb, floor->anonMb)), kPrivateMemoryGoal, missed);
        std::printf(" %9.1f\n", SpreadOf(program.rssMb).median);
    }
    std::printf("%s\n", missed ? "goals missed" : "goals met");
    return !missed;
}

} // namespace

int main(int argc, char** argv) {
    std::string release;
    double startupGoal = kDefaultStartupGoal;
    int first = 1;
    while (argc - first > 1 && std::strncmp(argv[first], "--", 2) == 0) {
        if (std::strcmp(argv[first], "--release") == 0) {
            release = argv[first + 1];
        } else if (std::strcmp(argv[first], "--startup-goal") == 0) {
            startupGoal = std::atof(argv[first + 1]);
        } else {
            break;
        }
        first += 2;
    }
    if (argc - first < 3 || startupGoal <= 0) {
        std::fprintf(stderr,
                     "usage: %s [--release NOTE] [--startup-goal RATIO] DISPLAY RUNS "
                     "'NAME[/FLOOR]=[VAR=VALUE ...] PATH'...\n",
                     argv[0]);
        return 2;
    }
    const std::string display = argv[first];
    const int runs = std::max(1, std::atoi(argv[first + 1]));
    std::vector<Program> programs;
    for (int i = first + 2; i < argc; ++i) {
        auto program = ParseProgram(argv[i]);
        if (!program) {
            std::fprintf(stderr, "not NAME[/FLOOR]=[VAR=VALUE ...] PATH: %s\n", argv[i]);
            return 2;
        }
        programs.push_back(std::move(*program));
    }
    for (const Program& program : programs) {
        if (!program.floorName.empty() && FloorOf(program, programs) == nullptr) {
            std::fprintf(stderr, "%s: no floor named %s\n", program.name.c_str(),
                         program.floorName.c_str());
            return 2;
        }
    }

    try {
        // A first round that counts for nothing: it fills the file cache and lets dbus-launch
        // start the bus that it records on the display.
        for (int run = -1; run < runs; ++run) {
            for (Program& program : programs) {
                if (!RunOnce(display, program)) {
                    return 1;
                }
                if (run < 0) {
                    program.mapMs.clear();
                    program.rssMb.clear();
                    program.anonMb.clear();
                }
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }
    return PrintReport(programs, runs, release, startupGoal) ? 0 : 1;
}
