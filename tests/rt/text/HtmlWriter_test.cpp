#include "rt/Runtime.h"
#include "rt/errors/ArgumentError.h"
#include "rt/text/HtmlWriter.h"
#include "rt/text/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rt::text::FormatRun;
using rt::text::HtmlWriter;
using rt::text::TextField;
using rt::text::TextFormat;

class HtmlWriterTest : public ::testing::Test {
protected:
    std::unique_ptr<rt::Runtime> runtime_ = rt::Runtime::manual();
    std::shared_ptr<TextField> field() {
        auto f = std::make_shared<TextField>(*runtime_);
        f->setMultiline(true);
        return f;
    }
};

// What the field writes out reads back to the same text and formats.
TEST_F(HtmlWriterTest, ReadsBackToTheSameTextAndFormats) {
    auto written = field();
    written->setHtmlText("<p align=\"center\"><b>A&amp;</b><font color=\"#00FF00\" size=\"20\">B&lt;</font></p>"
                         "<p><a href=\"u\"><i>c</i></a>\"</p><p></p>");
    auto again = field();
    again->setHtmlText(written->htmlText());
    ASSERT_EQ(again->text(), written->text());
    for (std::size_t i = 0; i < written->length(); ++i) {
        EXPECT_EQ(again->getTextFormat(i, i + 1), written->getTextFormat(i, i + 1)) << "character " << i;
    }
}

// Runs that differ only in what the markup cannot carry (letter spacing) are one font element.
TEST_F(HtmlWriterTest, RunsThatLookAlikeAreWrittenAsOne) {
    auto f = field();
    f->setText("abcd");
    TextFormat spaced;
    spaced.letterSpacing = 3;
    f->setTextFormat(spaced, 1, 3);
    ASSERT_EQ(f->formatRuns().size(), 3u);
    EXPECT_EQ(f->htmlText(), "<p align=\"left\"><font face=\"_sans\" size=\"12\" color=\"#000000\">abcd</font></p>");
}

TEST_F(HtmlWriterTest, ParagraphsTakeTheAlignmentOfTheirFirstCharacter) {
    auto f = field();
    f->setText("ab\n\ncd");
    TextFormat centre;
    centre.align = "center";
    f->setTextFormat(centre, 3, 6);
    const std::string run = "<font face=\"_sans\" size=\"12\" color=\"#000000\">";
    EXPECT_EQ(f->htmlText(), "<p align=\"left\">" + run + "ab</font></p><p align=\"center\"></p><p align=\"center\">" +
                                 run + "cd</font></p>");
}

TEST(HtmlWriterRuns, MustCoverTheTextInOrder) {
    const TextFormat none;
    const std::vector<FormatRun> gap{{0, 1, none}, {2, 3, none}};
    const std::vector<FormatRun> shortOfTheEnd{{0, 2, none}};
    const std::vector<FormatRun> emptyRun{{0, 0, none}, {0, 3, none}};
    for (const auto* runs : {&gap, &shortOfTheEnd, &emptyRun}) {
        EXPECT_THROW(HtmlWriter::write(U"abc", *runs), rt::ArgumentError);
    }
    EXPECT_EQ(HtmlWriter::write(U"", {}), "<p align=\"left\"></p>");
}

}  // namespace
