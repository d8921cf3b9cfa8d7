/*
 * Ties a control object to its Qt widget. The widget carries a pointer back to its TControl in a
 * dynamic property, from which FromWidget recovers it, and position and size live in the widget
 * alone.
 */
#include "TControl.h"

#include <QVariant>

namespace {

constexpr char kControlProperty[] = "quorvelControl";

} // namespace

TControl::TControl(QWidget* parent, QWidget* widget) : widget_(widget) {
    widget->setParent(parent);
    widget->setProperty(kControlProperty, QVariant::fromValue(static_cast<void*>(this)));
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

TControl* TControl::FromWidget(const QWidget* widget) {
    if (widget == nullptr) {
        return nullptr;
    }
    // A widget without the property yields an invalid QVariant, hence a null pointer.
    return static_cast<TControl*>(widget->property(kControlProperty).value<void*>());
}
