#include "ChildProcess.h"
#include "MapWatch.h"
#include "ProcStatus.h"

#include <algorithm>
#include <cctype>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

// Start-up time and memory of programs on an X server: the time from starting a program to the
// server's map of its window, then VmRSS and RssAnon once it is shown. The programs run in turn,
// interleaved, so that background load spreads evenly over them; the first one is the floor the
// others are compared to. Each program starts on a plain session; a scenario adds variables to
// its environment before the path (a desktop's name, a session bus, a language).
// Usage: startup_bench DISPLAY RUNS 'NAME=[VAR=VALUE ...] PATH'...

namespace {

using namespace quorvel::bench;
using namespace std::chrono_literals;

constexpr auto kMapLimit = 10s;
constexpr auto kSettle = 300ms;
constexpr double kStartupGoal = 1.1;
constexpr double kPrivateMemoryGoal = 1.2;

struct Program {
    std::string name;
    std::string path;
    Environment environment;
    std::vector<double> mapMs;
    std::vector<double> rssMb;
    std::vector<double> anonMb;
};

double Median(std::vector<double> values) {
    if (values.empty()) {
        return 0;
    }
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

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

// "NAME=[VAR=VALUE ...] PATH": assignments first, the rest is the path (which may hold spaces).
std::optional<Program> ParseProgram(const std::string& argument) {
    const auto equals = argument.find('=');
    if (equals == std::string::npos || equals == 0) {
        return std::nullopt;
    }
    Program program;
    program.name = argument.substr(0, equals);
    std::string rest = argument.substr(equals + 1);
    while (auto assignment = LeadingAssignment(rest)) {
        rest.erase(0, assignment->first.size() + assignment->second.size() + 2);
        program.environment.push_back(std::move(*assignment));
    }
    if (rest.empty()) {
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

// The verdict for a ratio against its goal; the floor itself has none.
const char* Verdict(double ratio, double goal, bool& missed) {
    if (ratio <= goal) {
        return "ok";
    }
    missed = true;
    return "MISSES";
}

} // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s DISPLAY RUNS 'NAME=[VAR=VALUE ...] PATH'...\n", argv[0]);
        return 2;
    }
    const std::string display = argv[1];
    const int runs = std::max(1, std::atoi(argv[2]));
    std::vector<Program> programs;
    for (int i = 3; i < argc; ++i) {
        auto program = ParseProgram(argv[i]);
        if (!program) {
            std::fprintf(stderr, "not NAME=[VAR=VALUE ...] PATH: %s\n", argv[i]);
            return 2;
        }
        programs.push_back(std::move(*program));
    }

    try {
        for (int run = 0; run < runs; ++run) {
            for (Program& program : programs) {
                if (!RunOnce(display, program)) {
                    return 1;
                }
            }
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "startup_bench: %s\n", error.what());
        return 1;
    }

    const Program& floor = programs.front();
    const double floorMap = Median(floor.mapMs);
    const double floorRss = Median(floor.rssMb);
    const double floorAnon = Median(floor.anonMb);
    std::printf("\nmedians of %d runs each, interleaved\n", runs);
    std::printf("%-16s %10s %10s %12s %10s %10s %12s\n", "program", "map ms", "x floor", "VmRSS MB",
                "x floor", "RssAnon MB", "x floor");
    bool missed = false;
    for (const Program& program : programs) {
        const double map = Median(program.mapMs);
        const double rss = Median(program.rssMb);
        const double anon = Median(program.anonMb);
        std::printf("%-16s %10.1f %10.2f %12.1f %10.2f %10.1f %12.2f", program.name.c_str(), map,
                    map / floorMap, rss, rss / floorRss, anon, anon / floorAnon);
        if (&program != &floor) {
            std::printf("  start-up %s (goal %.1fx), private memory %s (goal %.1fx)",
                        Verdict(map / floorMap, kStartupGoal, missed), kStartupGoal,
                        Verdict(anon / floorAnon, kPrivateMemoryGoal, missed), kPrivateMemoryGoal);
        }
        std::printf("\n");
    }
    return missed ? 1 : 0;
}
