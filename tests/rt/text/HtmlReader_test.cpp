#include "rt/Runtime.h"
#include "rt/text/HtmlReader.h"
#include "rt/text/TextField.h"
#include "rt/text/Utf32.h"

#include <gtest/gtest.h>

#include <memory>
#include <ostream>
#include <string>

namespace {

using rt::text::TextField;
using rt::text::TextFormat;

// A run of characters and the values they must show; unset values are not checked.
struct Expect {
    std::size_t begin, end;
    TextFormat format;
};

TextFormat bold() { TextFormat f; f.bold = true; return f; }
TextFormat italic() { TextFormat f; f.italic = true; return f; }
TextFormat plain() { TextFormat f; f.bold = false; f.italic = false; f.underline = false; return f; }
TextFormat font(std::string face, double size, std::uint32_t color) {
    TextFormat f;
    f.font = std::move(face);
    f.size = size;
    f.color = color;
    return f;
}
TextFormat aligned(std::string a) { TextFormat f; f.align = std::move(a); return f; }
TextFormat link(std::string url, std::string target) { TextFormat f; f.url = std::move(url); f.target = std::move(target); return f; }
TextFormat sized(double s) { TextFormat f; f.size = s; return f; }

struct HtmlCase {
    const char* name;
    const char* html;
    const char* text;
    std::vector<Expect> runs;
};
void PrintTo(const HtmlCase& c, std::ostream* os) { *os << c.name; }

const HtmlCase kHtmlCases[] = {
    {"BoldLetter", "<b>A</b>", "A", {{0, 1, bold()}}},
    {"NestedStyles", "<b>x<i>y<u>z</u></i></b>w", "xyzw",
     {{0, 1, bold()}, {1, 2, [] { auto f = bold(); f.italic = true; f.underline = false; return f; }()},
      {2, 3, [] { auto f = bold(); f.italic = true; f.underline = true; return f; }()}, {3, 4, plain()}}},
    {"UpperCaseTags", "<B>a</B><I>b</I>", "ab", {{0, 1, bold()}, {1, 2, italic()}}},
    {"FontFaceSizeColour", "<font face=\"Arial\" size=\"20\" color=\"#FF8000\">hi</font>!", "hi!",
     {{0, 2, font("Arial", 20, 0xFF8000)}, {2, 3, font("_sans", 12, 0)}}},
    {"SingleQuotesAndUnquoted", "<font face='Sans Serif' size=14>q</font>", "q", {{0, 1, font("Sans Serif", 14, 0)}}},
    {"RelativeSize", "<font size=\"+4\">a<font size=\"-2\">b</font></font>", "ab", {{0, 1, sized(16)}, {1, 2, sized(14)}}},
    {"BadAttributeValuesIgnored", "<font size=\"big\" color=\"red\">a</font>", "a", {{0, 1, font("_sans", 12, 0)}}},
    {"UnknownAttributeIgnored", "<font kerning=\"1\" size=\"9\">a</font>", "a", {{0, 1, sized(9)}}},
    {"LineBreaks", "a<br>b<br/>c<BR />d", "a\nb\nc\nd", {}},
    {"Paragraphs", "<p align=\"center\">A</p><p align=\"right\">B</p>C", "A\nB\nC",
     {{0, 1, aligned("center")}, {2, 3, aligned("right")}, {4, 5, aligned("left")}}},
    {"EmptyParagraphsKeepTheirLines", "<p></p><p></p><p>A</p>", "\n\nA", {}},
    {"ParagraphAfterText", "x<p>y</p>", "x\ny", {}},
    {"Link", "<a href=\"event:go\" target=\"_blank\">go</a>", "go", {{0, 2, link("event:go", "_blank")}}},
    {"NamedEntities", "&lt;&gt;&amp;&quot;&apos;", "<>&\"'", {}},
    {"NumericEntities", "&#65;&#x42;&#X43;&#20320;", "ABC\xE4\xBD\xA0", {}},
    {"EntityInAttribute", "<a href=\"a&amp;b\">x</a>", "x", {{0, 1, link("a&b", "")}}},
    // Whatever does not read as the subset stays in the text as written.
    {"UnknownTagIsText", "<script>alert(1)</script>", "<script>alert(1)</script>", {}},
    {"ImgIsText", "<img src=\"x\">", "<img src=\"x\">", {}},
    {"UnclosedAngle", "a <b c", "a <b c", {}},
    {"LessThanSign", "1 < 2 > 0", "1 < 2 > 0", {}},
    {"TagInsideTag", "<b<i>x</i>", "<bx", {{2, 3, italic()}}},
    {"StrayClosingTag", "a</b>c", "a</b>c", {}},
    {"UnclosedTagRunsToTheEnd", "<b>ab", "ab", {{0, 2, bold()}}},
    {"CrossedTagsCloseInner", "<b><i>x</b>y</i>", "xy</i>", {{0, 1, [] { auto f = bold(); f.italic = true; return f; }()}, {1, 2, plain()}}},
    {"UnterminatedAttribute", "<font face=\"x>a", "<font face=\"x>a", {}},
    {"AttributeWithoutValue", "<font face>a</font>", "<font face>a</font>", {}},
    {"ClosingTagWithAttribute", "<b>a</b x=\"1\">", "a</b x=\"1\">", {{0, 1, bold()}}},
    {"UnknownEntity", "&nbsp;&foo", "&nbsp;&foo", {}},
    {"BadNumericEntities", "&#;&#x;&#0;&#xD800;&#x110000;&#12a;", "&#;&#x;&#0;&#xD800;&#x110000;&#12a;", {}},
    {"LoneAmpersand", "fish & chips", "fish & chips", {}},
    {"InvalidUtf8Replaced", "a\xFF" "b", "a\xEF\xBF\xBD" "b", {}},
    {"Empty", "", "", {}},
};

class HtmlTextCases : public ::testing::TestWithParam<HtmlCase> {};

TEST_P(HtmlTextCases, ShowsPlainTextAndFormats) {
    const HtmlCase& c = GetParam();
    auto runtime = rt::Runtime::manual();
    TextField field(*runtime);
    field.setMultiline(true);
    field.setHtmlText(c.html);
    EXPECT_EQ(field.text(), c.text);
    for (const auto& run : c.runs) {
        const TextFormat shown = field.getTextFormat(run.begin, run.end);
        EXPECT_EQ(shown.overlaid(run.format), shown) << "run " << run.begin << ".." << run.end;
    }
}

INSTANTIATE_TEST_SUITE_P(Markup, HtmlTextCases, ::testing::ValuesIn(kHtmlCases),
                         [](const ::testing::TestParamInfo<HtmlCase>& c) { return std::string(c.param.name); });

// Markup-shaped noise: whatever it holds, parsing gives runs that cover the text in order, and
// the field's own markup reads back to the same text, every character but a line break with the
// same format (a break takes the format of the paragraph markup around it).
TEST(HtmlTextNoise, ParsesAnythingAndReadsBackWhatItWrites) {
    static constexpr std::string_view kPieces[] = {"<", ">", "/", "&", "#", ";", "x", "b", "i", "u", "p", "a",
                                                   "font", " ", "=", "\"", "'", "size", "color", "face", "#FF0000",
                                                   "+3", "-40", "br", "align", "center", "href", "amp", "lt", "\n",
                                                   "65", "\xE4\xBD\xA0", "\xFF", "0"};
    std::uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1664525u + 1013904223u;
        return seed >> 8;
    };
    auto runtime = rt::Runtime::manual();
    for (int round = 0; round < 400; ++round) {
        std::string html;
        const std::uint32_t length = next() % 40;
        for (std::uint32_t k = 0; k < length; ++k) html += kPieces[next() % std::size(kPieces)];
        const auto styled = rt::text::HtmlReader::parse(html);
        std::size_t covered = 0;
        for (const auto& run : styled.runs) {
            ASSERT_EQ(run.begin, covered) << html;
            ASSERT_LT(run.begin, run.end) << html;
            covered = run.end;
        }
        ASSERT_EQ(covered, styled.text.size()) << html;
        TextField field(*runtime);
        field.setMultiline(true);
        field.setHtmlText(html);
        TextField again(*runtime);
        again.setMultiline(true);
        again.setHtmlText(field.htmlText());
        ASSERT_EQ(again.text(), field.text()) << html;
        const std::u32string text = rt::text::toUtf32(field.text());
        for (std::size_t i = 0; i < text.size(); ++i) {
            if (text[i] == U'\n') continue;
            ASSERT_EQ(again.getTextFormat(i, i + 1), field.getTextFormat(i, i + 1)) << html << " character " << i;
        }
    }
}

}  // namespace
