/*
 * Checks which object a press at a point reaches, and which mouse events follow from it. The table
 * cases build one small scene, change one aspect of it such as visibility, input switches,
 * transforms or masks, and compare the name of the object found. The input tests press and release
 * on the same scene and compare a log written by listeners. Points are given in root coordinates,
 * while the scene's rectangles are local to their parents, so the panel's offset of (100, 100)
 * enters nearly every expected result.
 */
#include "rt/display/DisplayRoot.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/events/EventTypes.h"
#include "rt/events/MouseEvent.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using rt::display::Point;
using rt::display::Shape;
using rt::display::Sprite;
using testing_support::RuntimeFixture;

// A leaf that takes input itself, as a text field does.
class Field : public rt::display::DisplayObject {
public:
    using DisplayObject::DisplayObject;
    // It has no shape to test against, so these bounds decide whether a point hits it.
    rt::display::Rect localBounds() const override { return {0, 0, 100, 20}; }
};

// root
//   back    a 400 by 400 backdrop
//   panel   at (100, 100)
//     low    covers (0, 0)-(100, 100) of the panel
//     high   covers (50, 50)-(150, 150), above low
//     label  a 100 by 20 field at (0, 120)
struct Scene {
    // Children added later lie above earlier ones, so the addChild calls set the stacking: low,
    // high and label inside the panel, and the panel above back. On the root, high covers (150,
    // 150)-(250, 250).
    explicit Scene(rt::Runtime& r) : runtime(r) {
        back = drawn("back", {0, 0, 400, 400});
        panel = std::make_shared<Sprite>(runtime);
        panel->setName("panel");
        panel->setX(100);
        panel->setY(100);
        low = drawn("low", {0, 0, 100, 100});
        high = drawn("high", {50, 50, 100, 100});
        label = std::make_shared<Field>(runtime);
        label->setName("label");
        label->setY(120);
        panel->addChild(low);
        panel->addChild(high);
        panel->addChild(label);
        runtime.root().addChild(back);
        runtime.root().addChild(panel);
    }
    // The shape stays unnamed: a press on it is answered by the sprite around it, whose name the
    // cases expect. The rect is x, y, width, height, so {50, 50, 100, 100} ends at (150, 150).
    std::shared_ptr<Sprite> drawn(const std::string& name, rt::display::Rect rect) {
        auto sprite = std::make_shared<Sprite>(runtime);
        sprite->setName(name);
        auto shape = std::make_shared<Shape>(runtime);
        shape->drawRect(rect);
        sprite->addChild(shape);
        return sprite;
    }
    // The mask has no parent yet. Left so, it is measured in the space of the masked object's
    // parent: {100, 100, 40, 40} on high covers (200, 200)-(240, 240) of the root, which admits
    // (220, 220) but not (160, 160).
    std::shared_ptr<Shape> maskAt(rt::display::Rect rect) {
        auto mask = std::make_shared<Shape>(runtime);
        mask->drawRect(rect);
        return mask;
    }

    // Not owned; it has to outlive the objects built on it.
    rt::Runtime& runtime;
    std::shared_ptr<Sprite> back, panel, low, high;
    std::shared_ptr<Field> label;
};

// An empty change leaves the scene as built. The point is in root coordinates, and the target is
// "root" when nothing else is hit.
struct HitCase {
    std::string_view what;
    std::function<void(Scene&)> change;
    Point at;
    std::string_view target;
};

