#include "rt/Runtime.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf32.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace {

using rt::text::FormatRun;
using rt::text::TextField;
using rt::text::TextFormat;

constexpr double kDefaultSize = 20;

TextFormat bold(bool on = true) { TextFormat f; f.bold = on; return f; }
TextFormat italic() { TextFormat f; f.italic = true; return f; }
TextFormat sized(double size) { TextFormat f; f.size = size; return f; }
TextFormat spaced(double spacing) { TextFormat f; f.letterSpacing = spacing; return f; }

// A field's runs in one line: each run's text, then after ":" what it shows beyond the default
// (b bold, i italic, sN size), runs parted by "|". "ab|cd:b|ef" is ab, then a bold cd, then ef.
std::string describe(const TextField& field) {
    const std::u32string text = rt::text::toUtf32(field.text());
    std::string out;
    for (const FormatRun& run : field.formatRuns()) {
        if (!out.empty()) out += '|';
        out += rt::text::toUtf8(text.substr(run.begin, run.length()));
        std::string marks;
        if (run.format.bold.value_or(false)) marks += 'b';
        if (run.format.italic.value_or(false)) marks += 'i';
        if (run.format.size != kDefaultSize) marks += 's' + std::to_string(static_cast<int>(*run.format.size));
        if (!marks.empty()) out += ':' + marks;
    }
    return out;
}

// The runs cover the text in order, none is empty, and neighbours differ: a field never holds
// more runs than its format changes call for.
void expectMinimalRuns(const TextField& field, const std::string& context) {
    std::size_t covered = 0;
    const auto& runs = field.formatRuns();
    for (std::size_t k = 0; k < runs.size(); ++k) {
        EXPECT_EQ(runs[k].begin, covered) << context << " run " << k;
        EXPECT_LT(runs[k].begin, runs[k].end) << context << " run " << k;
        if (k > 0) {
            EXPECT_FALSE(runs[k].format == runs[k - 1].format) << context << " runs " << k - 1 << " and " << k;
        }
        covered = runs[k].end;
    }
    EXPECT_EQ(covered, field.length()) << context;
}

class TextFieldRunsTest : public ::testing::Test {
protected:
    std::unique_ptr<rt::Runtime> runtime_ = rt::Runtime::manual();
    std::shared_ptr<TextField> field() {
        auto f = std::make_shared<TextField>(*runtime_);
        f->setDefaultTextFormat(sized(kDefaultSize));
        return f;
    }
};

struct RangeOp {
    std::size_t begin, end;
    TextFormat format;
};

struct RangeCase {
    const char* name;
    const char* html;  // the field's text, set as markup
    std::vector<RangeOp> ops;
    const char* runs;
};
void PrintTo(const RangeCase& c, std::ostream* os) { *os << c.name; }

const RangeCase kRangeCases[] = {
    {"WholeText", "abcdef", {{0, 6, bold()}}, "abcdef:b"},
    {"MiddlePart", "abcdef", {{2, 4, bold()}}, "ab|cd:b|ef"},
    {"AtTheStart", "abcdef", {{0, 2, bold()}}, "ab:b|cdef"},
    {"AtTheEnd", "abcdef", {{4, 6, bold()}}, "abcd|ef:b"},
    {"OneCharacter", "abcdef", {{3, 4, bold()}}, "abc|d:b|ef"},
    {"TouchingTwoRuns", "abcdef", {{2, 4, bold()}, {3, 5, italic()}}, "ab|c:b|d:bi|e:i|f"},
    {"OverSeveralRuns", "abcdef", {{1, 2, bold()}, {3, 4, italic()}, {0, 6, sized(30)}},
     "a:s30|b:bs30|c:s30|d:is30|ef:s30"},
    {"UndoneMergesBack", "abcdef", {{2, 4, bold()}, {2, 4, bold(false)}}, "abcdef"},
    {"UndoneInPartsMergesBack", "abcdef", {{1, 5, bold()}, {1, 3, bold(false)}, {3, 5, bold(false)}}, "abcdef"},
    {"FillingTheGapJoinsThree", "abcdef", {{0, 2, bold()}, {4, 6, bold()}, {2, 4, bold()}}, "abcdef:b"},
    {"WhatIsThereAlreadySplitsNothing", "abcdef", {{0, 6, bold()}, {2, 4, bold()}}, "abcdef:b"},
    {"EmptyRange", "abcdef", {{3, 3, bold()}}, "abcdef"},
    {"EmptyRangeAtTheEnd", "abcdef", {{6, 6, bold()}}, "abcdef"},
    {"EmptyText", "", {{0, 0, bold()}}, ""},
    {"AfterHtml", "<b>ab</b>cd<b>ef</b>", {{2, 4, bold()}}, "abcdef:b"},
    {"AfterHtmlInsideARun", "a<i>bcde</i>f", {{2, 3, bold()}}, "a|b:i|c:bi|de:i|f"},
    {"HtmlSettingTheDefaultIsOneRun", "a<font size=\"20\" face=\"_sans\">b</font><b></b>c", {}, "abc"},
    {"HtmlTagsOfTheSameLookAreOneRun", "<b>a</b><b>b</b><b><i></i>c</b>", {}, "abc:b"},
    {"HtmlLineBreaksKeepTheRun", "<b>a<br>b</b>", {}, "a\nb:b"},
};

