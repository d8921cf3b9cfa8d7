#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Room for the files the program keeps open: its X connections, the event loop's wake-up
// descriptors, the session bus, fonts and catalogues while they are read. With less, Qt aborts
// or waits forever on an X reply whose descriptor it could not take.

// The program keeps about 20 open at most; this leaves room for what the desktop's libraries add.
constexpr uint64_t kOpenFilesNeeded = 64;
// What a soft limit below it is raised to, as far as the hard limit allows.
constexpr uint64_t kOpenFilesWanted = 1024;

// The soft limit to ask for, given the soft and hard limits now (UINT64_MAX for no limit); none
// when the soft limit is enough already.
std::optional<uint64_t> RaisedOpenFileLimit(uint64_t soft, uint64_t hard);

// Raises the soft limit of open files where it is below what the program needs and the hard limit
// allows; why the program cannot run when it stays below, as one line for the user, or empty.
std::string OpenFileLimitProblem(std::string_view programName);
