#pragma once

#include <array>

// What the process settles before the QApplication exists: the close signals, broken pipes, the
// choice of Qt's platform and theme, and whether the window can be shown at all. A program that
// cannot show its window ends here, with one line on stderr and status 1, before Qt would abort or
// crash.
//
// The program reads no arguments, and Qt sees none either (-platform, -qwindowgeometry, -style and
// the like have no effect): Qt's argument count and vector hold the program path alone, and live
// as long as this object, since QApplication keeps references to both.
class PreQtStart {
public:
    PreQtStart(int argc, char** argv);
    PreQtStart(const PreQtStart&) = delete;
    PreQtStart& operator=(const PreQtStart&) = delete;

    int& QtArgc() { return qtArgc_; }
    char** QtArgv() { return qtArgv_.data(); }

private:
    int qtArgc_ = 1;
    std::array<char*, 2> qtArgv_;
};
