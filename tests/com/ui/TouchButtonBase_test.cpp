/*
 * Exercises the touch button through its public calls: size and scale, styles, label fitting, text
 * placement, language registration, icons and broken symbols. Setters that affect the text request
 * a layout, which runs in the next frame while the button is on the root and calls the
 * auto-refresh callback, so counting callbacks counts layouts. A label that is too wide first
 * shrinks the font down to a minimum; if that fails, the button writes a trace line and widens
 * itself over the next three frames. Expected widths are worked out from the fixed default font
 * metrics.
 */
#include "LangEvent.h"
#include "app/FeatureTouchButton.h"
#include "app/LangLabel.h"
#include "app/LangManager.h"
#include "app/TouchButtonClasses.h"
#include "com/ui/component/TouchButtonBase.h"
#include "rt/display/Bitmap.h"
#include "rt/display/BitmapData.h"
#include "rt/display/Shape.h"
#include "rt/errors/ArgumentError.h"
#include "rt/errors/ClassNotFoundError.h"
#include "rt/tween/Tweens.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using com::ui::component::TouchButtonBase;
using host::app::FeatureTouchButton;

// Start of the trace line written when a label does not fit even after shrinking; the label text
// follows it directly, so tests compare the whole line.
constexpr const char* kTooLongLine = "-----当前文本超框---无法再缩小字体--: ";

// Default metrics with the drawn letter spacing of 5: a label character is size / 2 + 5 wide and
// a field is 4 wider than its text.
double labelWidth(std::size_t characters, double size) { return static_cast<double>(characters) * (size / 2 + 5) + 4; }

class TouchButtonTest : public testing_support::RuntimeFixture {
protected:
    void SetUp() override {
        host::app::registerTouchButtons(rt(), {"TouchButton_Test"});
        rt().root().addEventListener(LangEvent::LANG_OBJ_REGIST, [this](rt::events::Event& e) {
            registered.push_back(static_cast<LangEvent&>(e).langTarget);
        });
    }
    // The size arrives as the placement's horizontal scale: for 300 and a drawn width of 160 that
    // is 1.875, which the button has to turn back into a width.
    std::shared_ptr<TouchButtonBase> placed(double width = 300) {
        return rt().classes().createPlacedAs<TouchButtonBase>(
            "TouchButton_Test", rt(), {"btn", 10, 20, width / FeatureTouchButton::kDrawnWidth, 1});
    }
    std::shared_ptr<TouchButtonBase> made(std::optional<double> width, std::optional<double> height = {},
                                          std::string label = "") {
        return std::make_shared<FeatureTouchButton>(rt(), "TouchButton_Test", width, height, std::move(label));
    }
    // Shown, first run done, with a counter of text placements.
    std::shared_ptr<TouchButtonBase> shown(std::shared_ptr<TouchButtonBase> b) {
        // The callback is set before the button is shown, then the counter is cleared, so a test
        // sees only the placements it causes after the first run.
        b->setAutoRefreshCall([this] { ++placements; });
        rt().root().addChild(b);
        frames(1);
        placements = 0;
        return b;
    }
    // Counts by address, which tells apart several controls that registered in the same frame.
    std::size_t countOf(const rt::display::DisplayObject* o) const {
        return static_cast<std::size_t>(std::count(registered.begin(), registered.end(), o));
    }
    std::vector<rt::display::DisplayObject*> registered;
    int placements = 0;
};

struct GeometryCase {
    const char* name;
    std::optional<double> placedWidth;  // else made with the given size
    std::optional<double> width, height;
    // The reported sizes are those seen from outside; inner is the width in container units,
    // reported width / scale.
    double reportedWidth, reportedHeight, scale, inner;
};

// A given height is used only to find the scale, against the drawn height of 72: 36 gives 36 / 72
// = 0.5, and width 200 then needs an inner width of 200 / 0.5 = 400. Without a height the scale is
// 1.
const GeometryCase kGeometry[] = {
    {"PlacedStretchedTo300", 300, {}, {}, 300, 72, 1, 300},
    {"PlacedAtItsDrawnWidth", 160, {}, {}, 160, 72, 1, 160},
    {"Width200Height36IsHalfScale", {}, 200, 36, 200, 36, 0.5, 400},
    {"Height72KeepsScale1", {}, 200, 72, 200, 72, 1, 200},
    {"WidthOnly", {}, 250, {}, 250, 72, 1, 250},
};

class TouchButtonGeometry : public TouchButtonTest, public ::testing::WithParamInterface<GeometryCase> {};

TEST_P(TouchButtonGeometry, TakesItsSizeAndScale) {
    const GeometryCase& c = GetParam();
    auto b = c.placedWidth ? placed(*c.placedWidth) : made(c.width, c.height);
    EXPECT_DOUBLE_EQ(b->width(), c.reportedWidth);
    EXPECT_DOUBLE_EQ(b->height(), c.reportedHeight);
    EXPECT_DOUBLE_EQ(b->scale(), c.scale);
    EXPECT_DOUBLE_EQ(b->innerWidth(), c.inner);
    EXPECT_DOUBLE_EQ(b->background()->width(), c.inner);  // in container units
    EXPECT_DOUBLE_EQ(b->container()->scaleX(), c.scale);
    // The scale sits on the container inside; the button's own scale stays 1, or the size would be
    // scaled twice.
    EXPECT_DOUBLE_EQ(b->scaleX(), 1);
    EXPECT_DOUBLE_EQ(b->scaleY(), 1);
}

