#pragma once

#include <array>
#include <optional>

// The arguments Qt sees: the program path alone. The program reads no arguments, and Qt sees none
// either (-platform, -qwindowgeometry, -style and the like have no effect). QApplication keeps
// references to both members: they must outlive it.
struct QtArguments {
    int argc = 1;
    std::array<char*, 2> argv{};
};

// What the process settles before the QApplication exists, in this order: the close signals and
// broken pipes, the choice of Qt's platform and whether the window can be shown there, the
// start-up levers. A program that cannot show its window learns it here, before Qt would abort or
// crash: the one line is on stderr then, and nothing is returned.
std::optional<QtArguments> StartBeforeQt(int argc, char** argv);
