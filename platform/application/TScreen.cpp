#include "TScreen.h"

#include "WindowSystem.h"

TScreen* Screen = nullptr;

int TScreen::Width() const {
    return Windowing().PrimaryDisplaySize().width();
}

int TScreen::Height() const {
    return Windowing().PrimaryDisplaySize().height();
}