INSTANTIATE_TEST_SUITE_P(Sizes, TouchButtonGeometry, ::testing::ValuesIn(kGeometry),
                         [](const ::testing::TestParamInfo<GeometryCase>& c) { return std::string(c.param.name); });

TEST_F(TouchButtonTest, PlacedButtonKeepsItsPlacementAndTheSymbolsParts) {
    auto b = placed();
    EXPECT_EQ(b->name(), "btn");
    EXPECT_DOUBLE_EQ(b->x(), 10);
    EXPECT_EQ(b->className(), "TouchButton_Test");
    ASSERT_EQ(b->numChildren(), 1u);
    EXPECT_EQ(b->getChildAt(0), b->container());
    const auto& cont = *b->container();
    // Three parts come from the symbol and two number fields are added on top, the shadow first so
    // that it lies behind its number.
    ASSERT_EQ(cont.numChildren(), 5u);
    EXPECT_EQ(cont.getChildAt(3), b->numShadowTextField());  // above the symbol's own parts
    EXPECT_EQ(cont.getChildAt(4), b->numTextField());
    for (const auto& f : {b->textField(), b->shadowTextField(), b->numTextField(), b->numShadowTextField()}) {
        EXPECT_FALSE(f->mouseEnabled());
        EXPECT_EQ(f->autoSize(), rt::text::AutoSize::Left);
    }
    EXPECT_TRUE(b->cacheAsBitmap());
    EXPECT_FALSE(b->doubleClickEnabled());
    EXPECT_EQ(b->label(), "");
    EXPECT_EQ(b->fontSize(), 30);
}

// Width and height are set through the DisplayObject base and by a tween. Each width reaches the
// background, while heights of 500 and 9 are ignored: the height follows from the scale alone.
TEST_F(TouchButtonTest, EveryRoadToTheSizeReachesTheButtonsRules) {
    auto b = made(160.0);
    ASSERT_EQ(b->numChildren(), 1u);  // whole when made
    EXPECT_EQ(b->getChildAt(0), b->container());
    rt::display::DisplayObject& d = *b;
    d.setHeight(500);
    d.setWidth(300);
    EXPECT_DOUBLE_EQ(b->scaleX(), 1);
    EXPECT_DOUBLE_EQ(b->scaleY(), 1);
    EXPECT_DOUBLE_EQ(d.width(), 300);
    EXPECT_DOUBLE_EQ(d.height(), 72);
    EXPECT_DOUBLE_EQ(b->background()->width(), 300);
    rt().tweens().to(b, {.seconds = 0.1, .to = {{rt::tween::Property::Width, 200}, {rt::tween::Property::Height, 9}}});
    frames(10);
    EXPECT_DOUBLE_EQ(b->width(), 200);
    EXPECT_DOUBLE_EQ(b->innerWidth(), 200);
    EXPECT_DOUBLE_EQ(b->background()->width(), 200);
    EXPECT_DOUBLE_EQ(b->height(), 72);
    EXPECT_DOUBLE_EQ(b->scaleX(), 1);
    EXPECT_DOUBLE_EQ(b->scaleY(), 1);
}

TEST_F(TouchButtonTest, SizeAndScaleRequestNoLayout) {
    auto b = shown(placed());
    // The outer width of 300 is kept when the scale changes, so the inner width becomes 300 / 2 =
    // 150 and the height 72 * 2 = 144.
    b->setScale(2);
    EXPECT_DOUBLE_EQ(b->innerWidth(), 150);
    EXPECT_DOUBLE_EQ(b->height(), 144);
    EXPECT_DOUBLE_EQ(b->background()->width(), 150);
    b->setWidth(400);
    EXPECT_DOUBLE_EQ(b->width(), 400);
    EXPECT_DOUBLE_EQ(b->innerWidth(), 200);
    // The width of 500 is taken and the height of 10 is not.
    b->setSize(500, 10);
    b->setHeight(10);
    EXPECT_DOUBLE_EQ(b->height(), 144);
    frames(2);
    // None of these calls places the texts again; only the background and the container follow.
    EXPECT_EQ(placements, 0);
}

struct StyleCase {
    int bgType;
    std::uint32_t colour;
    int frame;
};

// Several types share a look: 1, 2 and 4 use frame 4, and 3 and 5 use frame 5. Values outside the
// known range, here 9 and -1, look like type 0.
const StyleCase kStyles[] = {
    {0, 0x333333, 1}, {1, 0x535050, 4}, {2, 0x535050, 4}, {3, 0xB25B14, 5}, {4, 0x535050, 4},
    {5, 0xB25B14, 5}, {6, 0x306F21, 6}, {7, 0xFFFFFF, 7}, {8, 0x535050, 8}, {9, 0x333333, 1},
    {-1, 0x333333, 1},
};

