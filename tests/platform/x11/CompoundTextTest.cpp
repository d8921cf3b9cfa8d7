/*
 * Feeds FromCompoundText byte strings in X11's compound text encoding and compares the text it
 * reads. Latin-1 and UTF-8 come through, characters of other sets become '?', and a sequence cut
 * short at the end is dropped while the text before it stays.
 */
#include "CompoundText.h"

#include "NamedRow.h"

#include <gtest/gtest.h>

namespace {

struct CompoundCase : quorvel::test::NamedRow {
    QByteArray bytes;
    QString text;
};

class CompoundTextTest : public testing::TestWithParam<CompoundCase> {};

TEST_P(CompoundTextTest, ReadsWhatAFieldCanHold) {
    EXPECT_EQ(FromCompoundText(GetParam().bytes), GetParam().text);
}

// The two bytes after "%/1" give a segment's length in their low seven bits: 0x80 0x88 is 0 * 128
// + 8. That covers "koi8-r", the 0x02 and one byte of text, so the "x" after it is plain text
// again.
const CompoundCase kCompoundCases[] = {
    // ---- Latin-1, the sets every compound text starts in
    {"Digits", "123", u"123"_qs},
    {"LatinRightHalf", "caf\xE9", u"caf\u00E9"_qs},
    {"AsciiAndLatinNamed", "\x1B(B\x1B-A\xE9t\xE9", u"\u00E9t\u00E9"_qs},
    {"NewLineAndTab", "1\n2\t3", u"1\n2\t3"_qs},
    {"Empty", "", QString()},
    // ---- Other sets: one '?' a character
    {"Latin2RightHalf", "\x1B-B\xB1\x1B-A\xE9", u"?\u00E9"_qs},
    {"JapaneseInRightHalf", "a\x1B$)B\xB0\xA1\xB0\xA2z", u"a??z"_qs},
    {"JapaneseInLeftHalfThenAscii", "\x1B$(B\x30\x21\x1B(B7", u"?7"_qs},
    // ---- UTF-8 and extended segments
    {"Utf8Segment", "1\x1B%G\xE2\x82\xAC\x1B%@2", u"1\u20AC2"_qs},
    {"Utf8SegmentToTheEnd", "\x1B%G\xC3\xA9", u"\u00E9"_qs},
    {"ExtendedUtf8Segment", "\x1B%/1\x80\x88utf-8\x02\xC3\xA9", u"\u00E9"_qs},
    {"ExtendedOtherSegment", "\x1B%/1\x80\x88koi8-r\x02\xC1x", u"?x"_qs},
    // ---- Direction changes and cut sequences
    {"DirectionChangeSkipped",
     "1\x9B"
     "1]2\x9B]3",
     u"123"_qs},
    {"CutEscapeAtTheEnd", "12\x1B(", u"12"_qs},
    {"CutExtendedSegment", "1\x1B%/1\x80", u"1"_qs},
};

INSTANTIATE_TEST_SUITE_P(Forms, CompoundTextTest, testing::ValuesIn(kCompoundCases),
                         quorvel::test::RowName());

} // namespace
