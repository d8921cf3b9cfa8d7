#pragma once

#include "FormHost.h"
#include "HintSettings.h"
#include "PreQtStart.h"
#include "TForm.h"
#include "Types.h"

#include <QApplication>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class CaretBlinkLimit;
class HintManager;
class ScreenChange;
class TScreen;
class WindowSystem;

// The one application object of a run: owns the QApplication, the window system, the screen
// object and its watch on the monitors, the forms, the hint manager, the caret blink limit and the
// close on a signal; runs the event loop and is the default error handler. Its hint properties
// (ShowHint, HintPause, ...) are the HintSettings it derives from.
class TApplication : public TObject, public HintSettings, private FormHost {
public:
    // Starts Qt with the arguments the start before Qt gave (see StartBeforeQt), which must
    // outlive the application.
    explicit TApplication(QtArguments& qtArguments);
    ~TApplication() override;
    TApplication(const TApplication&) = delete;
    TApplication& operator=(const TApplication&) = delete;

    // A hook point before the forms are created; nothing is installed on it.
    void Initialize();

    // Creates a form owned by the application; the first one created is the main form.
    template <class Form> void CreateForm(Form*& reference) {
        static_assert(std::is_base_of_v<TForm, Form>, "forms derive from TForm");
        auto form = std::make_unique<Form>();
        reference = form.get();
        AddForm(std::move(form));
    }

    TForm* MainForm() const { return mainForm_; }

    // Shows the main form, runs the event loop until the main form is closed, then hides and
    // destroys the forms. Always 0, however the run ended.
    int Run();

    // Takes down what the application owns, Qt last. Where the window system asks for it (Wayland),
    // the process ends here, with status 0, before Qt's own teardown.
    void End();

    // Iconifies the main form, keeping its place, size and focus field; nothing when minimized.
    void Minimize();
    // Shows the main form again where it was and gives the focus back; nothing unless minimized.
    void Restore();

    // Built once, from the executable's file name.
    std::string Title() const override { return title_; }

    // The default error handler: EAbort is dropped, anything else shown in the error box.
    void HandleException(std::exception_ptr error);
    void ShowException(const std::exception& error);

private:
    // The constructor's steps, in their order.
    void MakeWindowSystemAndScreen();
    void SetUpQtForTheProgram();
    void SetGlobals();
    void MakeHandlers();

    void AddForm(std::unique_ptr<TForm> form);
    void FormDestroyed(TForm& form) override;
    void FormClosed(TForm& form) override;
    void CloseOnRequest();
    void Terminate();
    void DestroyForms();
    void TearDownBelowQt();

    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<WindowSystem> windowSystem_;
    std::unique_ptr<TScreen> screen_;
    std::unique_ptr<ScreenChange> screenChange_;
    std::unique_ptr<HintManager> hints_;
    std::unique_ptr<CaretBlinkLimit> caretBlink_;
    std::unique_ptr<QObject> signalClose_;
    std::string title_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    bool terminated_ = false;
};

extern TApplication* Application;
