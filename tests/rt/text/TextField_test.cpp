#include "rt/Runtime.h"
#include "rt/errors/ArgumentError.h"
#include "rt/text/TextField.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

using rt::text::AutoSize;
using rt::text::TextField;
using rt::text::TextFormat;

class TextFieldTest : public ::testing::Test {
protected:
    std::unique_ptr<rt::Runtime> runtime_ = rt::Runtime::manual();
    std::shared_ptr<TextField> field(double size = 20) {
        auto f = std::make_shared<TextField>(*runtime_);
        TextFormat format;
        format.size = size;
        f->setDefaultTextFormat(format);
        return f;
    }
};

// Default metrics: half an em per narrow character, a full em per wide one, lines 1.2 em high,
// letter spacing after every character, a 2-pixel gutter round the text.
TEST_F(TextFieldTest, MeasuresWithTheDefaultMetrics) {
    struct Case {
        const char* text;
        double letterSpacing;
        double width;
    } const cases[] = {
        {"abcd", 0, 40},
        {"abcd", 5, 60},
        {"\xE4\xBD\xA0\xE5\xA5\xBD", 0, 40},  // two CJK characters
        {"a \xE4\xBD\xA0", 0, 40},
        {"", 0, 0},
    };
    for (const auto& c : cases) {
        auto f = field(20);
        TextFormat spacing;
        spacing.letterSpacing = c.letterSpacing;
        f->setDefaultTextFormat(spacing);
        f->setText(c.text);
        EXPECT_DOUBLE_EQ(f->textWidth(), c.width) << c.text << " spacing " << c.letterSpacing;
        EXPECT_DOUBLE_EQ(f->textHeight(), *c.text ? 24 : 0) << c.text;
    }
}

TEST_F(TextFieldTest, AutoSizeKeepsItsAnchor) {
    struct Case {
        AutoSize mode;
        double x;
    } const cases[] = {
        {AutoSize::None, 100},
        {AutoSize::Left, 100},
        {AutoSize::Center, 100 - (44 - 100) / 2.0},
        {AutoSize::Right, 100 - (44 - 100)},
    };
    for (const auto& c : cases) {
        auto f = field(20);
        f->setX(100);
        f->setAutoSize(c.mode);
        f->setText("abcd");
        EXPECT_DOUBLE_EQ(f->x(), c.x) << static_cast<int>(c.mode);
        EXPECT_DOUBLE_EQ(f->width(), c.mode == AutoSize::None ? 100 : 44);
        EXPECT_DOUBLE_EQ(f->height(), c.mode == AutoSize::None ? 100 : 28);
    }
}

// Its layout waits for a read, so the box a field grows from once it is centred or right-aligned
// must be the one its text was given, not the one it had before.
TEST_F(TextFieldTest, AFieldThatStartsMovingGrowsFromItsLaidOutBox) {
    struct Case {
        AutoSize mode;
        double x;  // after the text grows from 44 to 84 wide
    } const cases[] = {
        {AutoSize::Center, 100 - 40 / 2.0},
        {AutoSize::Right, 100 - 40},
    };
    for (const auto& c : cases) {
        auto f = field(20);
        f->setX(100);
        f->setAutoSize(AutoSize::Left);
        f->setText("abcd");
        f->setAutoSize(c.mode);
        EXPECT_DOUBLE_EQ(f->x(), 100) << static_cast<int>(c.mode);
        f->setText("abcdefgh");
        EXPECT_DOUBLE_EQ(f->x(), c.x) << static_cast<int>(c.mode);
    }
}

TEST_F(TextFieldTest, AutoSizedFieldFollowsLaterFormatChanges) {
    auto f = field(20);
    f->setAutoSize(AutoSize::Left);
    f->setText("abcd");
    TextFormat smaller;
    smaller.size = 10;
    f->setTextFormat(smaller);
    EXPECT_DOUBLE_EQ(f->width(), 24);
    EXPECT_DOUBLE_EQ(f->height(), 16);
    // The default format was not touched: new text is 20 again.
    f->setText("ab");
    EXPECT_DOUBLE_EQ(f->width(), 24);
}