TEST_F(TouchButtonTest, BackgroundStyles) {
    for (const auto& c : kStyles) {
        auto b = placed();
        b->setLabel("AB");
        // Both shadows are switched on first; otherwise finding them hidden afterwards would not
        // prove that setBgType hides them.
        b->shadowTextField()->setVisible(true);
        b->numShadowTextField()->setVisible(true);
        b->setBgType(c.bgType);
        EXPECT_EQ(b->bgType(), c.bgType);
        EXPECT_EQ(b->textField()->getTextFormat().color, c.colour) << c.bgType;
        EXPECT_EQ(b->textFieldFormat().color, c.colour) << c.bgType;
        EXPECT_EQ(b->background()->currentFrame(), c.frame) << c.bgType;
        EXPECT_FALSE(b->background()->isPlaying());
        EXPECT_FALSE(b->shadowTextField()->visible());
        EXPECT_FALSE(b->numShadowTextField()->visible());
        EXPECT_EQ(b->shadowFormat().color, 0x000000u);  // the shadow keeps its colour
    }
}

TEST_F(TouchButtonTest, ConstructionStyleIsApplied) {
    // Style 6 is passed to the constructor and must show at once: the button is never put on the
    // root and no frame runs.
    auto b = std::make_shared<FeatureTouchButton>(rt(), "TouchButton_Test", 200.0, std::nullopt, "", 30, 6);
    EXPECT_EQ(b->background()->currentFrame(), 6);
    EXPECT_EQ(b->textFieldFormat().color, 0x306F21u);
}

TEST_F(TouchButtonTest, LabelShrinksInOneLayoutUntilItFits) {
    // The room is the inner width less 25 at either end. Eight characters take 8 * 20 + 4 = 164 at
    // size 30, 152 at 27 and 148 at 26, so 26 is the first size to fit.
    auto b = shown(made(200.0));  // room 150
    b->setLabel("ABCDEFGH");     // 164 wide at 30, 148 at 26
    frames(1);
    EXPECT_EQ(b->fontSize(), 26);
    // Several sizes may be tried, but the texts are placed once, after the size is settled.
    EXPECT_EQ(placements, 1);
    EXPECT_DOUBLE_EQ(b->textField()->width(), labelWidth(8, 26));
    EXPECT_EQ(b->shadowTextField()->getTextFormat().size, 26);
    for (const auto& f : {b->textField(), b->shadowTextField(), b->numTextField(), b->numShadowTextField()}) {
        EXPECT_EQ(f->defaultTextFormat().size, 26);  // the number fields have no own format
    }
    EXPECT_TRUE(traceLines().empty());
    // A widening would run in these three frames.
    frames(3);
    EXPECT_DOUBLE_EQ(b->width(), 200);  // it fitted: no widening
}

// Room 150; a label of n characters at size s is n * (s / 2 + 5) + 4 wide.
struct FitCase {
    const char* says;
    const char* label;
    int fontSize;
    int minFontSize;
    // The font size expected after the layout, and then whether the trace line is expected with
    // it.
    int kept;
    bool tooLong;
};

TEST_F(TouchButtonTest, FitKeepsTheLargestSizeThatFitsFromTheCurrentDownToTheMinimum) {
    // Nine characters are 9 * 16 + 4 = 148 wide at 22 and 152.5 at 23, so only 22 fits; ten are
    // 164 at 22 and never fit. A current size of 20 below a minimum of 22 is not raised to it: the
    // minimum limits shrinking and nothing else.
    const FitCase cases[] = {
        {"a label that fits keeps the size", "ABCDEFG", 30, 22, 30, false},
        {"one size smaller fits", "ABCDEFGH", 27, 22, 26, false},
        {"a size between fits", "ABCDEFGH", 30, 22, 26, false},
        {"only the minimum fits", "ABCDEFGHI", 30, 22, 22, false},
        {"not even the minimum fits", "ABCDEFGHIJ", 30, 22, 22, true},
        {"a higher minimum stops the shrinking", "ABCDEFGHI", 30, 25, 25, true},
        {"a size below the minimum stays", "ABCDEFGHIJKLMN", 20, 22, 20, true},
        {"the minimum as the size stays", "ABCDEFGHIJ", 22, 22, 22, true},
    };
    for (const FitCase& c : cases) {
        SCOPED_TRACE(c.says);
        auto b = shown(made(200.0));
        b->setMinFontSize(c.minFontSize);
        b->setFontSize(c.fontSize);
        b->setLabel(c.label);
        // Trace lines pile up over the cases, so each case compares only those written after this
        // point.
        const std::size_t before = traceLines().size();
        // Exactly one frame: the widening of a label that is too long would add its own trace
        // lines in the frames after it.
        frames(1);
        EXPECT_EQ(b->fontSize(), c.kept);
        EXPECT_EQ(b->textField()->getTextFormat().size, c.kept);
        const std::vector<std::string> tooLong = {std::string(kTooLongLine) + c.label};
        EXPECT_EQ(std::vector<std::string>(traceLines().begin() + static_cast<std::ptrdiff_t>(before), traceLines().end()),
                  c.tooLong ? tooLong : std::vector<std::string>{});
        rt().root().removeChild(b);
    }
}