class TextFieldRangeCases : public TextFieldRunsTest, public ::testing::WithParamInterface<RangeCase> {};

TEST_P(TextFieldRangeCases, SplitsAndJoinsRuns) {
    const RangeCase& c = GetParam();
    auto f = field();
    f->setMultiline(true);
    f->setHtmlText(c.html);
    expectMinimalRuns(*f, "after the markup");
    for (const auto& op : c.ops) {
        f->setTextFormat(op.format, op.begin, op.end);
        expectMinimalRuns(*f, "after " + std::to_string(op.begin) + ".." + std::to_string(op.end));
    }
    EXPECT_EQ(describe(*f), c.runs);
}

INSTANTIATE_TEST_SUITE_P(Ranges, TextFieldRangeCases, ::testing::ValuesIn(kRangeCases),
                         [](const ::testing::TestParamInfo<RangeCase>& c) { return std::string(c.param.name); });

TEST_F(TextFieldRunsTest, NewTextIsOneRunOfTheDefault) {
    auto f = field();
    f->setText("abcdef");
    f->setTextFormat(bold(), 1, 3);
    f->setTextFormat(italic(), 4, 5);
    f->setText("xyz");
    EXPECT_EQ(describe(*f), "xyz");
    f->setText("");
    EXPECT_TRUE(f->formatRuns().empty());
}

// Over "ab|cd:b|ef:bi" a range answers the values all its characters share, across runs.
TEST_F(TextFieldRunsTest, GetTextFormatReadsTheRunsARangeCovers) {
    auto f = field();
    f->setText("abcdef");
    f->setTextFormat(bold(), 2, 6);
    f->setTextFormat(italic(), 4, 6);
    ASSERT_EQ(describe(*f), "ab|cd:b|ef:bi");
    struct Query {
        std::size_t begin, end;
        std::optional<bool> bold, italic;
    } const queries[] = {
        {0, 2, false, false},         // inside the first run
        {1, 3, std::nullopt, false},  // across the first boundary
        {3, 5, true, std::nullopt},   // across the second
        {2, 6, true, std::nullopt},   // two whole runs
        {4, 6, true, true},           // the last run
        {5, 6, true, true},           // its last character
        {0, 6, std::nullopt, std::nullopt},
        {2, 2, false, false},         // empty: the default, even inside a bold run
        {6, 6, false, false},         // empty at the end
    };
    for (const auto& q : queries) {
        const TextFormat shown = f->getTextFormat(q.begin, q.end);
        EXPECT_EQ(shown.bold, q.bold) << q.begin << ".." << q.end;
        EXPECT_EQ(shown.italic, q.italic) << q.begin << ".." << q.end;
        EXPECT_EQ(shown.size, kDefaultSize) << q.begin << ".." << q.end;  // every run shares it
    }
}

