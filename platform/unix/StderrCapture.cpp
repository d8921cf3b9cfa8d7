#include "StderrCapture.h"

#include <fcntl.h>
#include <unistd.h>

StderrCapture::StderrCapture() {
    // A closed stream stays closed: the pipe would take its number.
    int ends[2];
    if (fcntl(STDERR_FILENO, F_GETFD) < 0 || pipe2(ends, O_CLOEXEC) != 0) {
        return;
    }
    saved_ = fcntl(STDERR_FILENO, F_DUPFD_CLOEXEC, 0);
    if (saved_ < 0 || dup2(ends[1], STDERR_FILENO) < 0) {
        close(ends[0]);
        close(ends[1]);
        if (saved_ >= 0) {
            close(saved_);
            saved_ = -1;
        }
        return;
    }
    close(ends[1]);
    readEnd_ = ends[0];
}

StderrCapture::~StderrCapture() {
    Take();
}

std::string StderrCapture::Take() {
    if (readEnd_ < 0) {
        return {};
    }
    // Putting the stream back closes the pipe's last write end, so the read below ends.
    dup2(saved_, STDERR_FILENO);
    close(saved_);
    std::string text;
    char buffer[512];
    ssize_t count;
    while ((count = read(readEnd_, buffer, sizeof buffer)) > 0) {
        text.append(buffer, static_cast<std::size_t>(count));
    }
    close(readEnd_);
    saved_ = -1;
    readEnd_ = -1;
    return text;
}