// Metrics whose text doubles in width above size 24: the search cannot guess the size from two
// ends, and must still keep the one stepping down would.
class SteppedMetrics : public rt::text::FontMetrics {
public:
    // Width jumps from 12 at size 24 to 25 at size 25, so a size estimated in proportion from the
    // widths at 30 and 22 would miss the answer.
    double advance(char32_t, const rt::text::GlyphStyle& style) const override {
        return style.size <= 24 ? style.size / 2 : style.size;
    }
};

TEST_F(TouchButtonTest, FitKeepsTheLargestSizeThatFitsWhateverTheMetrics) {
    auto b = shown(made(200.0));  // room 150
    // Set on the label field before the text, so the layout already measures with it. With the
    // spacing of 5 the label needs 8 * 17 + 4 = 140 at 24 and 8 * 30 + 4 = 244 at 25.
    b->textField()->setMetrics(std::make_shared<SteppedMetrics>());
    b->setLabel("ABCDEFGH");  // 140 wide at 24, 244 at 25
    frames(1);
    EXPECT_EQ(b->fontSize(), 24);
    EXPECT_DOUBLE_EQ(b->textField()->width(), labelWidth(8, 24));
}

TEST_F(TouchButtonTest, LabelTooLongAtTheSmallestSizeWidensOverThreeFrames) {
    auto b = shown(made(200.0));
    b->setLabel("ABCDEFGHIJ");  // 164 wide even at 22
    frames(1);
    EXPECT_EQ(b->fontSize(), 22);
    ASSERT_EQ(traceLines().size(), 1u);
    EXPECT_EQ(traceLines()[0], std::string(kTooLongLine) + "ABCDEFGHIJ");
    // More frames than the widening needs, to show that it stops after three.
    frames(5);
    const std::vector<std::string> expected = {std::string(kTooLongLine) + "ABCDEFGHIJ", "------refreshBtnSize",
                                               "------refreshBtnSize", "------refreshBtnSize"};
    EXPECT_EQ(traceLines(), expected);
    // The text plus 25 at either end: 164 + 50 = 214.
    EXPECT_DOUBLE_EQ(b->width(), labelWidth(10, 22) + 50);
    EXPECT_DOUBLE_EQ(b->background()->width(), labelWidth(10, 22) + 50);
    EXPECT_DOUBLE_EQ(b->textField()->x(), 25);  // centred in the widened room

    // A later, shorter label keeps the shrunk size and the widened width.
    b->setLabel("AB");
    // "AB" would fit at 30 in the original width, but neither the size nor the width goes back by
    // itself. No new trace line appears either, so no second widening began.
    frames(3);
    EXPECT_EQ(b->fontSize(), 22);
    EXPECT_DOUBLE_EQ(b->width(), labelWidth(10, 22) + 50);
    EXPECT_EQ(traceLines().size(), 4u);

    // Equal to the shrunk size: nothing; reset: the construction size at the next layout.
    placements = 0;
    // The setter compares with the shrunk size of 22 and not with the 30 the button was made with,
    // so it requests no layout.
    b->setFontSize(22);
    frames(1);
    EXPECT_EQ(placements, 0);
    b->resetFontSize();
    frames(1);
    EXPECT_EQ(b->fontSize(), 30);
    EXPECT_EQ(placements, 1);
}

TEST_F(TouchButtonTest, WideningOfAScaledButtonKeepsTheScale) {
    // Height 36 gives scale 0.5 and an inner width of 200. Fitting works in container units, so
    // the label shrinks and widens as in a 200 wide button: inner 214, outer 107.
    auto b = shown(made(100.0, 36.0));  // scale 0.5, inner 200
    b->setLabel("ABCDEFGHIJ");
    frames(4);
    EXPECT_DOUBLE_EQ(b->innerWidth(), labelWidth(10, 22) + 50);
    EXPECT_DOUBLE_EQ(b->width(), (labelWidth(10, 22) + 50) * 0.5);
}

TEST_F(TouchButtonTest, WideningWithoutAutoSizeRunsThreeFramesWithoutResizing) {
    auto b = shown(made(200.0));
    // The frames and their trace lines still run; what is switched off is the change of width.
    b->setIsAutoBtnSize(false);
    b->setLabel("ABCDEFGHIJ");
    frames(5);
    EXPECT_EQ(traceLines().size(), 4u);
    EXPECT_DOUBLE_EQ(b->width(), 200);
    EXPECT_EQ(placements, 4);  // the layout, then one placing per widening frame
}

TEST_F(TouchButtonTest, NumberWithItsOwnFormatKeepsItsSizeWhileTheLabelShrinks) {
    auto b = shown(made(200.0));
    // Gives the number a format of its own, made while the size is still 30; without one it shares
    // the label's format and shrinks with it.
    b->setDiffFormat(true);
    ASSERT_TRUE(b->numtextFieldFormat().has_value());
    b->setNum("12");
    // The label and the number must share the room of 150: 124 alone would fit, and the number's
    // 44 is what forces the shrinking.
    b->setLabel("ABCDEF");  // 124 + 44 at 30: shrinks
    frames(1);
    EXPECT_LT(b->fontSize(), 30);
    EXPECT_EQ(b->numTextField()->getTextFormat().size, 30);
    b->setDiffFormat(false);
    // Dropping the own format puts the number back to the label's size at once, with no frame in
    // between.
    EXPECT_FALSE(b->numtextFieldFormat().has_value());
    EXPECT_EQ(b->numTextField()->getTextFormat().size, b->fontSize());
}

