#include "PreQtStart.h"
#include "TApplication.h"
#include "Unit1.h"

// The start in its order: the checks before Qt, Qt, the form, the run, the end.
int main(int argc, char** argv) {
    std::optional<QtArguments> qtArguments = StartBeforeQt(argc, argv);
    if (!qtArguments) {
        return 1;
    }
    TApplication application(*qtArguments);
    Application->Initialize();
    Application->CreateForm(Form1);
    const int status = Application->Run();
    Application->End();
    return status;
}
