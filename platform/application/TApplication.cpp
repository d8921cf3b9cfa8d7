#include "TApplication.h"

#include "Accessibility.h"
#include "ApplicationTitle.h"
#include "BackendChoice.h"
#include "BackendTable.h"
#include "CaretBlinkLimit.h"
#include "Dispatch.h"
#include "ErrorBox.h"
#include "Exception.h"
#include "Hints.h"
#include "QtTranslations.h"
#include "RuntimeFolderNotice.h"
#include "ScreenChange.h"
#include "StartupLevers.h"
#include "TIcon.h"
#include "TScreen.h"

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QTimer>
#include <algorithm>
#include <cstdio>
#include <cstdlib>

TApplication* Application = nullptr;

namespace {

constexpr char kIconResource[] = ":/MAINICON.ico";

// The program's icon where its resources hold one; a damaged one is reported like any other error.
void SetApplicationIcon() {
    // A program without this resource simply keeps Qt's default icon.
    QFile resource(kIconResource);
    if (!resource.open(QIODevice::ReadOnly)) {
        return;
    }
    Dispatch([&resource] {
        TIcon icon;
        icon.LoadFromIconFile(resource.readAll());
        QApplication::setWindowIcon(icon.ToQIcon());
    });
}

} // namespace

TApplication::TApplication(QtArguments& qtArguments) {
    // Before the QApplication, which prints the notice while it chooses its platform.
    LeaveOutRuntimeFolderNotice();
    qt_ = std::make_unique<QApplication>(qtArguments.argc, qtArguments.argv.data());
    // Right after Qt: the window system follows the platform Qt started on, and the screen's
    // watch connects to the monitors Qt found.
    MakeWindowSystemAndScreen();
    // Before the program's first font, which the hints and the forms make.
    FinishStartupLevers();
    // Once the window system and the screen exist, neither of which asks it while being made:
    // from here on the layer asks the chosen window system.
    UseWindowSystem(windowSystem_.get());
    // Before any window exists, so that every window is made with them.
    SetUpQtForTheProgram();
    // Once what they point to exists: the forms and the handlers read them, and the title, from
    // here on.
    SetGlobals();
    // Last: the hints read the application's settings, and a close signal closes its main form.
    MakeHandlers();
}

void TApplication::MakeWindowSystemAndScreen() {
    windowSystem_ = WindowSystemForQtPlatform(CompiledInTable().windowing);
    screen_ = std::make_unique<TScreen>();
    screenChange_ = std::make_unique<ScreenChange>();
}

void TApplication::SetUpQtForTheProgram() {
    // Lets launchers and the window manager match the window to org.quorvel.Quorvel.desktop.
    QGuiApplication::setDesktopFileName("org.quorvel.Quorvel");
    InstallAccessibleDescriptions();
    InstallQtTranslationsForUser();
}

void TApplication::SetGlobals() {
    Application = this;
    Screen = screen_.get();
    title_ = TitleFromExecutableName(
        QFileInfo(QCoreApplication::applicationFilePath()).fileName().toStdString());
}

void TApplication::MakeHandlers() {
    // Only the main form's close ends the run, not the last window that happens to close.
    QApplication::setQuitOnLastWindowClosed(false);
    SetExceptionHandler([this](std::exception_ptr error) { HandleException(error); });
    hints_ =
        std::make_unique<HintManager>([this] { return static_cast<const HintSettings&>(*this); });
    caretBlink_ = std::make_unique<CaretBlinkLimit>();
    signalClose_ = CompiledInTable().system.closeOnSignals([this] { CloseOnRequest(); });
}

TApplication::~TApplication() {
    TearDownBelowQt();
    qt_.reset();
}

void TApplication::End() {
    const bool endBeforeQt = windowSystem_ != nullptr && windowSystem_->EndsBeforeQtTearsDown();
    TearDownBelowQt();
    if (endBeforeQt) {
        std::fflush(nullptr);
        std::_Exit(0);
    }
    qt_.reset();
}

