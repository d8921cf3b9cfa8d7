/*
 * Checks the binary and hex forms of a 32-bit integer in both directions. The writers show the
 * value's bit pattern without leading zeros, and the readers rebuild the value from the low 32
 * bits of the text. The readers treat a stray character differently: in hex it makes the whole
 * result 0, in binary it counts as a zero digit that keeps its place. Tables fix these rules, and
 * sweeps compare the writers with std::to_chars before reading their texts back.
 */
#include "RadixText.h"

#include "NamedRow.h"

#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

// One row checks both writers on the same value.
struct ToTextCase {
    int32_t value;
    std::string binary;
    std::string hex;
};

TEST(ToText, WritesShortestDigits) {
    const ToTextCase cases[] = {
        {0, "0", "0"},
        {1, "1", "1"},
        {2, "10", "2"},
        {5, "101", "5"},
        {10, "1010", "A"},
        {15, "1111", "F"},
        {16, "10000", "10"},
        {31, "11111", "1F"},
        {255, "11111111", "FF"},
        {256, "100000000", "100"},
        {65535, std::string(16, '1'), "FFFF"},
        {999999, "11110100001000111111", "F423F"},
        {2147483647, std::string(31, '1'), "7FFFFFFF"},
        // Negative values show their 32-bit two's-complement pattern.
        {-1, std::string(32, '1'), "FFFFFFFF"},
        {INT32_MIN, "1" + std::string(31, '0'), "80000000"},
        {-16, std::string(28, '1') + "0000", "FFFFFFF0"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ToBinaryText(c.value), c.binary) << c.value;
        EXPECT_EQ(ToHexText(c.value), c.hex) << c.value;
    }
}

// Shared by the hex and binary tables, each of which has its own suite.
struct ReadCase : quorvel::test::NamedRow {
    std::string text;
    int32_t expected;
};

class HexTextToValueReads : public testing::TestWithParam<ReadCase> {};

TEST_P(HexTextToValueReads, Table) {
    EXPECT_EQ(HexTextToValue(GetParam().text), GetParam().expected);
}

// Digits above the eighth fall off the top: "123456789" keeps 23456789, which is 591751049. They
// must still be valid, since "z12345678" gives 0 although its last eight characters are all
// digits. Signs, blanks and a 0x prefix are strays like any other.
const ReadCase kHexCases[] = {
    {"Zero", "0", 0},
    {"UpperF", "F", 15},
    {"LowerF", "f", 15},
    {"Ten", "10", 16},
    {"UpperOneF", "1F", 31},
    {"LowerOneF", "1f", 31},
    {"UpperFF", "FF", 255},
    {"LowerFF", "ff", 255},
    {"MixedFF", "fF", 255},
    {"MaximumPositive", "7FFFFFFF", 2147483647},
    {"Minimum", "80000000", INT32_MIN},
    {"AllOnes", "FFFFFFFF", -1},
    {"NinthDigitWeighsNothing", "100000000", 0},
    {"NineDigitsKeepLastEight", "123456789", 591751049},
    {"NineFs", "FFFFFFFFF", -1},
    {"LeadingZeros", "0000000000F", 15},
    {"StrayG", "G", 0},
    {"TrailingG", "1G", 0},
    {"LeadingG", "G1", 0},
    {"TrailingBlank", "1 ", 0},
    {"LeadingBlank", " 1", 0},
    {"MinusSign", "-1", 0},
    {"CStylePrefix", "0x10", 0},
    {"XBeforeAllOnes", "xFFFFFFFF", 0},
    {"BlankInTheMiddle", "FFF FFFFF", 0},
    {"StrayCharacterBeyondTheEighthDigit", "z12345678", 0},
    {"ByteAbove127", "\xC1", 0},
    {"Empty", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Table, HexTextToValueReads, testing::ValuesIn(kHexCases),
                         quorvel::test::RowName());

class BinaryTextToValueReads : public testing::TestWithParam<ReadCase> {};

TEST_P(BinaryTextToValueReads, Table) {
    EXPECT_EQ(BinaryTextToValue(GetParam().text), GetParam().expected);
}

// A stray character still shifts the digits before it: "1x1" reads as 101, which is 5. As in hex,
// the surplus high digits drop out, so 33 ones give the same -1 as 32 ones.
const ReadCase kBinaryCases[] = {
    {"Zero", "0", 0},
    {"One", "1", 1},
    {"Two", "10", 2},
    {"Five", "101", 5},
    {"EightOnes", "11111111", 255},
    {"ThirtyOneOnes", std::string(31, '1'), 2147483647},
    {"OneThenThirtyOneZeros", "1" + std::string(31, '0'), INT32_MIN},
    {"ThirtyTwoOnes", std::string(32, '1'), -1},
    {"ThirtyThirdDigitWeighsNothing", "1" + std::string(32, '0'), 0},
    {"ThirtyThreeOnes", std::string(33, '1'), -1},
    {"FortyZerosThenFive", std::string(40, '0') + "101", 5},
    {"StrayLetterCountsAsZero", "1x1", 5},
    {"BlankCountsAsZero", "1 1", 5},
    {"LoneLetter", "x", 0},
    {"OtherDigit", "2", 0},
    {"LeadingBlank", " 1", 1},
    {"Empty", "", 0},
};

INSTANTIATE_TEST_SUITE_P(Table, BinaryTextToValueReads, testing::ValuesIn(kBinaryCases),
                         quorvel::test::RowName());

// The expected text for bits in the given base. The buffer has room for the 32 digits of the
// longest binary text. std::to_chars writes letters in lower case, while ToHexText writes
// capitals, hence the conversion.
std::string StdText(uint32_t bits, int base) {
    char buffer[40];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, bits, base);
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
    return text;
}

