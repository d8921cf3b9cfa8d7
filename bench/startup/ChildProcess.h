#pragma once

#include <string>
#include <sys/types.h>

namespace quorvel::bench {

// A program started on a given X display on Qt's xcb platform, ended with SIGTERM and reaped
// when the object goes.
class ChildProcess {
public:
    ChildProcess(const std::string& path, const std::string& display);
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
