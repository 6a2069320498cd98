/*
 * Checks how display objects join, leave and are measured in a tree, and how class registries
 * create them. The DisplayTree fixture hands out named sprites that log when they join or leave
 * the root; the table tests set a transform and read back bounds or rotation. Small Sprite
 * subclasses record what they see inside their own constructors or bring size rules of their own.
 * The last tests look classes up in library registries whose parent is the application's registry.
 */
#include "rt/classes/ClassRegistry.h"
#include "rt/display/Clip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/errors/ArgumentError.h"
#include "rt/events/EventTypes.h"
#include "rt/tween/Tweens.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rt::display::Rect;
using rt::display::Shape;
using rt::display::Sprite;
using rt::events::Event;
using testing_support::RuntimeFixture;

class DisplayTree : public RuntimeFixture {
protected:
    // The listeners write into heard_, so a test reads joins and leaves across several objects as
    // one ordered list. They hold the name by copy and no shared pointer to the sprite, so logging
    // does not keep it alive.
    std::shared_ptr<Sprite> named(const std::string& name) {
        auto s = std::make_shared<Sprite>(rt());
        s->setName(name);
        for (auto type : {rt::events::ADDED_TO_ROOT, rt::events::REMOVED_FROM_ROOT}) {
            s->addEventListener(type, [this, name](Event& e) { heard_.push_back(e.type() + " " + name); });
        }
        return s;
    }
    std::vector<std::string> heard_;
};

TEST_F(DisplayTree, EveryObjectOfAJoiningSubtreeHearsItParentsFirst) {
    auto panel = named("panel");
    auto a = named("a");
    auto b = named("b");
    panel->addChild(a);
    a->addChild(b);
    EXPECT_TRUE(heard_.empty());  // not on the root yet
    rt().root().addChild(panel);
    EXPECT_EQ(heard_, (std::vector<std::string>{"addedToRoot panel", "addedToRoot a", "addedToRoot b"}));
    EXPECT_TRUE(b->onRoot());
}

TEST_F(DisplayTree, LeavingIsAnnouncedWhileStillOnTheRoot) {
    auto panel = named("panel");
    rt().root().addChild(panel);
    bool wasOnRoot = false;
    // Reads onRoot() while the event is being delivered; once removeChild has returned it is
    // false.
    panel->addEventListener(rt::events::REMOVED_FROM_ROOT, [&](Event&) { wasOnRoot = panel->onRoot(); });
    rt().root().removeChild(panel);
    EXPECT_TRUE(wasOnRoot);
    EXPECT_FALSE(panel->onRoot());
    EXPECT_EQ(heard_.back(), "removedFromRoot panel");
}

TEST_F(DisplayTree, MovingAChildTakesItFromItsOldParent) {
    auto first = named("first");
    auto second = named("second");
    auto child = named("child");
    first->addChild(child);
    // No removeChild is needed first: joining second takes the child out of first.
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_EQ(child->parent(), second);
}

TEST_F(DisplayTree, RefusesCyclesAndStrangers) {
    auto outer = named("outer");
    auto inner = named("inner");
    auto innermost = named("innermost");
    outer->addChild(inner);
    inner->addChild(innermost);
    EXPECT_THROW(inner->addChild(outer), rt::ArgumentError);
    EXPECT_THROW(innermost->addChild(outer), rt::ArgumentError);  // an ancestor further up
    EXPECT_THROW(outer->addChild(outer), rt::ArgumentError);
    // The refused calls left the tree as it was.
    EXPECT_EQ(outer->numChildren(), 1u);
    EXPECT_EQ(innermost->numChildren(), 0u);
    EXPECT_THROW(outer->removeChild(named("stranger")), rt::ArgumentError);
    EXPECT_THROW(outer->addChild(nullptr), rt::ArgumentError);
}

TEST_F(DisplayTree, ChildrenAreFoundByNameInOrder) {
    auto parent = named("parent");
    auto tf1 = named("tf");
    auto tf2 = named("tf");
    parent->addChild(tf1);
    parent->addChild(tf2);
    // Both children match and the earlier one in child order is returned, so moving tf2 to index 0
    // below changes the answer.
    EXPECT_EQ(parent->getChildByName("tf"), tf1);
    EXPECT_EQ(parent->getChildByName("none"), nullptr);
    parent->setChildIndex(tf2, 0);
    EXPECT_EQ(parent->getChildByName("tf"), tf2);
}

