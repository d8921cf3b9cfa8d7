/*
 * Turns close signals first into an immediate exit and later, while a SignalClose lives, into a
 * callback run by the event loop. The handler gets no object, only the global signalWriteEnd, so
 * the constructor fills that before it installs the handler, and the destructor takes the handler
 * away before it clears it and closes the pipe. Drain empties the pipe, then makes the call.
 */
#include "SignalClose.h"

#include <QSocketNotifier>
#include <array>
#include <cerrno>
#include <csignal>
#include <cstddef>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kCloseSignals = {SIGTERM, SIGHUP, SIGINT};

volatile std::sig_atomic_t signalWriteEnd = -1;

// What the signals did before the instance took them over.
std::array<struct sigaction, kCloseSignals.size()> earlierActions{};

extern "C" void WriteSignalByte(int) {
    // write may change errno, and the interrupted code may be about to read its own.
    const int savedErrno = errno;
    const char byte = 1;
    // A full pipe already holds a pending request; losing this byte loses nothing.
    [[maybe_unused]] const ssize_t written = write(signalWriteEnd, &byte, 1);
    errno = savedErrno;
}

extern "C" void EndAtOnce(int) {
    // _exit, unlike exit, may be called from a signal handler; it runs no exit handlers or static
    // destructors.
    _exit(0);
}

void SetSignalAction(void (*action)(int), decltype(earlierActions)* earlier = nullptr) {
    struct sigaction request = {};
    request.sa_handler = action;
    sigemptyset(&request.sa_mask);
    request.sa_flags = SA_RESTART;
    for (std::size_t i = 0; i < kCloseSignals.size(); ++i) {
        sigaction(kCloseSignals[i], &request, earlier != nullptr ? &(*earlier)[i] : nullptr);
    }
}

} // namespace

void EndOnCloseSignals() {
    SetSignalAction(EndAtOnce);
}

SignalClose::SignalClose(std::function<void()> onSignal) : onSignal_(std::move(onSignal)) {
    std::array<int, 2> ends{};
    // Non-blocking at both ends: a full pipe cannot hold up the handler, and Drain's loop stops at
    // an empty one.
    if (pipe2(ends.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        return; // without a pipe the signals keep their earlier action
    }
    readEnd_ = ends[0];
    writeEnd_ = ends[1];
    signalWriteEnd = writeEnd_;
    notifier_ = new QSocketNotifier(readEnd_, QSocketNotifier::Read, this);
    connect(notifier_, &QSocketNotifier::activated, this, [this] { Drain(); });
    SetSignalAction(WriteSignalByte, &earlierActions);
}

SignalClose::~SignalClose() {
    if (readEnd_ < 0) {
        return;
    }
    for (std::size_t i = 0; i < kCloseSignals.size(); ++i) {
        sigaction(kCloseSignals[i], &earlierActions[i], nullptr);
    }
    signalWriteEnd = -1;
    delete notifier_;
    close(readEnd_);
    close(writeEnd_);
}

void SignalClose::Drain() {
    std::array<char, 64> bytes{};
    // Signals that piled up, say three bytes, are read together and give one call.
    while (read(readEnd_, bytes.data(), bytes.size()) > 0) {
    }
    if (onSignal_) {
        onSignal_();
    }
}
