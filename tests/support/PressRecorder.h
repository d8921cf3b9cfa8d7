#pragma once

#include <QEvent>
#include <QObject>
#include <QWidget>

namespace quorvel::test {

// Installed on the application, remembers the first widget a mouse press reached, before any
// propagation to its parents.
class PressRecorder : public QObject {
public:
    const QWidget* firstReceiver = nullptr;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress && firstReceiver == nullptr) {
            firstReceiver = qobject_cast<const QWidget*>(watched);
        }
        return false;
    }
};

} // namespace quorvel::test
