#include "FontconfigAhead.h"

#include <cstdlib>
#include <fontconfig/fontconfig.h>
#include <future>

namespace {

// Waited for at the latest when the program ends, should Qt end it before the first font.
std::future<FcBool> reading;

} // namespace

void BeginFontconfigAhead() {
    const char* theme = std::getenv("QT_QPA_PLATFORMTHEME");
    if (theme != nullptr && *theme != '\0') {
        return;
    }
    reading = std::async(std::launch::async, [] { return FcInit(); });
}

void FinishFontconfigAhead() {
    if (reading.valid()) {
        reading.wait();
    }
}
