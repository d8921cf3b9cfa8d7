/*
 * Passes pairs of C strings to MallocArenasChosenByUser and expects true when either one already
 * settles the arena count.
 */
#include "NamedRow.h"
#include "StartupLevers.h"

#include <gtest/gtest.h>

namespace {

struct ArenaCase : quorvel::test::NamedRow {
    const char* arenaMax;
    const char* tunables;
    bool chosen;
};

class MallocArenasTest : public testing::TestWithParam<ArenaCase> {};

TEST_P(MallocArenasTest, TheUsersCountIsKept) {
    EXPECT_EQ(MallocArenasChosenByUser(GetParam().arenaMax, GetParam().tunables),
              GetParam().chosen);
}

// Null and empty differ for arenaMax: "" counts as chosen, nullptr does not. In tunables only an
// arena_max entry counts, also behind a colon, so "arena_test=2" gives false.
const ArenaCase kArenaCases[] = {
    {"NothingSet", nullptr, nullptr, false},
    {"ArenaMax", "4", nullptr, true},
    {"ArenaMaxEmpty", "", nullptr, true},
    {"TunableAlone", nullptr, "glibc.malloc.arena_max=2", true},
    {"TunableAmongOthers", nullptr, "glibc.malloc.check=3:glibc.malloc.arena_max=8", true},
    {"OtherTunablesOnly", nullptr, "glibc.malloc.arena_test=2:glibc.malloc.trim_threshold=0",
     false},
    {"EmptyTunables", nullptr, "", false},
};

INSTANTIATE_TEST_SUITE_P(Settings, MallocArenasTest, testing::ValuesIn(kArenaCases),
                         quorvel::test::RowName());

} // namespace