TEST_F(TouchButtonTest, EmptyNumberMeasuresNothing) {
    auto b = shown(placed());
    b->setLabel("AB");
    frames(1);
    const double w = b->textField()->width();
    // Were this gutter counted, the label would be moved off the centre. With the number taken as
    // 0 wide, the label of 44 starts at (300 - 44) / 2 = 128.
    EXPECT_GT(b->numTextField()->width(), 0);  // an empty field still has its gutter
    EXPECT_DOUBLE_EQ(b->textField()->x(), (300 - w) / 2);
}

// Setters only mark the button for layout, so four calls before one frame cost one placement and
// the last values win together.
TEST_F(TouchButtonTest, FourSettersBeforeARenderGiveOneLayout) {
    auto b = shown(placed());
    b->setLabel("AB");
    b->setNum("1");
    b->setTextAlign("left");
    b->setFontSize(28);
    frames(1);
    EXPECT_EQ(placements, 1);
    EXPECT_EQ(b->fontSize(), 28);
    EXPECT_EQ(b->num(), "1");
}

TEST_F(TouchButtonTest, ConstructionLabelIsRecordedNotShown) {
    // The text given to the constructor is remembered for comparison but never written to the
    // field. Setting the same text is then no change and shows nothing; a different text goes
    // through.
    auto b = shown(made(200.0, std::nullopt, "OK"));
    EXPECT_EQ(b->label(), "");
    b->setLabel("OK");
    frames(1);
    EXPECT_EQ(b->label(), "");
    EXPECT_EQ(placements, 0);
    b->setLabel("Go");
    frames(1);
    EXPECT_EQ(b->label(), "Go");
    EXPECT_EQ(b->shadowTextField()->text(), "Go");
}

// Expected positions in container units for one alignment; the two shadow fields are checked
// against these with their own offset.
struct AlignCase {
    const char* align;
    int fontType;
    double labelX, numberX, y;
};

// Inner width 300, label "AB" and number "12" both 44 wide, offsets 10 and 6.
const AlignCase kAligns[] = {
    {"left", 0, 35 + 44, 35, 14},
    {"center", 0, 44 + (300 - 10 - 6 - 44 - 44) / 2.0 + 10, 35, 14},
    {"right", 0, 300 - 44 - 25 - 6 - 5, 35, 14},
    {"right", 1, 300 - 44 - 25 - 6 - 5, 35, 23},
    {"middle", 0, 25, 0, 14},  // unknown: both keep their places
    {"Center", 0, 25, 0, 14},
};

TEST_F(TouchButtonTest, PlacesTheTextsForEachAlignment) {
    for (const auto& c : kAligns) {
        auto b = placed();
        b->setLabel("AB");
        b->setNum("12");
        b->setTextOffsetLeft(10);
        b->setTextOffsetRight(6);
        b->setTextAlign(c.align);
        // Font type 1 sits 9 lower than type 0, at 23 instead of 14, for the label and the number
        // alike.
        if (c.fontType) b->setFontName("Hei", c.fontType);
        rt().root().addChild(b);
        frames(1);
        const std::string what = std::string(c.align) + " type " + std::to_string(c.fontType);
        EXPECT_DOUBLE_EQ(b->textField()->x(), c.labelX) << what;
        EXPECT_DOUBLE_EQ(b->numTextField()->x(), c.numberX) << what;
        EXPECT_DOUBLE_EQ(b->textField()->y(), c.y) << what;
        EXPECT_DOUBLE_EQ(b->numTextField()->y(), c.y) << what;
        EXPECT_DOUBLE_EQ(b->shadowTextField()->x(), b->textField()->x()) << what;
        // A shadow lies straight below its text by 2, with no sideways shift.
        EXPECT_DOUBLE_EQ(b->shadowTextField()->y(), c.y + 2) << what;
        EXPECT_DOUBLE_EQ(b->numShadowTextField()->x(), b->numTextField()->x()) << what;
        EXPECT_DOUBLE_EQ(b->numShadowTextField()->y(), c.y + 2) << what;
        rt().root().removeChild(b);
    }
}

