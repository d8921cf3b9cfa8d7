/*
 * Stages Wayland sessions and checks the line WaylandStartProblem returns for each: empty when
 * nothing stands in the way, else a message that gives the reason. Each case gets a new folder
 * under /tmp as its runtime folder, with real Unix sockets bound in it as the row asks. The
 * environment variables are set to match just before the call. They belong to the whole process,
 * so SetUp saves them and TearDown puts them back.
 */
#include "WaylandStartCheck.h"

#include "NamedRow.h"

#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <gtest/gtest.h>
#include <iterator>
#include <optional>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <vector>

namespace {

// The environment a run of the check sees, and what lies in its runtime folder. "{folder}" in a
// display name stands for that folder.
struct WaylandCase : quorvel::test::NamedRow {
    const char* waylandDisplay; // nullptr: unset
    // When false, XDG_RUNTIME_DIR is unset. A display given as a full path does without it; a bare
    // name does not.
    bool runtimeFolderSet;
    const char* listening;     // a socket in the folder with a compositor behind it
    const char* stale;         // a socket file whose compositor has gone
    // Enough by itself: its row has neither a display name nor a runtime folder and still expects
    // no problem.
    const char* waylandSocket; // a connection handed down; nullptr: unset
    const char* plugin;
    const char* problem; // what the line tells of; empty: no problem
};

class WaylandStartTest : public testing::TestWithParam<WaylandCase> {
protected:
    void SetUp() override {
        // mkdtemp writes the final name over the X's, so this must be a writable array and not a
        // pointer to a literal.
        char name[] = "/tmp/quorvel-wayland-XXXXXX";
        ASSERT_NE(mkdtemp(name), nullptr);
        folder_ = name;
        for (const char* variable : kVariables) {
            const char* value = std::getenv(variable);
            // Copied, because the pointer from getenv may not outlast a later setenv. An empty
            // optional keeps an unset variable apart from one set to an empty string.
            saved_.push_back(value != nullptr ? std::optional<std::string>(value) : std::nullopt);
        }
    }

    void TearDown() override {
        for (int socketFd : sockets_) {
            close(socketFd);
        }
        // saved_ was filled in the order of kVariables, so the same index finds a variable and its
        // old value.
        for (std::size_t i = 0; i < std::size(kVariables); ++i) {
            if (saved_[i]) {
                setenv(kVariables[i], saved_[i]->c_str(), 1);
            } else {
                unsetenv(kVariables[i]);
            }
        }
        // Closing a socket leaves its file behind, so the files go with the folder.
        std::filesystem::remove_all(folder_);
    }

    // A socket bound at the path; listening, or closed at once as a crashed compositor leaves it.
    void Bind(const std::string& path, bool listening) {
        sockaddr_un address = {};
        address.sun_family = AF_UNIX;
        // Strictly less, because the copy below takes the terminating zero as well.
        ASSERT_LT(path.size(), sizeof(address.sun_path));
        std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
        const int socketFd = socket(AF_UNIX, SOCK_STREAM, 0);
        ASSERT_GE(socketFd, 0);
        ASSERT_EQ(bind(socketFd, reinterpret_cast<const sockaddr*>(&address), sizeof(address)), 0);
        if (listening) {
            // The kernel completes connections to a listening socket by itself, so a client can
            // connect although nothing here calls accept.
            ASSERT_EQ(listen(socketFd, 1), 0);
            // Kept open until TearDown; closed any sooner, it would look like a stale one.
            sockets_.push_back(socketFd);
        } else {
            // The file that bind made stays, but a connection to it is now refused.
            close(socketFd);
        }
    }

    // Fills in the first "{folder}" only; a text without one comes back unchanged.
    std::string InFolder(const std::string& text) const {
        std::string result = text;
        if (const auto at = result.find("{folder}"); at != std::string::npos) {
            result.replace(at, std::strlen("{folder}"), folder_);
        }
        return result;
    }

    static constexpr const char* kVariables[] = {"WAYLAND_DISPLAY", "XDG_RUNTIME_DIR",
                                                 "WAYLAND_SOCKET"};
    std::string folder_;
    std::vector<std::optional<std::string>> saved_;
    std::vector<int> sockets_;
};

TEST_P(WaylandStartTest, SaysWhyTheWindowCannotBeShownThere) {
    const WaylandCase& row = GetParam();
    if (row.listening != nullptr) {
        Bind(folder_ + "/" + row.listening, true);
    }
    if (row.stale != nullptr) {
        Bind(folder_ + "/" + row.stale, false);
    }
    auto setOrUnset = [](const char* variable, const char* value) {
        if (value != nullptr) {
            setenv(variable, value, 1);
        } else {
            unsetenv(variable);
        }
    };
    // The temporary string from InFolder lives until the end of this whole statement, and setenv
    // copies the value, so the pointer is good for as long as it is used.
    setOrUnset("WAYLAND_DISPLAY",
               row.waylandDisplay != nullptr ? InFolder(row.waylandDisplay).c_str() : nullptr);
    setOrUnset("XDG_RUNTIME_DIR", row.runtimeFolderSet ? folder_.c_str() : nullptr);
    setOrUnset("WAYLAND_SOCKET", row.waylandSocket);

    const std::string line = WaylandStartProblem("quorvel", row.plugin);
    const std::string problem = InFolder(row.problem);
    if (problem.empty()) {
        EXPECT_EQ(line, "");
    } else {
        // rfind from position 0 can match only at the very start, so this checks the prefix.
        EXPECT_EQ(line.rfind("quorvel: cannot show its window: ", 0), 0u) << line;
        // A row may give just a part of the message, so it is searched for and not compared whole.
        EXPECT_NE(line.find(problem), std::string::npos) << line;
        EXPECT_EQ(line.find('\n'), std::string::npos) << line;
    }
}

// The offscreen plugin comes with Qt itself, so the rows that reach the plugin look need no
// Wayland plugin on the machine.
const WaylandCase kWaylandCases[] = {
    {"CompositorAnswers", "wl-test", true, "wl-test", nullptr, nullptr, "offscreen", ""},
    {"UnsetNameIsWayland0", nullptr, true, "wayland-0", nullptr, nullptr, "offscreen", ""},
    {"NameIsAPathOfItsOwn", "{folder}/own", false, "own", nullptr, nullptr, "offscreen", ""},
    {"ConnectionHandedDown", nullptr, false, nullptr, nullptr, "3", "offscreen", ""},
    {"NothingThere", "wl-none", true, nullptr, nullptr, nullptr, "offscreen",
     "cannot connect to the Wayland display wl-none (nothing answers at {folder}/wl-none); "
     "run it in a graphical session, or on a virtual X server: xvfb-run quorvel"},
    {"CompositorGone", "wl-stale", true, nullptr, "wl-stale", nullptr, "offscreen",
     "cannot connect to the Wayland display wl-stale"},
    {"NoRuntimeFolder", "wl-test", false, "wl-test", nullptr, nullptr, "offscreen",
     "no Wayland display wl-test to be found: XDG_RUNTIME_DIR is not set"},
    {"PluginMissing", "wl-test", true, "wl-test", nullptr, nullptr, "wayland-of-no-kind",
     "Qt's Wayland platform plugin wayland-of-no-kind is not installed (on Debian: the package "
     "qt6-wayland)"},
};

INSTANTIATE_TEST_SUITE_P(Sessions, WaylandStartTest, testing::ValuesIn(kWaylandCases),
                         quorvel::test::RowName());

} // namespace
