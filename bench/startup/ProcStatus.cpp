/*
 * Reads numbers from the "name: value" lines of /proc status files, for a whole process or summed
 * over its threads.
 */
#include "ProcStatus.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace quorvel::bench {
namespace {

int64_t FieldIn(const std::filesystem::path& status, const std::string& field) {
    std::ifstream in(status);
    const std::string prefix = field + ":";
    for (std::string line; std::getline(in, line);) {
        // Matching from the line's start with the colon keeps "voluntary_ctxt_switches" from
        // matching the "nonvoluntary_ctxt_switches" line.
        if (line.compare(0, prefix.size(), prefix) == 0) {
            std::istringstream value(line.substr(prefix.size()));
            int64_t number = -1;
            value >> number;
            return number;
        }
    }
    return -1;
}

} // namespace

int64_t StatusKilobytes(pid_t pid, const std::string& field) {
    return FieldIn(std::filesystem::path("/proc") / std::to_string(pid) / "status", field);
}

int64_t ContextSwitches(pid_t pid) {
    const auto tasks = std::filesystem::path("/proc") / std::to_string(pid) / "task";
    int64_t total = 0;
    std::error_code error;
    // With the error code, a process that is gone gives an empty range and a total of 0 instead of
    // an exception.
    for (const auto& task : std::filesystem::directory_iterator(tasks, error)) {
        const auto status = task.path() / "status";
        for (const char* field : {"voluntary_ctxt_switches", "nonvoluntary_ctxt_switches"}) {
            // A thread may end after it was listed; its -1 must not lower the total.
            const int64_t count = FieldIn(status, field);
            if (count > 0) {
                total += count;
            }
        }
    }
    return total;
}

} // namespace quorvel::bench
