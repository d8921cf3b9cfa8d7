/*
 * Raises the process's soft limit on open files when it is too low, and words the refusal to start
 * when that does not help. RaisedOpenFileLimit holds the arithmetic without system calls;
 * OpenFileLimitProblem reads the limits, applies the result and judges by the limit then in force.
 */
#include "OpenFileLimit.h"

#include <algorithm>
#include <sys/resource.h>

namespace {

uint64_t FromRlimit(rlim_t limit) {
    return limit == RLIM_INFINITY ? UINT64_MAX : static_cast<uint64_t>(limit);
}

} // namespace

std::optional<uint64_t> RaisedOpenFileLimit(uint64_t soft, uint64_t hard) {
    if (soft >= kOpenFilesNeeded) {
        return std::nullopt;
    }
    // A soft limit of 32 becomes 1024 under a hard limit of 4096, but only 50 under a hard limit
    // of 50, which is still too few.
    return std::max(soft, std::min(hard, kOpenFilesWanted));
}

std::string OpenFileLimitProblem(std::string_view programName) {
    rlimit limit{};
    // Limits that cannot be read count as no problem, so the start goes on.
    if (getrlimit(RLIMIT_NOFILE, &limit) != 0) {
        return {};
    }
    const uint64_t hard = FromRlimit(limit.rlim_max);
    uint64_t soft = FromRlimit(limit.rlim_cur);
    if (const std::optional<uint64_t> raised = RaisedOpenFileLimit(soft, hard)) {
        limit.rlim_cur = static_cast<rlim_t>(*raised);
        if (setrlimit(RLIMIT_NOFILE, &limit) == 0) {
            // Taken over only once the system has accepted it: after a refused raise the old limit
            // is judged.
            soft = *raised;
        }
    }
    if (soft >= kOpenFilesNeeded) {
        return {};
    }
    return std::string(programName) + ": cannot start: it may open only " + std::to_string(soft) +
           " files at once (ulimit -n, hard limit " + std::to_string(hard) + "), and it needs " +
           std::to_string(kOpenFilesNeeded);
}