TEST_F(DisplayTree, SizeFollowsContentAndScale) {
    auto holder = std::make_shared<Sprite>(rt());
    auto shape = std::make_shared<Shape>(rt());
    shape->drawRect({0, 0, 100, 40});
    shape->setX(10);
    holder->addChild(shape);
    EXPECT_EQ(holder->localBounds(), (Rect{10, 0, 100, 40}));
    // The unscaled content is 100 wide, so a width of 50 is reached by a scaleX of 50 / 100 = 0.5.
    holder->setWidth(50);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(holder->width(), 50);
    shape->setRotation(90);
    // A quarter turn swaps the 100 by 40 sides. The tolerance is there because the cosine of a
    // quarter turn is not exactly 0 in floating point.
    EXPECT_NEAR(shape->width(), 40, 1e-9);
    EXPECT_NEAR(shape->height(), 100, 1e-9);
}

struct BoundsCase {
    const char* name;
    double scaleX, scaleY, rotation;
    Rect bounds;  // of a 100 by 40 drawing at (10, 0) in a holder at (5, 7)
};

// Scale and turn act about the holder's origin, before the move to (5, 7). Scaled: 10 * 2 + 5 = 25
// and 100 * 2 = 200. MirroredAcross: the span 10 to 110 becomes -110 to -10, and adding 5 puts the
// left edge at -105. QuarterTurned: a point (x, y) goes to (-y, x), so x spans -40 to 0 and starts
// at -35, while y spans 10 to 110 and starts at 17. Widths and heights stay positive even when
// mirrored.
const BoundsCase kBoundsCases[] = {
    {"Unscaled", 1, 1, 0, {15, 7, 100, 40}},
    {"Scaled", 2, 0.5, 0, {25, 7, 200, 20}},
    {"MirroredAcross", -1, 1, 0, {-105, 7, 100, 40}},
    {"MirroredUpsideDown", 1, -2, 0, {15, -73, 100, 80}},
    {"QuarterTurned", 1, 1, 90, {-35, 17, 40, 100}},
    {"HalfTurned", 1, 1, 180, {-105, -33, 100, 40}},
};

class DisplayBounds : public RuntimeFixture, public ::testing::WithParamInterface<BoundsCase> {};

TEST_P(DisplayBounds, FollowTheHoldersScaleAndTurn) {
    const BoundsCase& c = GetParam();
    auto holder = std::make_shared<Sprite>(rt());
    auto shape = std::make_shared<Shape>(rt());
    shape->drawRect({0, 0, 100, 40});
    shape->setX(10);
    holder->addChild(shape);
    holder->setX(5);
    holder->setY(7);
    holder->setScaleX(c.scaleX);
    holder->setScaleY(c.scaleY);
    holder->setRotation(c.rotation);
    const Rect got = holder->bounds();
    EXPECT_NEAR(got.x, c.bounds.x, 1e-9);
    EXPECT_NEAR(got.y, c.bounds.y, 1e-9);
    EXPECT_NEAR(got.width, c.bounds.width, 1e-9);
    EXPECT_NEAR(got.height, c.bounds.height, 1e-9);
}