TEST_F(TouchButtonTest, SetFontNameReachesEveryFieldAndFormat) {
    auto b = shown(placed());
    // Switched on first so that the number's own format exists; the font has to reach that one as
    // well as the label's.
    b->setDiffFormat(true);
    b->setFontName("Hei", 1, true, "advanced");
    for (const auto& f : {b->textField(), b->shadowTextField(), b->numTextField(), b->numShadowTextField()}) {
        EXPECT_TRUE(f->embedFonts());
        EXPECT_EQ(f->antiAliasType(), "advanced");
    }
    EXPECT_EQ(b->textFieldFormat().font, "Hei");
    EXPECT_EQ(b->numtextFieldFormat()->font, "Hei");
    EXPECT_EQ(b->fontType(), 1);
    frames(1);
    EXPECT_EQ(placements, 1);
    EXPECT_EQ(b->shadowTextField()->getTextFormat().font, "Hei");
    b->setFontName("Song", 0, false, "normal");  // without embedded fonts the type is kept
    EXPECT_EQ(b->textField()->antiAliasType(), "advanced");
    EXPECT_THROW(b->setFontName("Song", 0, true, "sharp"), rt::ArgumentError);
}

TEST_F(TouchButtonTest, TextSpaceReachesEveryFormat) {
    auto b = shown(placed());
    b->setDiffFormat(true);
    b->setLabel("AB");
    // Without the default spacing of 5 a character at size 30 is 15 wide, so "AB" takes 2 * 15 + 4
    // = 34 after the layout.
    b->setTextSpace(0);
    frames(1);
    EXPECT_EQ(b->textField()->getTextFormat().letterSpacing, 0);
    EXPECT_EQ(b->numtextFieldFormat()->letterSpacing, 0);
    EXPECT_DOUBLE_EQ(b->textField()->width(), 2 * 15 + 4);
}

TEST_F(TouchButtonTest, LangIdAnnouncesOnlyWhileShown) {
    auto b = placed();
    // Off the root the key is stored without an event; the first run then announces the button
    // once.
    b->setLangId("btn_confirm");
    EXPECT_TRUE(registered.empty());
    rt().root().addChild(b);
    frames(1);
    EXPECT_EQ(countOf(b.get()), 1u);  // the first run's event carries the key
    // While shown, each call announces the button, even with the key it already has: 1 + 2 = 3.
    b->setLangId("btn_confirm");
    b->setLangId("btn_long");
    EXPECT_EQ(countOf(b.get()), 3u);
    rt().root().removeChild(b);
    // Off the root again, so the call sends nothing, and the finished first run is not repeated in
    // the frames that follow.
    b->setLangId("x");
    frames(2);
    EXPECT_EQ(countOf(b.get()), 3u);
}

TEST_F(TouchButtonTest, ManagerTextIsLaidOutBeforeTheFirstDraw) {
    // Made first, so that it is there to answer the register event of the button's first run.
    host::app::LangManager manager(rt(), host::app::LangManager::demoLanguage());
    auto b = made(200.0);
    b->setLangId("btn_long");
    int drawnAt = -1;
    rt().root().addChild(b);
    frames(1);
    drawnAt = b->fontSize();
    EXPECT_EQ(b->label(), "领取全部奖励并返回主界面");
    // The manager's text arrived in the first run, and the same frame already shrank it to 22, the
    // smallest size tried by default. Had the layout waited a frame, the size would still be 30
    // here.
    EXPECT_EQ(drawnAt, 22);
    EXPECT_EQ(b->textFieldFormat().font, "FZZhunYuan");
    EXPECT_EQ(b->fontType(), 1);
    EXPECT_TRUE(b->isSetFont());
    EXPECT_EQ(b->langIdCount(), 1);
}

// Two kinds of control start in the same frame, and none of them may swallow or repeat another's
// event.
TEST_F(TouchButtonTest, TwoLabelsAndAButtonShownInOneFrameEachRegisterOnce) {
    auto first = std::make_shared<host::app::LangLabel>(rt());
    auto second = std::make_shared<host::app::LangLabel>(rt());
    auto button = placed();
    for (const auto& o : std::vector<std::shared_ptr<rt::display::DisplayObject>>{first, second, button}) {
        rt().root().addChild(o);
    }
    EXPECT_TRUE(registered.empty());
    frames(1);
    EXPECT_EQ(registered.size(), 3u);
    EXPECT_EQ(countOf(first.get()), 1u);
    EXPECT_EQ(countOf(second.get()), 1u);
    EXPECT_EQ(countOf(button.get()), 1u);
    frames(3);
    EXPECT_EQ(registered.size(), 3u);
}

// A root that refuses to be queried counts as the control being on it.
TEST_F(TouchButtonTest, ARootRefusingQueriesCountsAsTheControlsBeingOnIt) {
    rt().classes().registerBitmap("Icon_Coin", [] { return std::make_shared<rt::display::BitmapData>(30, 30); });
    auto b = placed();
    auto label = std::make_shared<host::app::LangLabel>(rt());
    // From here on the root refuses to be asked whether it holds a control, and the controls take
    // that as a yes.
    rt().root().setRestrictions({false, false, true});
    rt().root().addChild(b);  // the first runs come at once, as the root cannot be asked
    rt().root().addChild(label);
    EXPECT_EQ(countOf(b.get()), 1u);
    EXPECT_EQ(countOf(label.get()), 1u);
    b->setLangId("ok");
    EXPECT_EQ(countOf(b.get()), 2u);
    // The icon is created at once, as for a shown button; no frame has been stepped yet.
    b->setIconClass("Icon_Coin");
    EXPECT_NE(b->icon(), nullptr);
    frames(2);
    EXPECT_EQ(loop().uncaughtErrors(), 0u);
}

