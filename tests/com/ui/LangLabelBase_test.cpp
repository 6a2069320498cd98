/*
 * Runs a language label inside a test runtime and checks how it replaces the symbol's text field,
 * takes its size, registers for its language text and applies its format. The fixture listens on
 * the root for the register event and stores the target of each one, so a test can count
 * registrations per object. A label does its first run and its format updates while frames(n)
 * steps the loop. The tests therefore add the label to the root, call setters, step a frame and
 * read the format back from the shown field.
 */
#include "LangEvent.h"
#include "app/LangLabel.h"
#include "app/LangManager.h"
#include "com/ui/component/LangLabelBase.h"
#include "rt/display/Shape.h"
#include "rt/errors/ArgumentError.h"
#include "rt/text/TextField.h"
#include "rt/tween/Tweens.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using com::ui::component::LangLabelBase;
using host::app::LangLabel;

class LangLabelTest : public testing_support::RuntimeFixture {
protected:
    // The listener must be in place before a label is put on the root, since the label announces
    // itself during its first run there.
    void SetUp() override {
        rt().root().addEventListener(LangEvent::LANG_OBJ_REGIST, [this](rt::events::Event& e) {
            registered.push_back(static_cast<LangEvent&>(e).langTarget);
        });
    }
    std::shared_ptr<LangLabel> label() { return std::make_shared<LangLabel>(rt()); }
    std::size_t registrationsOf(const rt::display::DisplayObject* o) const {
        return static_cast<std::size_t>(std::count(registered.begin(), registered.end(), o));
    }
    // Raw pointers, compared by address and never dereferenced here; a test that counts an object
    // holds its shared_ptr meanwhile.
    std::vector<rt::display::DisplayObject*> registered;
};

TEST_F(LangLabelTest, ShowsAFieldOfItsOwnInPlaceOfThePlacedOne) {
    // The placement's scale becomes size: 450 is 300 * 1.5 and 80 is 40 * 2, after which the
    // label's own scale reads 1, so its text is not stretched.
    rt().setPendingPlacement({"title", 40, 50, 1.5, 2});
    auto l = std::make_shared<LangLabel>(rt());
    EXPECT_DOUBLE_EQ(l->width(), 450);
    EXPECT_DOUBLE_EQ(l->height(), 80);
    EXPECT_DOUBLE_EQ(l->scaleX(), 1);
    EXPECT_DOUBLE_EQ(l->scaleY(), 1);
    ASSERT_EQ(l->numChildren(), 1u);
    EXPECT_EQ(l->getChildAt(0), l->textField());
    EXPECT_NE(l->textField(), l->tf());
    EXPECT_EQ(l->textField()->name(), "tf");
    EXPECT_DOUBLE_EQ(l->textField()->boxWidth(), 450);
    EXPECT_TRUE(l->multiline());
    EXPECT_TRUE(l->wordWrap());
    EXPECT_FALSE(l->textField()->mouseEnabled());
    EXPECT_DOUBLE_EQ(l->fontSize(), 24);
    EXPECT_FALSE(l->doubleClickEnabled());
}

TEST_F(LangLabelTest, ItsOwnFieldTakesThePlacedFieldsPlaceAmongTheParts) {
    // The placed field sits between two shapes, so a label that simply appended its own field
    // would have it at index 2 instead of 1.
    const com::ui::component::Symbol symbol{"LabelBetweenParts", [](rt::Runtime& runtime) {
        auto below = std::make_shared<rt::display::Shape>(runtime);
        auto tf = std::make_shared<rt::text::TextField>(runtime);
        tf->setName("tf");
        auto above = std::make_shared<rt::display::Shape>(runtime);
        return com::ui::component::Symbol::Parts{below, tf, above};
    }};
    auto l = std::make_shared<LangLabelBase>(rt(), symbol);
    ASSERT_EQ(l->numChildren(), 3u);
    EXPECT_EQ(l->getChildAt(1), l->textField());
}

