#include "ApplicationTitle.h"

namespace {

// ASCII only, so that the result does not depend on the locale.
char ToLowerAscii(char c) {
    return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c;
}

} // namespace

std::string TitleFromExecutableName(std::string_view fileName) {
    std::string title(fileName.substr(0, fileName.find('.')));
    for (std::size_t i = 1; i < title.size(); ++i) {
        title[i] = ToLowerAscii(title[i]);
    }
    return title;
}