// Taking off the panel's offset, (160, 160) becomes (60, 60), inside both low and high; (120, 120)
// becomes (20, 20), inside low alone; (110, 225) becomes (10, 125), which is (10, 5) in the label.
// For the quarter turn, (90, 160) lies 10 left of the panel's origin and 60 below it, which was
// (60, 10) before the turn: inside low and above high's top edge at 50.
const HitCase kHitCases[] = {
    {"the last child drawn takes an overlap", {}, {160, 160}, "high"},
    {"a point on the lower child alone reaches it", {}, {120, 120}, "low"},
    {"drawn content outside the panel reaches the backdrop", {}, {10, 10}, "back"},
    {"nothing under the point leaves the root itself", {}, {500, 500}, "root"},
    {"a field that is no drawing takes the press itself", {}, {110, 225}, "label"},
    {"a field without mouse input lets it through", [](Scene& s) { s.label->setMouseEnabled(false); },
     {110, 225}, "back"},
    {"an invisible child lets it through", [](Scene& s) { s.high->setVisible(false); }, {160, 160}, "low"},
    {"an invisible parent hides its whole subtree", [](Scene& s) { s.panel->setVisible(false); }, {160, 160}, "back"},
    {"a child without mouse input lets it through", [](Scene& s) { s.high->setMouseEnabled(false); }, {160, 160},
     "low"},
    {"a parent without mouse input still lets its children take it",
     [](Scene& s) { s.panel->setMouseEnabled(false); }, {160, 160}, "high"},
    {"a container whose children take no input takes the press itself",
     [](Scene& s) { s.panel->setMouseChildren(false); }, {160, 160}, "panel"},
    {"and only where its content is", [](Scene& s) { s.panel->setMouseChildren(false); }, {90, 90}, "back"},
    {"with its own input off too it lets the press through",
     [](Scene& s) {
         // Either switch alone leaves the panel or its children able to answer; with both off the
         // press goes on to back.
         s.panel->setMouseChildren(false);
         s.panel->setMouseEnabled(false);
     },
     {160, 160}, "back"},
    {"a scaled parent scales where its children are",
     [](Scene& s) {
         // (370, 370) lies 270 from the panel's origin, which halves to 135: inside high, which
         // ends at 150, and past low, which ends at 100.
         s.panel->setScaleX(2);
         s.panel->setScaleY(2);
     },
     {370, 370}, "high"},
    {"a moved parent moves them", [](Scene& s) { s.panel->setX(300); }, {360, 160}, "high"},
    {"and leaves the backdrop where they were", [](Scene& s) { s.panel->setX(300); }, {120, 120}, "back"},
    {"a rotated parent turns them", [](Scene& s) { s.panel->setRotation(90); }, {90, 160}, "low"},
    {"a parent scaled to nothing is never hit", [](Scene& s) { s.panel->setScaleX(0); }, {100, 120}, "back"},
    {"a mask off the tree clips where it stands beside what it masks",
     [](Scene& s) { s.high->setMask(s.maskAt({100, 100, 40, 40})); }, {160, 160}, "low"},
    {"and admits what lies inside it", [](Scene& s) { s.high->setMask(s.maskAt({100, 100, 40, 40})); }, {220, 220},
     "high"},
    {"a mask on the tree clips through its own parents",
     [](Scene& s) {
         // Its parent will be back, which sits at the root's origin, so the mask covers (100,
         // 100)-(140, 140) of the root and cuts high off at (160, 160).
         auto mask = s.maskAt({0, 0, 40, 40});
         mask->setX(100);
         mask->setY(100);
         s.back->addChildAt(mask, 0);
         s.high->setMask(mask);
     },
     {160, 160}, "low"},
    {"a mask takes no press where it stands",
     [](Scene& s) {
         // Added last, this lies above high and covers the point. A shape in use as a mask is
         // passed over, so high still gets the press.
         auto mask = s.maskAt({0, 0, 200, 200});
         s.panel->addChild(mask);
         s.low->setMask(mask);
     },
     {160, 160}, "high"},
    {"drawn content without mouse input lets the press through",
     [](Scene& s) { s.high->getChildAt(0)->setMouseEnabled(false); }, {160, 160}, "low"},
    {"a masked container clips its children",
     [](Scene& s) { s.panel->setMask(s.maskAt({100, 100, 30, 30})); }, {160, 160}, "back"},
};

