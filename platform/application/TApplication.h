#pragma once

#include "HintSettings.h"
#include "TForm.h"
#include "Types.h"

#include <QApplication>
#include <array>
#include <exception>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

class CaretBlinkLimit;
class DisplayLoss;
class EmptyTitleNames;
class HintManager;
class SignalClose;
class TScreen;

// The one application object of a run: owns the QApplication, the screen object, the forms, the
// hint manager and the caret blink limit, runs the event loop and is the default error handler.
// Its hint properties (ShowHint, HintPause, ...) are the HintSettings it derives from.
class TApplication : public TObject, public HintSettings {
public:
    // The program reads no arguments, and Qt sees none either (-platform, -qwindowgeometry, -style
    // and the like have no effect): QApplication gets argv[0] alone. Ends the process with one
    // line on stderr and status 1 when there is no display to show the window on.
    TApplication(int argc, char** argv);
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

    // Iconifies the main form, keeping its place, size and focus field; nothing when minimized.
    void Minimize();
    // Shows the main form again where it was and gives the focus back; nothing unless minimized.
    void Restore();

    // Built once, from the executable's file name.
    std::string Title() const { return title_; }

    // The default error handler: EAbort is dropped, anything else shown in the error box.
    void HandleException(std::exception_ptr error);
    void ShowException(const std::exception& error);

private:
    friend class TForm;

    void AddForm(std::unique_ptr<TForm> form);
    void FormDestroyed(TForm* form);
    void FormClosed(TForm* form);
    void CloseOnRequest();
    void Terminate();
    void DestroyForms();

    // QApplication keeps references to both.
    int qtArgc_;
    std::array<char*, 2> qtArgv_;
    std::unique_ptr<QApplication> qt_;
    std::unique_ptr<DisplayLoss> displayLoss_;
    std::unique_ptr<EmptyTitleNames> emptyTitleNames_;
    std::unique_ptr<TScreen> screen_;
    std::unique_ptr<HintManager> hints_;
    std::unique_ptr<CaretBlinkLimit> caretBlink_;
    std::unique_ptr<SignalClose> signalClose_;
    std::string title_;
    std::vector<TForm*> forms_;
    TForm* mainForm_ = nullptr;
    bool minimized_ = false;
    bool terminated_ = false;
};

extern TApplication* Application;