TEST_F(LangLabelTest, GivenSizeWins) {
    auto l = std::make_shared<LangLabel>(rt(), 120.0, 30.0);
    EXPECT_DOUBLE_EQ(l->textField()->boxWidth(), 120);
    EXPECT_DOUBLE_EQ(l->textField()->boxHeight(), 30);
}

// Sizes are set through the DisplayObject base and then by a tween, to prove that both ways end in
// the label's own sizing. A plain display object would change its scale, whereas here the field's
// box takes the new size and the scales stay 1.
TEST_F(LangLabelTest, EveryRoadToTheSizeReachesTheShownField) {
    auto l = label();
    rt::display::DisplayObject& d = *l;
    d.setWidth(150);
    d.setHeight(60);
    EXPECT_DOUBLE_EQ(l->scaleX(), 1);
    EXPECT_DOUBLE_EQ(l->scaleY(), 1);
    EXPECT_DOUBLE_EQ(d.width(), 150);
    EXPECT_DOUBLE_EQ(l->textField()->boxWidth(), 150);
    EXPECT_DOUBLE_EQ(l->textField()->boxHeight(), 60);
    rt().tweens().to(l, {.seconds = 0.1, .to = {{rt::tween::Property::Width, 90}}});
    frames(10);
    EXPECT_DOUBLE_EQ(l->width(), 90);
    EXPECT_DOUBLE_EQ(l->textField()->boxWidth(), 90);
    EXPECT_DOUBLE_EQ(l->textField()->scaleX(), 1);
    EXPECT_DOUBLE_EQ(l->scaleX(), 1);
}

// Being added is not enough to register: the event comes with the first run in the next frame.
// Stepping frames off the root does not use that run up, and leaving and re-entering the root does
// not repeat it.
TEST_F(LangLabelTest, RegistersOnceAtItsFirstRunOnTheRoot) {
    auto l = label();
    frames(2);
    EXPECT_TRUE(registered.empty());
    rt().root().addChild(l);
    EXPECT_TRUE(registered.empty());
    frames(1);
    EXPECT_EQ(registrationsOf(l.get()), 1u);
    l->setLangId("label_tip");  // a label does not announce a new key
    l->setFontSize(30);
    rt().root().removeChild(l);
    rt().root().addChild(l);
    frames(3);
    EXPECT_EQ(registered.size(), 1u);
}

// Off the root the requested update stays undone, so the field still reports size 12 although 40
// was set.
TEST_F(LangLabelTest, NeverShownNeverRegistersNorAppliesItsFormat) {
    auto l = label();
    l->setFontSize(40);
    l->setLabel("x");
    frames(3);
    EXPECT_TRUE(registered.empty());
    EXPECT_EQ(l->textField()->getTextFormat().size, 12);
}

// The recorded default is "0xffffff" while the field really shows 0x000000. Setting the recorded
// value counts as no change, so the field stays black instead of turning white.
TEST_F(LangLabelTest, FontColourEqualToTheRecordedDefaultChangesNothing) {
    auto l = label();
    rt().root().addChild(l);
    l->setLabel("abc");
    frames(1);
    l->setLabel("abc");
    l->setFontColor("0xffffff");
    frames(1);
    EXPECT_EQ(l->textField()->getTextFormat().color, 0x000000u);
    struct Case {
        const char* text;
        std::uint32_t shown;
    } const cases[] = {{"0xff0000", 0xFF0000}, {"255", 0x0000FF}, {"red", 0x0000FF}, {"0x", 0x0000FF}, {"0X00FF00", 0x00FF00}};
    // All cases run on one label, so their order matters: "red" and "0x" give no colour and leave
    // the 0x0000FF that "255" set just before. The getter returns the given text even then.
    for (const auto& c : cases) {
        l->setFontColor(c.text);
        frames(1);
        EXPECT_EQ(l->textField()->getTextFormat().color, c.shown) << c.text;
        EXPECT_EQ(l->fontColor(), c.text);
    }
}

TEST_F(LangLabelTest, LabelIsHtmlAndReadsBackPlain) {
    auto l = label();
    rt().root().addChild(l);
    frames(1);
    // The tags turn into formatting: the field becomes bold, and the getter returns the text
    // without them.
    l->setLabel("<b>A</b>");
    EXPECT_EQ(l->label(), "A");
    EXPECT_EQ(l->textField()->getTextFormat().bold, true);
}