TEST_F(TouchButtonTest, NeverShownButtonNeverLaysOut) {
    // Without being on the root the button neither lays out nor registers, though the setter has
    // requested a layout.
    auto b = placed();
    b->setAutoRefreshCall([this] { ++placements; });
    b->setLabel("AB");
    frames(3);
    EXPECT_EQ(placements, 0);
    EXPECT_TRUE(registered.empty());
}

TEST_F(TouchButtonTest, ALayoutCallbackCannotQueueAnotherButton) {
    // Both buttons have had their first run, so a missing layout of the other one cannot be put
    // down to its not being shown.
    auto a = shown(placed());
    auto other = shown(placed());
    other->setAutoRefreshCall(nullptr);
    const double before = other->textField()->x();
    // A setter called from a layout callback still writes its text, but the layout it asks for is
    // dropped and not moved to a later frame. Code that changes another button from such a
    // callback cannot count on that button being placed again.
    a->setAutoRefreshCall([&] { other->setLabel("late"); });
    a->setLabel("AB");
    frames(3);
    EXPECT_EQ(other->label(), "late");                   // written at once
    EXPECT_DOUBLE_EQ(other->textField()->x(), before);  // but never laid out
}

TEST_F(TouchButtonTest, EnabledSwitchesMouseInputOfTheButtonAndItsChildren) {
    auto b = placed();
    EXPECT_TRUE(b->enabled());
    b->setEnabled(false);
    EXPECT_FALSE(b->enabled());
    EXPECT_FALSE(b->mouseEnabled());
    EXPECT_FALSE(b->mouseChildren());
    b->setEnabled(true);
    EXPECT_TRUE(b->enabled());
    // Enabled is read from the two mouse flags and not stored apart: turning off the children
    // alone already makes it false.
    b->setMouseChildren(false);
    EXPECT_FALSE(b->enabled());
}

class TouchButtonIconTest : public TouchButtonTest {
protected:
    void SetUp() override {
        // The base setup comes first, as it registers the button class and the listener these
        // tests rely on.
        TouchButtonTest::SetUp();
        // Icons can come from a display class or from bitmap data, and the two are registered and
        // built in different ways; these two names cover both.
        rt().classes().registerClass("Icon_Star", [](rt::Runtime& r) {
            auto s = std::make_shared<rt::display::Sprite>(r);
            auto d = std::make_shared<rt::display::Shape>(r);
            d->drawRect({0, 0, 40, 20});
            s->addChild(d);
            return s;
        });
        rt().classes().registerBitmap("Icon_Coin", [] { return std::make_shared<rt::display::BitmapData>(30, 30); });
    }
};

TEST_F(TouchButtonIconTest, LoadsAtTheFirstRunAndPlacesByItsOffsets) {
    struct Case {
        const char* iconClass;
        double height;
    } const cases[] = {{"Icon_Star", 20}, {"Icon_Coin", 30}};
    for (const auto& c : cases) {
        auto b = made(200.0, 36.0);
        b->setIconClass(c.iconClass);
        b->setIconOffsetX(8);
        EXPECT_EQ(b->icon(), nullptr);  // off the root: the first run loads it
        rt().root().addChild(b);
        frames(1);
        ASSERT_NE(b->icon(), nullptr) << c.iconClass;
        // The icon is the button's last child, so it is drawn above the container with the
        // background and the texts.
        EXPECT_EQ(b->getChildAt(b->numChildren() - 1), b->icon());
        EXPECT_FALSE(b->icon()->mouseEnabled());
        EXPECT_DOUBLE_EQ(b->icon()->x(), 8);
        // Centred on a height of 60, so 20 for the star and 15 for the coin. The button here is at
        // half scale, which changes neither this position nor the icon's size.
        EXPECT_DOUBLE_EQ(b->icon()->y(), (60 - c.height) / 2);
        EXPECT_DOUBLE_EQ(b->icon()->scaleX(), 1);  // outside cont: not scaled with the button
        b->setIconOffsetY(-4);
        // The offset moves the icon at once, with no frame stepped, and is added to the centred
        // position.
        EXPECT_DOUBLE_EQ(b->icon()->y(), (60 - c.height) / 2 - 4);
        rt().root().removeChild(b);
    }
}