TEST(RadixText, AgreesWithToCharsAndReadsBackOverTheWholeRange) {
    // The odd step changes the low bits from sample to sample; a step of 65536 would leave the low
    // sixteen at zero throughout. The 64-bit counter can pass INT32_MAX without overflow.
    for (int64_t v = INT32_MIN; v <= INT32_MAX; v += 65521) {
        const auto value = static_cast<int32_t>(v);
        const auto bits = static_cast<uint32_t>(value);
        const std::string hex = ToHexText(value);
        const std::string binary = ToBinaryText(value);
        // The texts are compared with std::to_chars first, because a writer and a reader with
        // matching errors would still pass the round trip below.
        ASSERT_EQ(hex, StdText(bits, 16));
        ASSERT_EQ(binary, StdText(bits, 2));
        ASSERT_EQ(HexTextToValue(hex), value);
        ASSERT_EQ(BinaryTextToValue(binary), value);
    }
}

TEST(RadixText, EverySingleBitRoundTrips) {
    for (int bit = 0; bit < 32; ++bit) {
        // The shift is done unsigned so that bit 31 is well defined; converted, it becomes
        // INT32_MIN. The highest set bit fixes the length of the text: bit 4 gives "10000", five
        // digits.
        const auto value = static_cast<int32_t>(uint32_t{1} << bit);
        EXPECT_EQ(HexTextToValue(ToHexText(value)), value);
        EXPECT_EQ(BinaryTextToValue(ToBinaryText(value)), value);
        EXPECT_EQ(ToBinaryText(value).size(), static_cast<std::size_t>(bit + 1));
    }
}

TEST(HexTextToValue, AnyByteOutsideTheAlphabetGivesZero) {
    for (int code = 0; code < 256; ++code) {
        const char c = static_cast<char>(code);
        const bool isDigit =
            (c >= '0' && c <= '9') || (c >= 'A' && c <= 'F') || (c >= 'a' && c <= 'f');
        // The byte under test stands between two valid digits, so a valid one always gives at
        // least 70F, which is 1807, and 0 can only mean a refusal. Appending it as a char keeps
        // code 0 as a real byte of the text.
        const std::string text = std::string("7") + c + "F";
        if (isDigit) {
            EXPECT_NE(HexTextToValue(text), 0) << code;
        } else {
            EXPECT_EQ(HexTextToValue(text), 0) << code;
        }
    }
}

// The tested byte is the higher of two digits: '1' gives 11, which is 3, and all 255 other codes,
// the digits 2 to 9 among them, give 01, which is 1.
TEST(BinaryTextToValue, OnlyTheDigitOneSetsABit) {
    for (int code = 0; code < 256; ++code) {
        const std::string text = std::string(1, static_cast<char>(code)) + "1";
        EXPECT_EQ(BinaryTextToValue(text), code == '1' ? 3 : 1) << code;
    }
}

} // namespace
} // namespace quorvel
