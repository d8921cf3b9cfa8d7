#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

// Until there is an event loop to close the window from, SIGTERM, SIGHUP and SIGINT end the
// process at once with status 0: nothing is shown yet, and nothing would be left undone. Called
// first thing in main, so that a log-off during the start ends the program as any later one does.
void EndOnCloseSignals();

// Turns SIGTERM, SIGHUP and SIGINT into a call on the user-interface thread, so that log-off,
// shutdown and Ctrl+C take the program's ordinary close path. The signal handler only writes a
// byte into a pipe; the event loop reads it. Gives the signals back their earlier actions when it
// goes. One instance at a time.
class SignalClose : public QObject {
public:
    explicit SignalClose(std::function<void()> onSignal);
    ~SignalClose() override;
    SignalClose(const SignalClose&) = delete;
    SignalClose& operator=(const SignalClose&) = delete;

private:
    void Drain();

    std::function<void()> onSignal_;
    int readEnd_ = -1;
    int writeEnd_ = -1;
    QSocketNotifier* notifier_ = nullptr;
};