TEST_F(TouchButtonIconTest, ClassChangesReplaceTheIcon) {
    auto b = shown(placed());
    b->setIconClass("Icon_Star");
    auto star = b->icon();
    ASSERT_NE(star, nullptr);
    EXPECT_NE(std::dynamic_pointer_cast<rt::display::Sprite>(star), nullptr);
    EXPECT_FALSE(std::static_pointer_cast<rt::display::Sprite>(star)->mouseChildren());
    // The same class name again keeps the present icon and does not build another.
    b->setIconClass("Icon_Star");
    EXPECT_EQ(b->icon(), star);
    b->setIconClass("Icon_Coin");
    EXPECT_NE(std::dynamic_pointer_cast<rt::display::Bitmap>(b->icon()), nullptr);
    EXPECT_EQ(star->parent(), nullptr);
    // An empty name removes the icon, which leaves the container as the one child.
    b->setIconClass("");
    EXPECT_EQ(b->icon(), nullptr);
    EXPECT_EQ(b->numChildren(), 1u);

    auto own = std::make_shared<rt::display::Shape>(rt());
    own->drawRect({0, 0, 10, 10});
    b->setIconClass("Icon_Star");
    // An icon given as an object replaces the one built by class name and clears that name. Two
    // children remain, the container and this icon, so the star has been taken off. Its place is
    // (60 - 10) / 2 = 25.
    b->setIcon(own);
    EXPECT_EQ(b->iconClass(), "");
    EXPECT_EQ(b->icon(), own);
    EXPECT_FALSE(own->mouseEnabled());
    EXPECT_DOUBLE_EQ(own->y(), 25);
    EXPECT_EQ(b->numChildren(), 2u);
}

TEST_F(TouchButtonIconTest, UnknownIconClassNamesTheClassAndTheButton) {
    auto b = shown(placed());
    try {
        // On the root the class is looked up inside the setter, so the caller gets the exception.
        b->setIconClass("Icon_Nope");
        FAIL();
    } catch (const rt::ClassNotFoundError& e) {
        EXPECT_EQ(std::string(e.what()), "TouchButton_Test: unknown icon class \"Icon_Nope\" of library \"application\"");
    }
    // Off the root the failure comes at the first run, and the loop reports it.
    auto later = placed();
    // Off the root the setter just stores the name and does not throw.
    later->setIconClass("Icon_Nope");
    rt().root().addChild(later);
    frames(1);
    EXPECT_EQ(loop().uncaughtErrors(), 1u);
    // The order within the first run matters: registration precedes the icon, so a bad icon name
    // does not cost the button its language text.
    EXPECT_EQ(countOf(later.get()), 1u);  // registered before the icon failed
}

struct BrokenCase {
    const char* name;
    const char* missing;  // the part left out
    const char* message;
};

const BrokenCase kBroken[] = {
    {"NoCont", "cont", "TouchButton_Broken: the symbol has no clip \"cont\""},
    {"NoBg", "bg", "TouchButton_Broken: the symbol has no clip \"bg\" in \"cont\""},
    {"NoTf", "tf", "TouchButton_Broken: the symbol has no text field \"tf\" in \"cont\""},
    {"NoShadowTf", "shadowTf", "TouchButton_Broken: the symbol has no text field \"shadowTf\" in \"cont\""},
};

// Builds a button whose symbol lacks one named part, to reach each check in the base constructor.
class BrokenButton : public TouchButtonBase {
public:
    BrokenButton(rt::Runtime& runtime, std::string leftOut)
        : TouchButtonBase({"TouchButton_Broken",
                           [leftOut](rt::Runtime& r) {
                               auto cont = std::make_shared<rt::display::Clip>(r);
                               cont->setName("cont");
                               auto add = [&](std::shared_ptr<rt::display::DisplayObject> o, const char* n) {
                                   o->setName(n);
                                   // The part is still created and named, but it never gets into
                                   // the container, so the lookup by name fails.
                                   if (leftOut != n) cont->addChild(o);
                               };
                               add(std::make_shared<rt::display::Clip>(r, 8), "bg");
                               add(std::make_shared<rt::text::TextField>(r), "tf");
                               add(std::make_shared<rt::text::TextField>(r), "shadowTf");
                               // The container cannot be left out in the same way, as it carries
                               // the other parts; another name is enough to make the lookup fail.
                               if (leftOut == "cont") cont->setName("container");
                               return com::ui::component::Symbol::Parts{cont};
                           }},
                          runtime, {}, {}, "", 30, 1) {}
};

TEST_F(TouchButtonTest, MissingPartsAreClearErrors) {
    for (const auto& c : kBroken) {
        try {
            auto b = std::make_shared<BrokenButton>(rt(), c.missing);
            // Reached only if the constructor accepted the broken symbol. It does not stop the
            // loop, so the remaining cases are still tried.
            ADD_FAILURE() << c.name;
        } catch (const rt::ArgumentError& e) {
            EXPECT_EQ(std::string(e.what()), c.message) << c.name;
        }
    }
    // The base made directly from a runtime, with no symbol given, has to fail with the same kind
    // of error.
    EXPECT_THROW(TouchButtonBase bare(rt()), rt::ArgumentError);
}

TEST_F(TouchButtonTest, EveryCatalogueButtonClassIsRegistered) {
    // Called without a list, this registers the whole catalogue, and the loop then builds one
    // button of each name to show that its symbol is complete.
    host::app::registerTouchButtons(rt());
    const auto names = host::app::touchButtonClassNames();
    EXPECT_NE(std::find(names.begin(), names.end(), "TouchButton_Achivement"), names.end());
    for (const auto& name : names) {
        auto b = rt().classes().createPlacedAs<TouchButtonBase>(name, rt(), {"b", 0, 0, 1, 1});
        EXPECT_EQ(b->className(), name);
        EXPECT_EQ(b->numChildren(), 1u) << name;
    }
}

}  // namespace
