/*
 * Tries SessionBusLeftToDbusLaunch and MachineIdInFile against real files in a temporary folder
 * that each test makes for itself. The first answers true only when no address is given and the
 * runtime folder holds nothing named "bus"; the second yields the id only when the file consists
 * of exactly one.
 */
#include "SessionBusLookup.h"

#include "NamedRow.h"
#include "StartupLevers.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <string>
#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;

// A runtime folder of the test's own, removed afterwards.
class RuntimeFolder {
public:
    RuntimeFolder() {
        // mkdtemp replaces the XXXXXX in place, so it needs a writable buffer; path_ then takes a
        // copy of the finished name.
        std::string pattern = (fs::temp_directory_path() / "bus-lookup-XXXXXX").string();
        path_ = mkdtemp(pattern.data());
    }
    ~RuntimeFolder() { fs::remove_all(path_); }
    const std::string& Path() const { return path_; }

private:
    std::string path_;
};

void MakeSocket(const std::string& path) {
    // bind creates the socket's file, and the file stays after close, so the lookup meets a socket
    // nobody listens on.
    const int listener = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // copy writes no terminator; the zeroed struct and the byte held back supply it.
    path.copy(address.sun_path, sizeof address.sun_path - 1);
    ASSERT_EQ(bind(listener, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    close(listener);
}

TEST(SessionBusLookupTest, AnAddressIsTheUsers) {
    const RuntimeFolder runtime;
    EXPECT_FALSE(
        SessionBusLeftToDbusLaunch("unix:path=/run/user/1000/bus", runtime.Path().c_str()));
    EXPECT_FALSE(SessionBusLeftToDbusLaunch("", nullptr)) << "set, even empty";
}

TEST(SessionBusLookupTest, AnythingAtTheRuntimeBusIsLeftToLibdbus) {
    const RuntimeFolder runtime;
    EXPECT_TRUE(SessionBusLeftToDbusLaunch(nullptr, runtime.Path().c_str())) << "empty folder";
    MakeSocket(runtime.Path() + "/bus");
    EXPECT_FALSE(SessionBusLeftToDbusLaunch(nullptr, runtime.Path().c_str())) << "a socket";
    // Each kind of entry needs the name "bus" to be free, so the previous one goes first.
    fs::remove(runtime.Path() + "/bus");
    // Opening the stream creates the file, and the temporary closes it at the end of the
    // statement.
    std::ofstream(runtime.Path() + "/bus") << "";
    EXPECT_FALSE(SessionBusLeftToDbusLaunch(nullptr, runtime.Path().c_str())) << "a plain file";
    fs::remove(runtime.Path() + "/bus");
    // The target does not exist, so a check that follows links would find nothing here; the link
    // itself has to count.
    fs::create_symlink(runtime.Path() + "/nowhere", runtime.Path() + "/bus");
    EXPECT_FALSE(SessionBusLeftToDbusLaunch(nullptr, runtime.Path().c_str())) << "a dead link";
}

TEST(SessionBusLookupTest, NoRuntimeFolderLeavesItToDbusLaunch) {
    EXPECT_TRUE(SessionBusLeftToDbusLaunch(nullptr, nullptr));
    EXPECT_TRUE(SessionBusLeftToDbusLaunch(nullptr, ""));
    EXPECT_TRUE(SessionBusLeftToDbusLaunch(nullptr, "/nonexistent/runtime"));
}

struct MachineIdCase : quorvel::test::NamedRow {
    const char* content;
    const char* id;
};

class MachineIdTest : public testing::TestWithParam<MachineIdCase> {};

TEST_P(MachineIdTest, ReadsOnlyAWholeId) {
    const RuntimeFolder folder;
    const std::string path = folder.Path() + "/machine-id";
    std::ofstream(path, std::ios::binary) << GetParam().content;
    EXPECT_EQ(MachineIdInFile(path.c_str()), GetParam().id);
}

// A whole id is 32 hex digits in either case, returned as written without its line end. 31 or 33
// digits, a "g" among 32 characters, or anything after the line end gives an empty result.
const MachineIdCase kMachineIdCases[] = {
    {"WithLineEnd", "3d1219c7c4c5404aaa1f6d2a48adfda4\n", "3d1219c7c4c5404aaa1f6d2a48adfda4"},
    {"WithoutLineEnd", "3D1219C7C4C5404AAA1F6D2A48ADFDA4", "3D1219C7C4C5404AAA1F6D2A48ADFDA4"},
    {"Empty", "", ""},
    {"OneShort", "3d1219c7c4c5404aaa1f6d2a48adfda\n", ""},
    {"OneLong", "3d1219c7c4c5404aaa1f6d2a48adfda45\n", ""},
    {"NotHex", "3d1219c7c4c5404aaa1f6d2a48adfdag\n", ""},
    {"SecondLine", "3d1219c7c4c5404aaa1f6d2a48adfda4\nx", ""},
    {"Uninitialized", "uninitialized\n", ""},
};

INSTANTIATE_TEST_SUITE_P(Files, MachineIdTest, testing::ValuesIn(kMachineIdCases),
                         quorvel::test::RowName());

TEST(SessionBusLookupTest, AMissingMachineIdFileReadsEmpty) {
    EXPECT_EQ(MachineIdInFile("/nonexistent/machine-id"), "");
}

} // namespace
