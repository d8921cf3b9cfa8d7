#include "OpenFileLimit.h"

#include "NamedRow.h"

#include <cstdint>
#include <gtest/gtest.h>
#include <optional>

namespace {

struct LimitCase : quorvel::test::NamedRow {
    uint64_t soft;
    uint64_t hard;
    std::optional<uint64_t> asked;
};

class OpenFileLimitTest : public testing::TestWithParam<LimitCase> {};

TEST_P(OpenFileLimitTest, RaisesALowSoftLimitAsFarAsTheHardOneAllows) {
    EXPECT_EQ(RaisedOpenFileLimit(GetParam().soft, GetParam().hard), GetParam().asked);
}

constexpr uint64_t kNoLimit = UINT64_MAX;

const LimitCase kLimitCases[] = {
    // Enough already: left as the user set it.
    {"Usual", 1024, 524288, std::nullopt},
    {"JustEnough", kOpenFilesNeeded, kOpenFilesNeeded, std::nullopt},
    {"Unlimited", kNoLimit, kNoLimit, std::nullopt},
    // Too low: raised to what the program wants, or to the hard limit below that.
    {"LowSoftHighHard", 8, 524288, kOpenFilesWanted},
    {"LowSoftNoHard", 9, kNoLimit, kOpenFilesWanted},
    {"LowSoftHardBetween", 11, 100, 100},
    {"OneBelow", kOpenFilesNeeded - 1, kOpenFilesNeeded, kOpenFilesNeeded},
    // The hard limit too low as well: as far as it goes, which the start then refuses.
    {"HardTooLow", 8, 20, 20},
    {"HardAtSoft", 9, 9, 9},
};

INSTANTIATE_TEST_SUITE_P(Limits, OpenFileLimitTest, testing::ValuesIn(kLimitCases),
                         quorvel::test::RowName());

} // namespace
