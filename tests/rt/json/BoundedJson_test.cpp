/*
 * Checks a JSON parse that limits nesting and reports failures as a result, not as an exception.
 * The table cases build texts around the depth limit, and the single tests look at the error text
 * and the parsed value.
 */
#include "rt/json/BoundedJson.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Puts all the opening characters before all the closing ones, so the depth equals levels.
std::string nested(std::size_t levels, char open, char close) {
    return std::string(levels, open) + std::string(levels, close);
}

struct DepthCase {
    const char* name;
    std::string text;
    bool accepted;
};

// The object case wraps kMaxDepth arrays in one object, which makes one level too many. The two
// string cases are one level deep; ending the string at the escaped quote would make its 500
// braces count.
const DepthCase kDepthCases[] = {
    {"AnArrayAtTheLimitParses", nested(rt::json::kMaxDepth, '[', ']'), true},
    {"OneLevelMoreIsRefused", nested(rt::json::kMaxDepth + 1, '[', ']'), false},
    {"ObjectsCountLikeArrays", "{\"a\":" + nested(rt::json::kMaxDepth, '[', ']') + "}", false},
    {"BracketsInsideStringsDoNotCount", "[\"" + nested(500, '[', ']') + "\"]", true},
    {"AnEscapedQuoteDoesNotEndTheString", "[\"\\\"" + nested(500, '{', '}') + "\"]", true},
    {"SixtyThousandLevelsAreRefusedNotRecursed", nested(60000, '[', ']'), false},
};

class Depth : public testing::TestWithParam<DepthCase> {};

TEST_P(Depth, IsBoundedBeforeParsing) {
    const auto parsed = rt::json::parse(GetParam().text);
    EXPECT_EQ(static_cast<bool>(parsed), GetParam().accepted) << parsed.error;
    // A refused text leaves a discarded value, so the two checks have to agree.
    EXPECT_EQ(parsed.value.is_discarded(), !GetParam().accepted);
}

INSTANTIATE_TEST_SUITE_P(BoundedJson, Depth, testing::ValuesIn(kDepthCases),
                         [](const auto& c) { return std::string(c.param.name); });

TEST(BoundedJson, NamesTheLimitAndTheByteWhereItIsPassed) {
    // The third bracket passes the limit of 2. It is at offset 2, so the message counts bytes from
    // 1.
    EXPECT_EQ(rt::json::parse("[[[1]]]", 2).error, "JSON nested deeper than 2 levels at byte 3");
}

TEST(BoundedJson, ANumberOutOfRangeIsAnErrorNotAnException) {
    // 1e999 is valid syntax but exceeds the largest double, about 1.8e308.
    const auto parsed = rt::json::parse("{\"v\":1e999}");
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.error.find("1e999"), std::string::npos) << parsed.error;
}

TEST(BoundedJson, BadSyntaxKeepsTheParsersText) {
    const auto parsed = rt::json::parse("{\"a\":}");
    EXPECT_FALSE(parsed);
    EXPECT_NE(parsed.error.find("parse error"), std::string::npos) << parsed.error;
}

TEST(BoundedJson, AValidTextParsesToItsValue) {
    const auto parsed = rt::json::parse(R"({"a":[1,"x"]})");
    ASSERT_TRUE(parsed);
    // Dumping without indentation gives back the same compact text.
    EXPECT_EQ(parsed.value.dump(), R"({"a":[1,"x"]})");
}

}  // namespace