// The fixture already brings a gtest Test base, so the parameter comes through the bare interface;
// TestWithParam would add a second one.
class HitTesting : public RuntimeFixture, public ::testing::WithParamInterface<HitCase> {};

TEST_P(HitTesting, FindsTheObjectThatTakesThePress) {
    SCOPED_TRACE(std::string(GetParam().what));
    Scene scene(rt());
    // The unchanged cases hold an empty function, and calling that would throw.
    if (GetParam().change) GetParam().change(scene);
    auto target = rt().root().hitTarget(GetParam().at);
    // ASSERT, not EXPECT, because the next line dereferences the target.
    ASSERT_NE(target, nullptr);
    EXPECT_EQ(target->name(), GetParam().target);
}

// Numbered, since the descriptions hold spaces, which gtest does not allow in test names. The
// trace in the test prints the sentence on a failure.
INSTANTIATE_TEST_SUITE_P(Cases, HitTesting, ::testing::ValuesIn(kHitCases),
                         [](const auto& tc) { return "case" + std::to_string(tc.index); });

class Input : public RuntimeFixture {
protected:
    // Logs the hearing object's name, the event type, the target and the local point cut to whole
    // numbers. The name is copied now, so the object has to be named before this call.
    void record(const std::shared_ptr<rt::display::DisplayObject>& object) {
        for (auto type : {rt::events::MOUSE_DOWN, rt::events::MOUSE_UP, rt::events::CLICK}) {
            object->addEventListener(type, [this, name = object->name()](rt::events::Event& e) {
                // Casting the reference throws std::bad_cast if the event is not a MouseEvent.
                auto& mouse = dynamic_cast<rt::events::MouseEvent&>(e);
                const auto* target = dynamic_cast<rt::display::DisplayObject*>(e.target());
                heard.push_back(name + " " + e.type() + " of " + target->name() + " at " +
                                std::to_string(static_cast<int>(mouse.localX())) + "," +
                                std::to_string(static_cast<int>(mouse.localY())));
            });
        }
    }
    std::vector<std::string> heard;
};

TEST_F(Input, ATapPressesReleasesAndClicksTheObjectHitAndBubblesToTheRoot) {
    Scene scene(rt());
    record(scene.high);
    record(scene.panel);
    EXPECT_EQ(rt().root().tap({160, 170}), scene.high);
    // (160, 170) less the panel's offset gives 60,70. Each event reaches high and then panel
    // before the next event begins.
    EXPECT_EQ(heard, (std::vector<std::string>{
                         "high mouseDown of high at 60,70", "panel mouseDown of high at 60,70",
                         "high mouseUp of high at 60,70", "panel mouseUp of high at 60,70",
                         "high click of high at 60,70", "panel click of high at 60,70"}));
}

TEST_F(Input, AReleaseOnAnotherObjectGivesNoClick) {
    Scene scene(rt());
    record(scene.high);
    record(scene.low);
    rt().root().press({160, 160});
    // The release goes to what lies under it, low, and ends the press begun on high. That is why
    // the later release over high gives no click either.
    rt().root().release({120, 120});
    EXPECT_EQ(heard, (std::vector<std::string>{"high mouseDown of high at 60,60", "low mouseUp of low at 20,20"}));
    heard.clear();
    rt().root().release({160, 160});  // a release without a press of its own
    EXPECT_EQ(heard, (std::vector<std::string>{"high mouseUp of high at 60,60"}));
}

TEST_F(Input, AnObjectThatLeavesTheTreeWhilePressedIsNotClicked) {
    Scene scene(rt());
    record(scene.high);
    rt().root().press({160, 160});
    // From here on nothing reaches high, neither mouseUp nor click; the release finds low, now the
    // topmost object at that point.
    scene.panel->removeChild(scene.high);
    EXPECT_EQ(rt().root().release({160, 160}), scene.low);
    EXPECT_EQ(heard, (std::vector<std::string>{"high mouseDown of high at 60,60"}));
}

}  // namespace