INSTANTIATE_TEST_SUITE_P(Transforms, DisplayBounds, ::testing::ValuesIn(kBoundsCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

struct RotationCase {
    const char* name;
    double set, shown;
};

// Angles are kept above -180 and up to 180: 190 - 360 = -170, 725 - 720 = 5, and -540 + 720 = 180.
const RotationCase kRotationCases[] = {
    {"Unturned", 0, 0},
    {"HalfTurnStaysPositive", 180, 180},
    {"MinusHalfTurnIsHalfTurn", -180, 180},
    {"PastHalfTurnGoesNegative", 190, -170},
    {"FullTurnsDrop", 725, 5},
    {"ManyNegativeTurns", -540, 180},
    {"JustBelowAFullTurn", 359, -1},
};

class DisplayRotation : public RuntimeFixture, public ::testing::WithParamInterface<RotationCase> {};

TEST_P(DisplayRotation, IsKeptAsEditorsShowIt) {
    auto object = std::make_shared<Sprite>(rt());
    object->setRotation(GetParam().set);
    EXPECT_DOUBLE_EQ(object->rotation(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Angles, DisplayRotation, ::testing::ValuesIn(kRotationCases),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(DisplayTree, AnEmptyObjectKeepsItsScaleWhenSized) {
    auto empty = std::make_shared<Sprite>(rt());
    empty->setWidth(300);
    // With no content the width is 0 at any finite scale, so no scale can give 300 and the old one
    // stays.
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->width(), 0);
}

class Placed : public Sprite {
public:
    // The Sprite base is complete by now, so width() can reach the localBounds() below. Both
    // values are stored here because a check after construction could not tell when the placement
    // was applied.
    explicit Placed(rt::Runtime& runtime) : Sprite(runtime), widthInConstructor(width()), nameInConstructor(name()) {}
    Rect localBounds() const override { return {0, 0, 100, 10}; }
    double widthInConstructor;
    std::string nameInConstructor;
};

TEST_F(DisplayTree, APlacedObjectSeesItsPlacementInItsConstructor) {
    rt::classes::ClassRegistry library("Demo", &rt().classes());
    rt().classes().registerType<Placed>("Placed");
    // Placed is registered with the application and found through the library's parent. The
    // placement gives the name okBtn, x 5 and a scaleX of 3, so bounds 100 wide already measure
    // 300 in the constructor.
    auto made = library.createPlacedAs<Placed>("Placed", rt(), {"okBtn", 5, 6, 3, 1, 0});
    EXPECT_EQ(made->nameInConstructor, "okBtn");
    EXPECT_DOUBLE_EQ(made->widthInConstructor, 300);
    EXPECT_DOUBLE_EQ(made->x(), 5);
    // Only the object asked for takes the placement, not what it builds or what comes next.
    EXPECT_EQ(std::make_shared<Sprite>(rt())->name(), "");
}

// Builds its parts in its constructor, as every control and skin does.
class Framed : public Sprite {
public:
    explicit Framed(rt::Runtime& runtime) : Sprite(runtime) {
        inner = std::make_shared<Shape>(runtime);
        inner->setName("inner");
        inner->drawRect({0, 0, 100, 10});
        addChild(inner);
        nested = std::make_shared<Sprite>(runtime);
        inner->addEventListener("ping", [](Event&) {});
        addEventListener("ping", [this](Event& e) { heardBubble = e.target() == inner.get(); });
        // The event has to bubble from inner to this object although no shared pointer owns this
        // object yet.
        inner->dispatchEvent(Event("ping", true));
        parentInConstructor = inner->parent();
        // Takes a plain pointer, so it can answer where parent() still gives null.
        childInConstructor = inner->isChildOf(this);
        widthInConstructor = width();
    }
    std::shared_ptr<Shape> inner;
    std::shared_ptr<Sprite> nested;
    std::shared_ptr<rt::display::Container> parentInConstructor;
    bool childInConstructor = false;
    bool heardBubble = false;
    double widthInConstructor = 0;
};

TEST_F(DisplayTree, AConstructorCanAddChildrenAndIsWholeWhenMade) {
    auto made = std::make_shared<Framed>(rt());
    EXPECT_TRUE(made->childInConstructor);
    EXPECT_TRUE(made->heardBubble);
    EXPECT_DOUBLE_EQ(made->widthInConstructor, 100);
    // Nothing owns the object before its constructor returns, so no shared pointer to it exists.
    EXPECT_EQ(made->parentInConstructor, nullptr);
    EXPECT_EQ(made->inner->parent(), made);
    rt().root().addChild(made);
    EXPECT_TRUE(made->inner->onRoot());
}

TEST_F(DisplayTree, ChildrenBuiltByAPlacedConstructorDoNotTakeItsPlacement) {
    rt().classes().registerType<Framed>("Framed");
    auto made = rt().classes().createPlacedAs<Framed>("Framed", rt(), {"frame", 5, 6, 2, 1, 0});
    EXPECT_EQ(made->name(), "frame");
    // The content is 100 wide and the placement's scaleX is 2; the parts made inside the
    // constructor keep scale 1, x 0 and their own names.
    EXPECT_DOUBLE_EQ(made->widthInConstructor, 200);
    EXPECT_EQ(made->inner->name(), "inner");
    EXPECT_DOUBLE_EQ(made->inner->x(), 0);
    EXPECT_DOUBLE_EQ(made->inner->scaleX(), 1);
    EXPECT_EQ(made->nested->name(), "");
}

TEST_F(DisplayTree, AChildDoesNotKeepItsParentAndOutlivesItUnlinked) {
    auto child = named("child");
    std::weak_ptr<Sprite> watch;
    {
        auto parent = named("parent");
        watch = parent;
        parent->addChild(child);
        rt().root().addChild(parent);
        // Gives up the root's shared pointer, so the parent ends with this block unless the child
        // owns it.
        rt().root().removeChild(parent);
    }
    EXPECT_TRUE(watch.expired());
    EXPECT_EQ(child->parent(), nullptr);
    EXPECT_FALSE(child->hasParent());
    EXPECT_FALSE(child->onRoot());
    auto other = named("other");
    other->addChild(child);  // joins a new parent as any free object does
    EXPECT_EQ(child->parent(), other);
}

// A class with size rules of its own, as the controls have.
class FixedHeight : public Sprite {
public:
    using Sprite::Sprite;
    // The width is a stored number and not content times scale, so setting it leaves scaleX at 1.
    double width() const override { return width_; }
    void setWidth(double width) override { width_ = width; }
    double height() const override { return 72; }
    void setHeight(double) override {}

private:
    double width_ = 160;
};

TEST_F(DisplayTree, EveryRoadToTheSizeReachesTheClassesOwnRules) {
    auto fixed = std::make_shared<FixedHeight>(rt());
    // Calls through the base type have to land in the overrides.
    rt::display::DisplayObject& plain = *fixed;
    plain.setWidth(300);
    plain.setHeight(500);
    EXPECT_DOUBLE_EQ(plain.width(), 300);
    EXPECT_DOUBLE_EQ(plain.height(), 72);
    EXPECT_DOUBLE_EQ(fixed->scaleX(), 1);
    EXPECT_DOUBLE_EQ(fixed->scaleY(), 1);
    // The tween has to write through the same setters: width goes from 300 to 100, while setHeight
    // ignores the 9. Ten frames are enough for its 0.1 seconds.
    rt().tweens().to(fixed, {.seconds = 0.1, .to = {{rt::tween::Property::Width, 100}, {rt::tween::Property::Height, 9}}});
    frames(10);
    EXPECT_DOUBLE_EQ(fixed->width(), 100);
    EXPECT_DOUBLE_EQ(fixed->scaleX(), 1);
    EXPECT_DOUBLE_EQ(fixed->scaleY(), 1);
}

TEST_F(DisplayTree, UnknownClassesNameTheClassAndTheLibrary) {
    rt::classes::ClassRegistry library("EuroHegemon", &rt().classes());
    try {
        // Neither the library nor its parent knows the name; the message names the library that
        // was asked, not the parent.
        library.create("Skin_Missing", rt());
        FAIL() << "no error";
    } catch (const rt::ClassNotFoundError& e) {
        EXPECT_STREQ(e.what(), "unknown class \"Skin_Missing\" of library \"EuroHegemon\"");
    }
    rt().classes().registerType<Sprite>("Plain");
    // Plain is found through the parent, but a Sprite is no Clip, and a wrong type raises the same
    // error as an unknown name.
    EXPECT_THROW(library.createAs<rt::display::Clip>("Plain", rt()), rt::ClassNotFoundError);
    EXPECT_NE(library.createAs<Sprite>("Plain", rt()), nullptr);
}

TEST_F(DisplayTree, ALibraryResolvesItsOwnClassBeforeTheApplications) {
    rt::classes::ClassRegistry first("First", &rt().classes());
    rt::classes::ClassRegistry second("Second", &rt().classes());
    first.registerClass("Skin_Same", [](rt::Runtime& r) { return std::make_shared<rt::display::Clip>(r, 2); });
    second.registerClass("Skin_Same", [](rt::Runtime& r) { return std::make_shared<rt::display::Clip>(r, 7); });
    // Both libraries use one name, so the frame count tells whose factory ran: 2 for the first, 7
    // for the second.
    EXPECT_EQ(first.createAs<rt::display::Clip>("Skin_Same", rt())->totalFrames(), 2);
    EXPECT_EQ(second.createAs<rt::display::Clip>("Skin_Same", rt())->totalFrames(), 7);
}

TEST_F(DisplayTree, ARegistryListsItsOwnClassesInNameOrderThenItsBitmaps) {
    rt::classes::ClassRegistry library("Lib", &rt().classes());
    for (const char* name : {"Skin_B", "Skin_C", "Skin_A"}) library.registerType<Sprite>(name);
    library.registerBitmap("Icon_Z", [] { return std::make_shared<rt::display::BitmapData>(1, 1); });
    library.registerBitmap("Icon_Y", [] { return std::make_shared<rt::display::BitmapData>(1, 1); });
    rt().classes().registerType<Sprite>("Plain");
    EXPECT_EQ(library.names(), (std::vector<std::string>{"Skin_A", "Skin_B", "Skin_C", "Icon_Y", "Icon_Z"}));
}

}  // namespace