// Each step may run again, once End has run: the destructor follows it.
void TApplication::TearDownBelowQt() {
    DestroyForms();
    signalClose_.reset();
    caretBlink_.reset();
    hints_.reset();
    SetExceptionHandler(nullptr);
    Screen = nullptr;
    screenChange_.reset();
    screen_.reset();
    UseWindowSystem(nullptr);
    windowSystem_.reset();
    Application = nullptr;
}

void TApplication::Initialize() {}

void TApplication::AddForm(std::unique_ptr<TForm> form) {
    TForm* owned = form.release();
    owned->AttachTo(*this);
    forms_.push_back(owned);
    // The first form added becomes the main one; once that is destroyed, the next one added takes
    // its place.
    if (mainForm_ == nullptr) {
        mainForm_ = owned;
    }
}

// Called while the form is being destroyed: it is only compared by address here, never deleted.
void TApplication::FormDestroyed(TForm& form) {
    forms_.erase(std::remove(forms_.begin(), forms_.end(), &form), forms_.end());
    if (mainForm_ == &form) {
        mainForm_ = nullptr;
    }
}

void TApplication::FormClosed(TForm& form) {
    if (&form == mainForm_) {
        Terminate();
    }
}

void TApplication::CloseOnRequest() {
    if (mainForm_ != nullptr) {
        mainForm_->Close();
    } else {
        Terminate();
    }
}

void TApplication::Terminate() {
    // QCoreApplication::exit does nothing before the event loop runs, so the flag is what lets Run
    // see a close that came during OnShow.
    terminated_ = true;
    QCoreApplication::exit(0);
}

int TApplication::Run() {
    if (mainForm_ != nullptr && !terminated_) {
        mainForm_->RaiseOnShowOnce();
    }
    // OnShow may have closed the form already.
    if (mainForm_ != nullptr && !terminated_) {
        switch (Windowing().StartShowRequest()) {
        case ShowRequest::MinimizedWithoutActivation:
            mainForm_->ShowMinimizedWithoutActivation();
            break;
        case ShowRequest::Maximized:
            mainForm_->ShowMaximized();
            break;
        case ShowRequest::Normal:
            mainForm_->ShowNormalAndActive();
            break;
        }
    }
    // The taskbar takes the icon a moment after the window is seen.
    QTimer::singleShot(0, SetApplicationIcon);
    if (!terminated_) {
        QApplication::exec();
    }
    for (TForm* form : forms_) {
        form->Surface()->hide();
    }
    hints_->Cancel();
    DestroyForms();
    terminated_ = false;
    return 0;
}

void TApplication::DestroyForms() {
    // Each form takes itself off the list as it goes.
    while (!forms_.empty()) {
        // The newest form goes first: A, B and C are deleted as C, B, A.
        delete forms_.back();
    }
}

void TApplication::Minimize() {
    if (mainForm_ != nullptr) {
        mainForm_->Iconify();
    }
}

void TApplication::Restore() {
    if (mainForm_ != nullptr) {
        mainForm_->Deiconify();
    }
}

// Rethrowing lets the catch clauses sort the error by type; EAbort ends silently, without a box.
// The pointer must hold an exception.
void TApplication::HandleException(std::exception_ptr error) {
    try {
        std::rethrow_exception(error);
    } catch (const quorvel::EAbort&) {
    } catch (const std::exception& e) {
        ShowException(e);
    } catch (...) {
        ShowErrorBox(title_, "Unknown error.");
    }
}

void TApplication::ShowException(const std::exception& error) {
    // The message may hold a null byte (a pasted one); what() would end it there.
    const auto* ours = dynamic_cast<const quorvel::Exception*>(&error);
    ShowErrorBox(title_, WithFullStop(ours != nullptr ? ours->Message() : error.what()));
}
