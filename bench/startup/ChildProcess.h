#pragma once

#include <string>
#include <sys/types.h>
#include <utility>
#include <vector>

namespace quorvel::bench {

// Variables set in a child's environment, in order.
using Environment = std::vector<std::pair<std::string, std::string>>;

// A program started on a given X display on Qt's xcb platform, ended with SIGTERM and reaped
// when the object goes. It starts on a plain session: no desktop's name, no session bus, no theme
// or locale from the caller's environment; the given variables then describe the scenario.
class ChildProcess {
public:
    ChildProcess(const std::string& path, const std::string& display,
                 const Environment& environment = {});
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t Pid() const { return pid_; }

    // SIGTERM, then waits for the exit; the exit status, or -1 when it did not end normally.
    int Stop();

private:
    pid_t pid_ = -1;
};

} // namespace quorvel::bench
