/*
 * Checks two conversions against each other and against independent results: ParseDecimal, which
 * turns text into a 32-bit signed integer or throws EConvertError, and FormatDecimal, which writes
 * such an integer as text. Tables of named rows fix the accepted and rejected forms and the error
 * message. Sweeps then take over a million values through both functions, with std::to_chars and
 * 64-bit arithmetic supplying the expected results, so that an error shared by the two functions
 * cannot hide in a round trip.
 */
#include "IntegerText.h"

#include "Exception.h"
#include "NamedRow.h"

#include <charconv>
#include <cstdint>
#include <gtest/gtest.h>
#include <string>

namespace quorvel {
namespace {

// In a row's braces the first string fills the NamedRow base, and the rest fill the members below
// in order.
struct ParseCase : quorvel::test::NamedRow {
    std::string text;
    int32_t expected;
};

class ParseDecimalAccepts : public testing::TestWithParam<ParseCase> {};

TEST_P(ParseDecimalAccepts, ReturnsTheValue) {
    EXPECT_EQ(ParseDecimal(GetParam().text), GetParam().expected);
}

// Blanks may stand in front, then one sign or a dollar. Leading zeros never count towards the
// range: 21 digits still read as 2147483647. Hex digits give the 32-bit pattern, not a magnitude,
// so $80000000 is INT32_MIN and $FFFFFFFF is 4294967295 - 4294967296 = -1.
const ParseCase kAccepted[] = {
    // Decimal
    {"Zero", "0", 0},
    {"LeadingZerosAreFree", "007", 7},
    {"ManyLeadingZerosBeforeTheMaximum", "000000000002147483647", 2147483647},
    {"OneBlankBefore", " 42", 42},
    {"ThreeBlanksBeforeANegative", "   -5", -5},
    {"PlusSign", "+5", 5},
    {"MinusZero", "-0", 0},
    {"PlusZero", "+0", 0},
    {"Maximum", "2147483647", 2147483647},
    {"NegativeMaximum", "-2147483647", -2147483647},
    {"Minimum", "-2147483648", INT32_MIN},
    {"MinimumWithLeadingZeros", "-0002147483648", INT32_MIN},
    {"LargestTypable", "999999", 999999},
    // Hexadecimal
    {"Hex10", "$10", 16},
    {"HexLowerCase", "$ff", 255},
    {"HexMixedCase", "$Ff", 255},
    {"HexUpperCase", "$FF", 255},
    {"BlankBeforeHex", " $10", 16},
    {"HexMaximumPositive", "$7FFFFFFF", 2147483647},
    {"HexMinimum", "$80000000", INT32_MIN},
    {"HexAllOnesIsMinusOne", "$FFFFFFFF", -1},
    {"HexLeadingZerosAreFree", "$0000000001", 1},
    {"HexLeadingZerosBeforeAllOnes", "$00000000FFFFFFFF", -1},
};

INSTANTIATE_TEST_SUITE_P(Table, ParseDecimalAccepts, testing::ValuesIn(kAccepted),
                         quorvel::test::RowName());

TEST(ParseDecimal, EverySingleDigitIsItsValue) {
    for (char c = '0'; c <= '9'; ++c) {
        EXPECT_EQ(ParseDecimal(std::string(1, c)), c - '0');
    }
}

struct RejectCase : quorvel::test::NamedRow {
    std::string text;
};

class ParseDecimalRejects : public testing::TestWithParam<RejectCase> {};

// FAIL leaves the test at once when nothing is thrown. Only EConvertError is caught here, so an
// exception of an unrelated type also fails the test.
TEST_P(ParseDecimalRejects, ThrowsNamingTheWholeText) {
    const std::string& text = GetParam().text;
    try {
        ParseDecimal(text);
        FAIL() << "accepted '" << text << "'";
    } catch (const EConvertError& e) {
        EXPECT_EQ(e.Message(), "'" + text + "' is not a valid integer value");
    }
}

// Blanks are allowed only in front, a sign and a dollar exclude each other, and 2147483648 fits
// only after a minus. $100000000 needs 33 bits, so it is refused, although longer hex texts padded
// with zeros are accepted. In the EmbeddedNul row the length 3 keeps the bytes after the NUL, and
// the split literal stops "\0" and "2" from merging into one octal escape.
const RejectCase kRejected[] = {
    {"Empty", ""},
    {"BlanksOnly", "   "},
    {"MinusAlone", "-"},
    {"PlusAlone", "+"},
    {"DollarAlone", "$"},
    {"BlankAfterMinus", "- 5"},
    {"BlankAfterDollar", "$ 1"},
    {"TwoMinusSigns", "--5"},
    {"PlusThenMinus", "+-5"},
    {"MinusThenDollar", "-$10"},
    {"DollarThenMinus", "$-1"},
    {"TrailingBlank", "5 "},
    {"LeadingTab", "\t5"},
    {"TrailingLetter", "12a"},
    {"Exponent", "1e3"},
    {"DecimalPoint", "1.0"},
    {"CStylePrefix", "0x10"},
    {"OneAboveMaximum", "2147483648"},
    {"OneBelowMinimum", "-2147483649"},
    {"FarOutOfRange", "9999999999"},
    {"PlusBeforeMinimumMagnitude", "+2147483648"},
    {"ManyDigitsOutOfRange", "123456789012345678901234567890"},
    {"NineHexDigits", "$100000000"},
    {"HexWithStrayLetter", "$1G"},
    {"HexTrailingBlank", "$1 "},
    {"DigitThenMinus", "1-"},
    {"ByteAbove127", "1\xB2"},
    {"EmbeddedNul", std::string("1\0"
                                "2",
                                3)},
    {"Letters", "abc"},
};

INSTANTIATE_TEST_SUITE_P(Table, ParseDecimalRejects, testing::ValuesIn(kRejected),
                         quorvel::test::RowName());

TEST(ParseDecimal, MessageKeepsLeadingBlanksInsideTheQuotes) {
    try {
        ParseDecimal("  x");
        FAIL();
    } catch (const EConvertError& e) {
        EXPECT_STREQ(e.what(), "'  x' is not a valid integer value");
    }
}

// Callers that catch the general Exception must also get conversion errors.
TEST(ParseDecimal, ErrorIsAnException) {
    EXPECT_THROW(ParseDecimal("12a"), Exception);
}

struct FormatCase {
    int32_t value;
    const char* text;
};

// INT32_MIN needs its own row because its magnitude, 2147483648, does not fit in int32_t, so a
// formatter cannot simply negate the value.
TEST(FormatDecimal, WritesShortestText) {
    const FormatCase cases[] = {
        {0, "0"},
        {1, "1"},
        {-1, "-1"},
        {10, "10"},
        {999999, "999999"},
        {2147483647, "2147483647"},
        {INT32_MIN, "-2147483648"},
        {-1000000000, "-1000000000"},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(FormatDecimal(c.value), c.text) << c.value;
    }
}

// Values spread over the whole range: every 4099th value plus the neighbourhood of each edge.
template <class Visit> void ForSpreadValues(Visit visit) {
    // The counter is 64 bits wide because the last step goes past INT32_MAX, which would overflow
    // an int32_t.
    for (int64_t v = INT32_MIN; v <= INT32_MAX; v += 4099) {
        visit(static_cast<int32_t>(v));
    }
    // Takes 1000 values inward from each end of the range and up to 999 on either side of zero. No
    // sum or negation here leaves the int32_t range.
    for (int32_t d = 0; d < 1000; ++d) {
        visit(INT32_MIN + d);
        visit(INT32_MAX - d);
        visit(d);
        visit(-d);
    }
}

// A failed ASSERT returns from the lambda only, so the sweep goes on with the next value. The
// longest text, "-2147483648", has 11 characters and fits the buffer; std::to_chars writes no
// terminator, so result.ptr marks the end.
TEST(FormatDecimal, AgreesWithToCharsAndParsesBack) {
    ForSpreadValues([](int32_t v) {
        char buffer[16];
        const auto result = std::to_chars(buffer, buffer + sizeof buffer, v);
        const std::string expected(buffer, result.ptr);
        const std::string text = FormatDecimal(v);
        ASSERT_EQ(text, expected);
        ASSERT_EQ(ParseDecimal(text), v) << text;
    });
}

TEST(ParseDecimal, AcceptsBlanksSignsAndLeadingZerosAroundEveryValue) {
    ForSpreadValues([](int32_t v) {
        const std::string plain = FormatDecimal(v);
        // The minus must come before the added zeros, so it is cut from the plain text and written
        // again: -5 becomes "  -0005", and 5 becomes " +0005".
        const std::string padded = v < 0 ? "  -000" + plain.substr(1) : " +000" + plain;
        ASSERT_EQ(ParseDecimal(padded), v) << padded;
    });
}

TEST(ParseDecimal, RangeLimitsAgreeWithWideArithmetic) {
    // The magnitudes straddle both limits: 2147483647 is the last that fits without a minus,
    // 2147483648 the last that fits with one.
    for (int64_t magnitude = 2147483600; magnitude <= 2147483700; ++magnitude) {
        const std::string digits = std::to_string(magnitude);
        // The signs are std::string so that the comparison with "-" looks at the characters and
        // sign + digits joins texts.
        for (const std::string sign : {"", "+", "-"}) {
            const int64_t wide = sign == "-" ? -magnitude : magnitude;
            const bool fits = wide >= INT32_MIN && wide <= INT32_MAX;
            if (fits) {
                EXPECT_EQ(ParseDecimal(sign + digits), wide) << sign << digits;
            } else {
                EXPECT_THROW(ParseDecimal(sign + digits), EConvertError) << sign << digits;
            }
        }
    }
}

// The cast to uint32_t makes -1 come out as "ffffffff". Without it std::to_chars would write "-1",
// and "$-1" is a rejected form.
TEST(ParseDecimal, HexFormReadsEveryBitPattern) {
    ForSpreadValues([](int32_t v) {
        char buffer[16];
        const auto result =
            std::to_chars(buffer, buffer + sizeof buffer, static_cast<uint32_t>(v), 16);
        ASSERT_EQ(ParseDecimal("$" + std::string(buffer, result.ptr)), v);
    });
}

} // namespace
} // namespace quorvel