// What no character holds is still measured with the default format: an empty text, and the
// empty line after a final line break. A new default resizes them at once.
TEST_F(TextFieldTest, EmptyLinesFollowTheDefaultFormat) {
    struct Case {
        const char* text;
        bool multiline;
        double heightBefore, heightAfter;  // box heights at sizes 20 and 30
    } const cases[] = {
        {"", false, 24 + 4, 36 + 4},
        {"", true, 24 + 4, 36 + 4},
        {"a\n", true, 24 + 24 + 4, 24 + 36 + 4},
        {"a", true, 24 + 4, 24 + 4},
        {"a\n", false, 24 + 4, 24 + 4},  // on one line a break measures nothing
    };
    for (const auto& c : cases) {
        auto f = field(20);
        f->setMultiline(c.multiline);
        f->setAutoSize(AutoSize::Left);
        f->setText(c.text);
        EXPECT_DOUBLE_EQ(f->height(), c.heightBefore) << '"' << c.text << "\" multiline " << c.multiline;
        TextFormat larger;
        larger.size = 30;
        f->setDefaultTextFormat(larger);
        EXPECT_DOUBLE_EQ(f->height(), c.heightAfter) << '"' << c.text << "\" multiline " << c.multiline;
    }
}

TEST_F(TextFieldTest, WrapsAtSpacesOnlyWhenMultilineAndWordWrap) {
    struct Case {
        bool multiline, wordWrap;
        std::vector<std::string> lines;
    } const cases[] = {
        {true, true, {"aaa bbb ", "cc"}},
        {true, false, {"aaa bbb cc"}},
        {false, true, {"aaa bbb cc"}},
    };
    for (const auto& c : cases) {
        auto f = field(10);  // 5 pixels a character
        f->setWidth(44);    // 40 pixels of room: eight characters
        f->setMultiline(c.multiline);
        f->setWordWrap(c.wordWrap);
        f->setText("aaa bbb cc");
        ASSERT_EQ(f->numLines(), c.lines.size()) << c.multiline << c.wordWrap;
        for (std::size_t i = 0; i < c.lines.size(); ++i) EXPECT_EQ(f->lineText(i), c.lines[i]);
    }
}

TEST_F(TextFieldTest, BreaksLongWordsAndWideTextBetweenCharacters) {
    auto f = field(10);
    f->setWidth(24);  // four narrow characters, two wide ones
    f->setMultiline(true);
    f->setWordWrap(true);
    f->setText("abcdefghij");
    EXPECT_EQ(f->numLines(), 3u);
    EXPECT_EQ(f->lineText(2), "ij");
    f->setText("\xE4\xBD\xA0\xE5\xA5\xBD\xE5\x90\x97");
    EXPECT_EQ(f->numLines(), 2u);
    EXPECT_DOUBLE_EQ(f->textHeight(), 24);
}

TEST_F(TextFieldTest, LineBreaksAndLeading) {
    auto f = field(10);
    TextFormat leading;
    leading.leading = 3;
    f->setDefaultTextFormat(leading);
    f->setMultiline(true);
    f->setText("a\n\nbb");
    EXPECT_EQ(f->numLines(), 3u);
    EXPECT_DOUBLE_EQ(f->textHeight(), 12 * 3 + 3 * 2);
    EXPECT_DOUBLE_EQ(f->textWidth(), 10);
}

TEST_F(TextFieldTest, DefaultFormatInheritsUnsetValues) {
    auto f = field(20);
    TextFormat colour;
    colour.color = 0xFF0000;
    f->setDefaultTextFormat(colour);
    EXPECT_EQ(f->defaultTextFormat().size, 20);
    EXPECT_EQ(f->defaultTextFormat().color, 0xFF0000u);
    EXPECT_EQ(f->defaultTextFormat().font, "_sans");
}

TEST_F(TextFieldTest, FormatsOverRangesAndTheirCommonValues) {
    auto f = field(20);
    f->setText("abcd");
    TextFormat b;
    b.bold = true;
    f->setTextFormat(b, 1, 3);
    EXPECT_EQ(f->getTextFormat(1, 3).bold, true);
    EXPECT_EQ(f->getTextFormat(0, 1).bold, false);
    EXPECT_FALSE(f->getTextFormat(0, 4).bold.has_value());
    EXPECT_EQ(f->getTextFormat(0, 4).size, 20);
    EXPECT_EQ(f->getTextFormat(2, 2), f->defaultTextFormat());
    EXPECT_THROW(f->setTextFormat(b, 3, 5), rt::ArgumentError);
    EXPECT_THROW(f->getTextFormat(3, 2), rt::ArgumentError);
}

