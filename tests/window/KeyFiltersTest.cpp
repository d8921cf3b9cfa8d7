#include "KeyFilters.h"

#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

char Filtered(void (*filter)(char&), char key) {
    filter(key);
    return key;
}

struct TypedCase {
    char typed;
    char decimal;
    char hex;
    char binary;
};

TEST(KeyFilters, ReplaceWhatAFieldHasNoUseFor) {
    const TypedCase cases[] = {
        {'0', '0', '0', '0'},    {'1', '1', '1', '1'},    {'2', '2', '2', '0'},
        {'9', '9', '9', '0'},    {'A', '0', 'A', '0'},    {'f', '0', 'f', '0'},
        {'G', '0', ' ', '0'},    {'x', '0', ' ', '0'},    {'-', '0', ' ', '0'},
        {'+', '0', ' ', '0'},    {'$', '0', ' ', '0'},    {' ', '0', ' ', '0'},
        {'\r', '0', ' ', '0'},   {'\x1B', '0', ' ', '0'}, {'\b', '\b', '\b', '\b'},
        {'\xE9', '0', ' ', '0'}, {'\x16', '0', ' ', '0'}, {'\0', '0', ' ', '0'},
    };
    for (const auto& c : cases) {
        const int code = static_cast<unsigned char>(c.typed);
        EXPECT_EQ(Filtered(FilterDecimalKey, c.typed), c.decimal) << code;
        EXPECT_EQ(Filtered(FilterHexKey, c.typed), c.hex) << code;
        EXPECT_EQ(Filtered(FilterBinaryKey, c.typed), c.binary) << code;
    }
}

TEST(KeyFilters, PassExactlyTheirSetsOverEveryByte) {
    const std::string decimalPass = "123456789\b";
    const std::string hexPass = "0123456789ABCDEFabcdef\b";
    const std::string binaryPass = "1\b";
    for (int code = 0; code < 256; ++code) {
        const char key = static_cast<char>(code);
        const auto expect = [&](void (*filter)(char&), const std::string& pass, char replacement) {
            const bool passes = pass.find(key) != std::string::npos;
            EXPECT_EQ(Filtered(filter, key), passes ? key : replacement) << code;
        };
        expect(FilterDecimalKey, decimalPass, '0');
        expect(FilterHexKey, hexPass, ' ');
        expect(FilterBinaryKey, binaryPass, '0');
    }
}

} // namespace
} // namespace quorvel
