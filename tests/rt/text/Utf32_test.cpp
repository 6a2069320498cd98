#include "rt/text/Utf32.h"

#include "rt/bytes/Utf8.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>

namespace {

using rt::text::toUtf32;
using rt::text::toUtf8;

struct CodePointCase {
    const char* name;
    char32_t codePoint;
    const char* bytes;  // what is written; U+FFFD is EF BF BD
};
void PrintTo(const CodePointCase& c, std::ostream* os) { *os << c.name; }

const CodePointCase kCodePointCases[] = {
    {"LastOneByte", 0x7F, "\x7F"},
    {"FirstTwoBytes", 0x80, "\xC2\x80"},
    {"LastTwoBytes", 0x7FF, "\xDF\xBF"},
    {"FirstThreeBytes", 0x800, "\xE0\xA0\x80"},
    {"LastBeforeSurrogates", 0xD7FF, "\xED\x9F\xBF"},
    {"FirstHighSurrogateIsReplaced", 0xD800, "\xEF\xBF\xBD"},
    {"LastHighSurrogateIsReplaced", 0xDBFF, "\xEF\xBF\xBD"},
    {"FirstLowSurrogateIsReplaced", 0xDC00, "\xEF\xBF\xBD"},
    {"LastLowSurrogateIsReplaced", 0xDFFF, "\xEF\xBF\xBD"},
    {"FirstAfterSurrogates", 0xE000, "\xEE\x80\x80"},
    {"LastThreeBytes", 0xFFFF, "\xEF\xBF\xBF"},
    {"FirstFourBytes", 0x10000, "\xF0\x90\x80\x80"},
    {"LastCodePoint", 0x10FFFF, "\xF4\x8F\xBF\xBF"},
    {"PastTheLastCodePointIsReplaced", 0x110000, "\xEF\xBF\xBD"},
    {"PastTwentyOneBitsIsReplaced", 0x200000, "\xEF\xBF\xBD"},
    {"LargestValueIsReplaced", 0xFFFFFFFF, "\xEF\xBF\xBD"},
};

class Utf32Out : public ::testing::TestWithParam<CodePointCase> {};

TEST_P(Utf32Out, WritesWellFormedUtf8) {
    const CodePointCase& c = GetParam();
    const std::u32string text{U'a', c.codePoint, U'z'};
    const std::string written = toUtf8(text);
    EXPECT_EQ(written, std::string("a") + c.bytes + "z");
    EXPECT_TRUE(rt::bytes::isValidUtf8(written));
    // What is written reads back as one character between the two letters.
    EXPECT_EQ(toUtf32(written).size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(EdgeCodePoints, Utf32Out, ::testing::ValuesIn(kCodePointCases),
                         [](const ::testing::TestParamInfo<CodePointCase>& c) { return std::string(c.param.name); });

TEST(Utf32In, IllFormedBytesReadAsReplacementCharacters) {
    // A lone continuation byte, an encoded surrogate (three bytes) and a truncated sequence.
    EXPECT_EQ(toUtf32("a\x80" "b\xED\xA0\x80" "c\xE4\xBD"), U"a\uFFFDb\uFFFD\uFFFD\uFFFDc\uFFFD\uFFFD");
}

}  // namespace