TEST_F(TextFieldTest, AntiAliasTypeMustBeKnown) {
    auto f = field();
    f->setAntiAliasType("advanced");
    EXPECT_EQ(f->antiAliasType(), "advanced");
    for (const char* bad : {"", "ADVANCED", "subpixel"}) {
        try {
            f->setAntiAliasType(bad);
            ADD_FAILURE() << "accepted " << bad;
        } catch (const rt::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()),
                      std::string("antiAliasType must be \"normal\" or \"advanced\", not \"") + bad + "\"");
        }
    }
    EXPECT_EQ(f->antiAliasType(), "advanced");
}

TEST_F(TextFieldTest, BoxSizeIsNotAScale) {
    auto f = field();
    f->setWidth(250);
    f->setHeight(30);
    EXPECT_DOUBLE_EQ(f->scaleX(), 1);
    EXPECT_DOUBLE_EQ(f->width(), 250);
    f->setScaleX(2);
    EXPECT_DOUBLE_EQ(f->width(), 500);
}

// A measurement with a format must read what width() reads once the format is applied, for
// every kind of field, and must leave the field as it was.
TEST_F(TextFieldTest, WidthWithAFormatIsTheWidthItWouldTake) {
    struct Case {
        const char* name;
        void (*prepare)(TextField&);
    } const cases[] = {
        {"auto-sized from the left", [](TextField& f) { f.setText("Claim 12"); }},
        {"auto-sized from the centre, scaled",
         [](TextField& f) {
             f.setAutoSize(AutoSize::Center);
             f.setScaleX(0.8);
             f.setX(30);
             f.setText("abc");
         }},
        {"auto-sized from the right, turned",
         [](TextField& f) {
             f.setAutoSize(AutoSize::Right);
             f.setRotation(30);
             f.setText("abc");
         }},
        {"a fixed box", [](TextField& f) { f.setAutoSize(AutoSize::None); f.setText("abcdef"); }},
        {"empty, one default line high", [](TextField& f) { f.setRotation(90); }},
        {"runs of several formats", [](TextField& f) { f.setHtmlText("a<b>bc</b><font size=\"30\">d</font>"); }},
        {"wrapped lines",
         [](TextField& f) {
             f.setMultiline(true);
             f.setWordWrap(true);
             f.setAutoSize(AutoSize::None);
             f.setWidth(60);
             f.setText("ab cd ef gh");
             f.setAutoSize(AutoSize::Left);
             f.setRotation(90);  // the height, which wrapping changes, shows in the width
         }},
        {"lines with leading",
         [](TextField& f) {
             f.setMultiline(true);
             f.setText("a\nbcd\n");
             f.setRotation(90);
         }},
    };
    TextFormat larger;
    larger.size = 26;
    larger.letterSpacing = 3;
    larger.leading = 4;
    TextFormat colourOnly;
    colourOnly.color = 0xFF0000;
    for (const auto& c : cases) {
        for (const TextFormat* format : {&larger, &colourOnly}) {
            auto measured = field();
            auto applied = field();
            for (auto* f : {measured.get(), applied.get()}) {
                f->setAutoSize(AutoSize::Left);
                c.prepare(*f);
            }
            const double before = measured->width(), x = measured->x();
            const auto runs = measured->formatRuns();
            const double width = measured->widthWith(*format);
            applied->setDefaultTextFormat(*format);
            applied->setTextFormat(*format);
            EXPECT_DOUBLE_EQ(width, applied->width()) << c.name;
            EXPECT_DOUBLE_EQ(measured->width(), before) << c.name;
            EXPECT_DOUBLE_EQ(measured->x(), x) << c.name;
            EXPECT_EQ(measured->formatRuns(), runs) << c.name;
        }
    }
}

}  // namespace
