#pragma once

#include <string>

// Takes what is written to the standard error stream while it lives, instead of letting it out:
// for a library that writes its own text there (libxcb writes the X server's reason for refusing
// a connection). Meant for a few lines; what does not fit a pipe's buffer blocks the writer.
class StderrCapture {
public:
    StderrCapture();
    ~StderrCapture();
    StderrCapture(const StderrCapture&) = delete;
    StderrCapture& operator=(const StderrCapture&) = delete;

    // Puts the stream back and returns what was written meanwhile; later calls return nothing.
    std::string Take();

private:
    int saved_ = -1;
    int readEnd_ = -1;
};
