/*
 * Gathers the machine id and the login name that identify a user's recorded session bus. Each
 * lookup answers with an empty string on failure, so callers need no other error path.
 */
#include "SessionBusLookup.h"

#include <algorithm>
#include <cctype>
#include <fstream>
#include <pwd.h>
#include <unistd.h>

namespace {

constexpr std::size_t kMachineIdLength = 32;

} // namespace

std::string MachineIdInFile(const char* path) {
    std::ifstream file(path, std::ios::binary);
    // Two bytes more than an id, so that longer content shows: 32 digits and a line feed read as
    // 33 bytes and are cut to 32, while a further byte makes 34 and is refused.
    std::string text(kMachineIdLength + 2, '\0');
    file.read(text.data(), std::streamsize(text.size()));
    text.resize(std::size_t(file.gcount()));
    if (text.size() > kMachineIdLength && text.substr(kMachineIdLength) == "\n") {
        text.resize(kMachineIdLength);
    }
    const bool hex = std::all_of(text.begin(), text.end(),
                                 [](unsigned char c) { return std::isxdigit(c) != 0; });
    // The length test also refuses a missing or empty file, for which all_of is true.
    return text.size() == kMachineIdLength && hex ? text : std::string();
}

std::string LocalMachineId() {
    for (const char* path : {"/var/lib/dbus/machine-id", "/etc/machine-id"}) {
        if (std::string id = MachineIdInFile(path); !id.empty()) {
            return id;
        }
    }
    return {};
}

std::string LoginName() {
    // The record belongs to the C library and a later lookup may overwrite it, so the name is
    // returned as a copy.
    const passwd* user = getpwuid(getuid());
    return user != nullptr && user->pw_name != nullptr ? user->pw_name : "";
}
