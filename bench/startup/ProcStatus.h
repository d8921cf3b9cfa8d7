#pragma once

#include <cstdint>
#include <string>
#include <sys/types.h>

namespace quorvel::bench {

// A field of /proc/PID/status in kB ("VmRSS", "RssAnon"); -1 when missing.
int64_t StatusKilobytes(pid_t pid, const std::string& field);

// How often the process has left the CPU so far, summed over all its threads: every wake-up
// ends in one voluntary or involuntary context switch.
int64_t ContextSwitches(pid_t pid);

} // namespace quorvel::bench
