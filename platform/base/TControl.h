#pragma once

#include "Accessibility.h"
#include "Types.h"

#include <QPointer>
#include <QWidget>
#include <string>

// A control on a form, backed by one Qt widget that is a child of the form's surface. The
// later-created sibling lies above the earlier ones, both for painting and for the mouse.
class TControl : public TObject {
public:
    ~TControl() override;
    TControl(const TControl&) = delete;
    TControl& operator=(const TControl&) = delete;

    std::string Name;
    std::string Hint;
    bool ShowHint = false;

    int Left() const;
    int Top() const;
    int Width() const;
    int Height() const;
    virtual void SetBounds(int left, int top, int width, int height);

    QWidget* Widget() const { return widget_; }

    // What a screen reader is told: the control's name and the kind of control it stands for.
    // The role is left to Qt by default.
    virtual std::string AccessibleName() const;
    void SetAccessibleName(const std::string& name);
    TAccessibleRole AccessibleRole() const { return accessibleRole_; }
    void SetAccessibleRole(TAccessibleRole role) { accessibleRole_ = role; }

    // What a click on the control does, also when a screen reader presses it; nothing for a
    // control that takes no clicks.
    virtual void Click() {}

    // The control a widget belongs to, or nullptr for a widget of no control.
    static TControl* FromWidget(const QWidget* widget);

protected:
    // Takes the widget, made by the subclass, and puts it on the parent surface.
    TControl(QWidget* parent, QWidget* widget);

private:
    QPointer<QWidget> widget_;
    TAccessibleRole accessibleRole_ = TAccessibleRole::arDefault;
};
