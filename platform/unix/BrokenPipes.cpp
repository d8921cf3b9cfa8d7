/*
 * Sets SIGPIPE to be ignored in the whole process.
 */
#include "BrokenPipes.h"

#include <csignal>

void IgnoreBrokenPipes() {
    struct sigaction ignore = {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, nullptr);
}
