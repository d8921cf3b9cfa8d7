#include "TControl.h"

#include "AnsiText.h"

#include <QVariant>

namespace {

constexpr char kControlProperty[] = "quorvelControl";

} // namespace

TControl::TControl(QWidget* parent, QWidget* widget) : widget_(widget) {
    // Qt describes a widget to screen readers as soon as it has a parent, and keeps that
    // description: the widget must be known as a control by then.
    InstallAccessibleDescriptions();
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
    widget->setParent(parent);
}

TControl::~TControl() {
    // The surface may already have taken the widget down with it.
    delete widget_.data();
}

int TControl::Left() const {
    return widget_->x();
}
int TControl::Top() const {
    return widget_->y();
}
int TControl::Width() const {
    return widget_->width();
}
int TControl::Height() const {
    return widget_->height();
}

void TControl::SetBounds(int left, int top, int width, int height) {
    widget_->setGeometry(left, top, width, height);
}

std::string TControl::AccessibleName() const {
    return ToAnsiText(widget_->accessibleName());
}

void TControl::SetAccessibleName(const std::string& name) {
    widget_->setAccessibleName(FromAnsiText(name));
}

TControl* TControl::FromWidget(const QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    return static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}
