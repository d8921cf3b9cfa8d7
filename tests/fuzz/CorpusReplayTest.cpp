#include "DifferentialChecks.h"
#include "NamedRow.h"

#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <iterator>
#include <string>
#include <string_view>

namespace quorvel::fuzz {
namespace {

// Named by the fuzz target's corpus folder.
struct FuzzTarget : quorvel::test::NamedRow {
    std::string (*check)(std::string_view);
};

class CorpusReplay : public testing::TestWithParam<FuzzTarget> {};

// The fuzz targets' own checks over their seed corpus, so that the differential logic runs in
// every build, not only under the fuzzer.
TEST_P(CorpusReplay, CoreAgreesWithTheReferenceOnEverySeed) {
    const std::filesystem::path folder =
        std::filesystem::path(QUORVEL_FUZZ_CORPUS) / GetParam().name;
    int seeds = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::ifstream file(entry.path(), std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(file)),
                                std::istreambuf_iterator<char>());
        EXPECT_EQ(GetParam().check(bytes), "") << entry.path().filename();
        ++seeds;
    }
    EXPECT_GT(seeds, 0) << "no seeds in " << folder;
}

const FuzzTarget kTargets[] = {
    {"parse_decimal", CheckParseDecimal},
    {"hex_text_to_value", CheckHexTextToValue},
    {"binary_text_to_value", CheckBinaryTextToValue},
    {"round_trips", CheckRoundTrips},
};

INSTANTIATE_TEST_SUITE_P(Targets, CorpusReplay, testing::ValuesIn(kTargets),
                         quorvel::test::RowName());

} // namespace
} // namespace quorvel::fuzz
