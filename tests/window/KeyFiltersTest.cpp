#include "KeyFilters.h"

#include "NamedRow.h"

#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

// Each field's filter, the characters it lets pass and what it puts in place of every other.
struct FilterCase : test::NamedRow {
    void (*filter)(char&);
    std::string passes;
    char replacement;
};

class KeyFiltersTest : public testing::TestWithParam<FilterCase> {};

// Over every byte, Backspace, control characters, the sign, blanks and 8-bit ones included.
TEST_P(KeyFiltersTest, PassTheirSetAndReplaceEveryOtherByte) {
    const FilterCase& row = GetParam();
    for (int code = 0; code < 256; ++code) {
        char key = static_cast<char>(code);
        row.filter(key);
        const bool passes = row.passes.find(static_cast<char>(code)) != std::string::npos;
        EXPECT_EQ(key, passes ? static_cast<char>(code) : row.replacement) << "code " << code;
    }
}

const FilterCase kFilterCases[] = {
    {{"Decimal"}, FilterDecimalKey, "123456789\b", '0'},
    {{"Hex"}, FilterHexKey, "0123456789ABCDEFabcdef\b", ' '},
    {{"Binary"}, FilterBinaryKey, "1\b", '0'},
};

INSTANTIATE_TEST_SUITE_P(Fields, KeyFiltersTest, testing::ValuesIn(kFilterCases), test::RowName());

} // namespace
} // namespace quorvel
