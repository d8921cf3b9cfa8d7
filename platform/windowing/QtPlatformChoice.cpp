#include "QtPlatformChoice.h"

#include <QByteArray>
#include <QtGlobal>

void PreferXcbUnderX11() {
    if (qEnvironmentVariableIsSet("DISPLAY") && !qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    }
}

bool QtWillRunOnX11(std::string_view qpaPlatform, bool waylandDisplayNamed) {
    if (qpaPlatform.empty()) {
        return !waylandDisplayNamed;
    }
    // A list of fallbacks separated by ';' starts with the one Qt tries first; options follow ':'.
    const std::string_view first = qpaPlatform.substr(0, qpaPlatform.find_first_of(";:"));
    return first == "xcb";
}
