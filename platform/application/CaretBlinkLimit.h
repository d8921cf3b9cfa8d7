#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>

// Stops the caret's blink after a spell without input, so that an idle program never wakes up;
// the caret then stays shown. Any key press, mouse press or move over one of the program's
// windows, input method event or focus change brings the blink back for another spell. Qt's
// line edits follow the application's cursor flash time at once: a flash time of 0 leaves them
// without a blink timer.
class CaretBlinkLimit : public QObject {
public:
    static constexpr std::chrono::milliseconds kDefaultIdleLimit{10'000};

    explicit CaretBlinkLimit(std::chrono::milliseconds idleLimit = kDefaultIdleLimit);
    ~CaretBlinkLimit() override;
    CaretBlinkLimit(const CaretBlinkLimit&) = delete;
    CaretBlinkLimit& operator=(const CaretBlinkLimit&) = delete;

    // Whether the spell runs: the one timer this object may hold is armed.
    bool Counting() const { return idle_.isActive(); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void Wake();
    void Rest();
    void ApplicationStateChanged(Qt::ApplicationState state);

    int userFlashTime_;
    bool active_ = false;
    QTimer idle_;
};
