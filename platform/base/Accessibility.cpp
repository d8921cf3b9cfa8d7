#include "Accessibility.h"

#include "AnsiText.h"
#include "TControl.h"

#include <QAccessibleWidget>
#include <QLabel>
#include <QPointer>
#include <QTimer>

namespace {

QAccessible::Role ToQtRole(TAccessibleRole role) {
    switch (role) {
    case TAccessibleRole::arLabel:
        return QAccessible::StaticText;
    case TAccessibleRole::arPushButton:
        return QAccessible::PushButton;
    case TAccessibleRole::arGraphic:
        return QAccessible::Graphic;
    case TAccessibleRole::arDefault:
        break;
    }
    return QAccessible::Client;
}

// A windowless control as the control describes itself: its name, its role, the field a label
// captions, and for a push button a press action that clicks it.
class ControlAccessible final : public QAccessibleWidget {
public:
    explicit ControlAccessible(QWidget* widget) : QAccessibleWidget(widget) {}

    QAccessible::Role role() const override {
        const TControl* control = Control();
        return control != nullptr ? ToQtRole(control->AccessibleRole()) : QAccessibleWidget::role();
    }

    QString text(QAccessible::Text kind) const override {
        const TControl* control = Control();
        if (kind != QAccessible::Name || control == nullptr) {
            return QAccessibleWidget::text(kind);
        }
        return FromAnsiText(control->AccessibleName());
    }

    QList<QPair<QAccessibleInterface*, QAccessible::Relation>>
    relations(QAccessible::Relation match) const override {
        auto related = QAccessibleWidget::relations(match);
        const auto* label = qobject_cast<const QLabel*>(widget());
        if ((match & QAccessible::Labelled) && label != nullptr && label->buddy() != nullptr) {
            // Qt's word for it: the buddy is labelled by this label.
            related.append(
                {QAccessible::queryAccessibleInterface(label->buddy()), QAccessible::Labelled});
        }
        return related;
    }

    QStringList actionNames() const override {
        QStringList names = QAccessibleWidget::actionNames();
        if (IsPushButton()) {
            names.prepend(pressAction());
        }
        return names;
    }

    void doAction(const QString& action) override {
        if (action != pressAction() || !IsPushButton()) {
            QAccessibleWidget::doAction(action);
            return;
        }
        // The reader waits for the answer to its request: click after answering, as Qt's own
        // buttons do, so that a click that ends the program still lets the answer out.
        QPointer<QWidget> target = widget();
        QTimer::singleShot(0, target, [target] {
            if (TControl* control = TControl::FromWidget(target)) {
                control->Click();
            }
        });
    }

private:
    TControl* Control() const { return TControl::FromWidget(widget()); }

    bool IsPushButton() const {
        const TControl* control = Control();
        return control != nullptr && control->AccessibleRole() == TAccessibleRole::arPushButton;
    }
};

// A form's window, named by its title, which is the application title. Qt 6.11 names a
// window by the title its platform window reports, which is empty until the window is shown and
// costs a round trip to the X server on every read.
class FormWindowAccessible final : public QAccessibleWidget {
public:
    explicit FormWindowAccessible(QWidget* widget)
        : QAccessibleWidget(widget, QAccessible::Window) {}

    QString text(QAccessible::Text kind) const override {
        if (kind == QAccessible::Name && widget()->accessibleName().isEmpty()) {
            return widget()->windowTitle();
        }
        return QAccessibleWidget::text(kind);
    }
};

QAccessibleInterface* Describe(const QString& className, QObject* object) {
    if (object == nullptr || !object->isWidgetType()) {
        return nullptr;
    }
    auto* widget = static_cast<QWidget*>(object);
    // Only the widget's own class: a class Qt describes better (a line edit) keeps Qt's.
    if (className != QLatin1String(widget->metaObject()->className())) {
        return nullptr;
    }
    const bool plain = className == QLatin1String("QWidget");
    if (TControl::FromWidget(widget) != nullptr &&
        (plain || className == QLatin1String("QLabel"))) {
        return new ControlAccessible(widget);
    }
    // A form's window is of the kind its window system makes: a dialog on Windows.
    const Qt::WindowType kind = widget->windowType();
    if (plain && (kind == Qt::Window || kind == Qt::Dialog)) {
        return new FormWindowAccessible(widget);
    }
    return nullptr;
}

} // namespace

void InstallAccessibleDescriptions() {
    // The last factory installed is asked first, ahead of Qt's own for its widgets.
    QAccessible::installFactory(Describe);
}
