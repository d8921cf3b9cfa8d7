#pragma once

#include "Types.h"

#include <QPointer>
#include <QWidget>
#include <memory>
#include <string>

class FormHost;
class FormWindow;
class WindowWatch;

// Base of the program's forms: a hidden, frameless, fixed-size top-level window with its own
// taskbar entry. The window title is the application title; Caption is kept but never shown.
// The window's own state says whether the form is minimized, whoever minimized it. The form keeps
// its place, size and state (normal, or maximized when shown so), whatever the window manager
// grants.
class TForm : public TObject {
public:
    TForm();
    ~TForm() override;
    TForm(const TForm&) = delete;
    TForm& operator=(const TForm&) = delete;

    // The parent widget for the form's controls.
    QWidget* Surface() const;

    void SetClientSize(int width, int height);
    int ClientWidth() const;
    int ClientHeight() const;

    // Shows wherever no control covers the form.
    void SetColor(TColor color);

    void SetCaption(const std::string& caption);
    std::string Caption() const;

    void SetFont(const TFont& font);

    // Screen position, from the primary monitor's top-left (see DesktopOrigin); the size stays.
    // Setting it before the form is first visible makes the form appear there.
    int Left() const;
    int Top() const;
    void SetLeft(int left);
    void SetTop(int top);

    // Raised when the application shows the form, before it is visible; once per run, never on
    // a restore.
    TNotifyEvent OnShow;

    // Closing the main form ends the application's run.
    void Close();

    // The application's side of the form. It attaches the forms it creates, which then carry its
    // title and report their close and destruction to it.
    void AttachTo(FormHost& host);
    // The application's own show: OnShow once per run, then the window shows, normal and active.
    void RaiseOnShowOnce();
    void ShowNormalAndActive();
    // Shows the form as its taskbar button only, leaving the active window as it is.
    void ShowMinimizedWithoutActivation();
    // Shows the form maximized and active; it stays maximized through minimize and restore.
    void ShowMaximized();
    // Iconifies the window, keeping its place, size and focus field; nothing when minimized.
    void Iconify();
    // Shows the window again where it was and gives the focus back; nothing unless minimized.
    void Deiconify();
    bool Iconic() const;

private:
    friend class FormWindow;

    void WindowStateChanged(Qt::WindowStates previous);
    void NativeWindowShowing();
    void WindowManagerStateChanged(bool iconic);
    void Closed();

    FormWindow* window_;
    FormHost* host_ = nullptr;
    std::unique_ptr<WindowWatch> watch_;
    std::string caption_;
    bool shownByApplication_ = false;
    QPointer<QWidget> focusBeforeIconify_;
};