// Each run is measured with its own format: at size 20 a narrow character advances 10 and a
// line is 24 high; line breaks and wrapping cross run boundaries.
TEST_F(TextFieldRunsTest, MeasuresEachRunWithItsFormat) {
    struct Case {
        const char* name;
        const char* text;
        bool multiline, wordWrap;
        std::vector<RangeOp> ops;
        double width, height;
        std::vector<std::string> lines;
    } const cases[] = {
        {"SmallerMiddle", "abcd", false, false, {{1, 3, sized(10)}}, 30, 24, {"abcd"}},
        {"LargerLastIsTheLineHeight", "abcd", false, false, {{3, 4, sized(30)}}, 45, 36, {"abcd"}},
        {"SpacingOnOneRun", "abcd", false, false, {{0, 2, spaced(2)}}, 44, 24, {"abcd"}},
        {"EachLineItsOwnHeight", "ab\ncd", true, false, {{3, 5, sized(10)}}, 20, 24 + 12, {"ab", "cd"}},
        {"EmptyLineTakesItsBreaksFormat", "a\n\nb", true, false, {{2, 3, sized(10)}}, 10, 24 + 12 + 24,
         {"a", "", "b"}},
        // Room 40: "aaaa " at size 10 is 25, then the size-20 b's fill the lines.
        {"WrapsAcrossRuns", "aaaa bbbbbb", true, true, {{0, 5, sized(10)}}, 40, 12 + 24 + 24,
         {"aaaa ", "bbbb", "bb"}},
    };
    for (const auto& c : cases) {
        auto f = field();
        f->setWidth(44);
        f->setMultiline(c.multiline);
        f->setWordWrap(c.wordWrap);
        f->setText(c.text);
        for (const auto& op : c.ops) f->setTextFormat(op.format, op.begin, op.end);
        EXPECT_DOUBLE_EQ(f->textWidth(), c.width) << c.name;
        EXPECT_DOUBLE_EQ(f->textHeight(), c.height) << c.name;
        ASSERT_EQ(f->numLines(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(f->lineText(i), c.lines[i]) << c.name;
    }
}

}  // namespace

// Giving a format throughout must leave a field as the two calls it stands for would, from every
// state the field can be in, and again for the next format given the same way.
TEST(TextFieldFormatThroughout, LeavesTheFieldAsTheDefaultAndTheRangeFormatWould) {
    struct Case {
        const char* name;
        void (*prepare)(TextField&);
    } const cases[] = {
        {"empty", [](TextField&) {}},
        {"plain text", [](TextField& f) { f.setText("abcd"); }},
        {"text, then a default of its own", [](TextField& f) { f.setText("abcd"); f.setDefaultTextFormat(sized(30)); }},
        {"a bold middle", [](TextField& f) { f.setText("abcdef"); f.setTextFormat(bold(), 2, 4); }},
        {"markup runs", [](TextField& f) { f.setHtmlText("a<b>bc</b><font size=\"30\">d</font>"); }},
        {"a trailing line break", [](TextField& f) { f.setMultiline(true); f.setText("ab\n"); }},
    };
    TextFormat complete = TextFormat::fieldDefaults();
    complete.size = 26;
    complete.italic = true;
    const TextFormat formats[] = {bold(false), sized(24), complete, spaced(3), sized(24)};
    for (const auto& c : cases) {
        auto runtime = rt::Runtime::manual();
        TextField throughout(*runtime);
        TextField twoCalls(*runtime);
        c.prepare(throughout);
        c.prepare(twoCalls);
        for (const TextFormat& format : formats) {
            throughout.setFormatThroughout(format);
            twoCalls.setDefaultTextFormat(format);
            twoCalls.setTextFormat(format);
            EXPECT_EQ(throughout.defaultTextFormat(), twoCalls.defaultTextFormat()) << c.name;
            EXPECT_EQ(throughout.formatRuns(), twoCalls.formatRuns()) << c.name;
            EXPECT_EQ(throughout.textWidth(), twoCalls.textWidth()) << c.name;
            EXPECT_EQ(throughout.textHeight(), twoCalls.textHeight()) << c.name;
        }
        // And a text set afterwards takes the same default in both.
        throughout.setText("xyz");
        twoCalls.setText("xyz");
        EXPECT_EQ(throughout.formatRuns(), twoCalls.formatRuns()) << c.name << ", new text";
    }
}