// Bold from the HTML text serves as the marker here. An update writes the plain format over it, so
// bold surviving the frame shows that no update ran.
TEST_F(LangLabelTest, FontSizeEqualToThePlacedSizeRequestsNoUpdate) {
    auto l = label();
    rt().root().addChild(l);
    frames(1);
    l->setLabel("<b>A</b>");
    // 24 is the size the label starts with, so this setter finds no change; 30 differs and brings
    // the update that clears the bold.
    l->setFontSize(24);
    frames(1);
    EXPECT_EQ(l->textField()->getTextFormat().bold, true);  // an update would have applied plain
    l->setFontSize(30);
    frames(1);
    EXPECT_EQ(l->textField()->getTextFormat().bold, false);
    EXPECT_EQ(l->textField()->getTextFormat().size, 30);
}

TEST_F(LangLabelTest, SettersChangeTheFormatAtTheNextRender) {
    auto l = label();
    rt().root().addChild(l);
    l->setLabel("a");
    l->setTextSpace(3);
    l->setLineSpace(4);
    l->setTextAlign("center");
    // Still the old spacing: the three setters have recorded their values, and the field gets them
    // together in the next frame.
    EXPECT_EQ(l->textField()->getTextFormat().letterSpacing, 0);
    frames(1);
    const auto shown = l->textField()->getTextFormat();
    EXPECT_EQ(shown.letterSpacing, 3);
    EXPECT_EQ(shown.leading, 4);
    EXPECT_EQ(shown.align, "center");
    EXPECT_EQ(shown.size, 24);
}

// The label is never put on the root and no frame is stepped, so the font can only have reached
// the field inside the setter itself.
TEST_F(LangLabelTest, SetFontNameAppliesAtOnce) {
    auto l = label();
    l->setLabel("a");
    l->setFontName("Hei", 0, true, "advanced");
    EXPECT_EQ(l->textField()->getTextFormat().font, "Hei");
    EXPECT_TRUE(l->textField()->embedFonts());
    EXPECT_EQ(l->textField()->antiAliasType(), "advanced");
    l->setFontName("Song");  // no type given: the field keeps its own
    EXPECT_EQ(l->textField()->antiAliasType(), "advanced");
    EXPECT_FALSE(l->textField()->embedFonts());
    // An unknown anti-alias type is rejected with an exception when fonts are embedded.
    EXPECT_THROW(l->setFontName("Song", 0, true, "crisp"), rt::ArgumentError);
}

TEST_F(LangLabelTest, WhatTheManagerSetsIsAppliedByTheSameRun) {
    // The manager has to exist before the label's first run, because the run's register event is
    // what leads it to set text and font.
    host::app::LangManager manager(rt(), host::app::LangManager::demoLanguage());
    auto l = label();
    l->setLangId("label_title");
    rt().root().addChild(l);
    frames(1);
    EXPECT_EQ(l->label(), "俱乐部");
    const auto shown = l->textField()->getTextFormat();
    EXPECT_EQ(shown.font, "FZZhunYuan");
    EXPECT_EQ(shown.bold, false);  // the update ran after the manager and applied the format
    EXPECT_TRUE(l->isSetFont());
    EXPECT_EQ(l->langIdCount(), 1);
    EXPECT_TRUE(l->textField()->embedFonts());
}

TEST_F(LangLabelTest, MissingFieldIsAClearError) {
    // A symbol builder that returns no parts; the error must name the symbol and the field it
    // lacks.
    struct Bare : LangLabelBase {
        explicit Bare(rt::Runtime& r) : LangLabelBase(r, {"Bare", [](rt::Runtime&) { return com::ui::component::Symbol::Parts{}; }}) {}
    };
    try {
        Bare bare(rt());
        FAIL();
    } catch (const rt::ArgumentError& e) {
        EXPECT_STREQ(e.what(), "Bare: the symbol has no text field \"tf\"");
    }
}

}  // namespace
