#include "rt/classes/ClassRegistry.h"
#include "rt/display/Clip.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/errors/ArgumentError.h"
#include "rt/events/EventTypes.h"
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
    second->addChild(child);
    EXPECT_EQ(first->numChildren(), 0u);
    EXPECT_EQ(child->parent(), second);
}

TEST_F(DisplayTree, RefusesCyclesAndStrangers) {
    auto outer = named("outer");
    auto inner = named("inner");
    outer->addChild(inner);
    EXPECT_THROW(inner->addChild(outer), rt::ArgumentError);
    EXPECT_THROW(outer->addChild(outer), rt::ArgumentError);
    EXPECT_THROW(outer->removeChild(named("stranger")), rt::ArgumentError);
    EXPECT_THROW(outer->addChild(nullptr), rt::ArgumentError);
}

TEST_F(DisplayTree, ChildrenAreFoundByNameInOrder) {
    auto parent = named("parent");
    auto tf1 = named("tf");
    auto tf2 = named("tf");
    parent->addChild(tf1);
    parent->addChild(tf2);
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
    holder->setWidth(50);
    EXPECT_DOUBLE_EQ(holder->scaleX(), 0.5);
    EXPECT_DOUBLE_EQ(holder->width(), 50);
    shape->setRotation(90);
    EXPECT_NEAR(shape->width(), 40, 1e-9);
    EXPECT_NEAR(shape->height(), 100, 1e-9);
}

TEST_F(DisplayTree, AnEmptyObjectKeepsItsScaleWhenSized) {
    auto empty = std::make_shared<Sprite>(rt());
    empty->setWidth(300);
    EXPECT_DOUBLE_EQ(empty->scaleX(), 1);
    EXPECT_DOUBLE_EQ(empty->width(), 0);
}

class Placed : public Sprite {
public:
    explicit Placed(rt::Runtime& runtime) : Sprite(runtime), widthInConstructor(width()), nameInConstructor(name()) {}
    Rect localBounds() const override { return {0, 0, 100, 10}; }
    double widthInConstructor;
    std::string nameInConstructor;
};

TEST_F(DisplayTree, APlacedObjectSeesItsPlacementInItsConstructor) {
    rt::classes::ClassRegistry library("Demo", &rt().classes());
    rt().classes().registerType<Placed>("Placed");
    auto made = library.createPlacedAs<Placed>("Placed", rt(), {"okBtn", 5, 6, 3, 1, 0});
    EXPECT_EQ(made->nameInConstructor, "okBtn");
    EXPECT_DOUBLE_EQ(made->widthInConstructor, 300);
    EXPECT_DOUBLE_EQ(made->x(), 5);
    // Only the object asked for takes the placement, not what it builds or what comes next.
    EXPECT_EQ(std::make_shared<Sprite>(rt())->name(), "");
}

TEST_F(DisplayTree, UnknownClassesNameTheClassAndTheLibrary) {
    rt::classes::ClassRegistry library("EuroHegemon", &rt().classes());
    try {
        library.create("Skin_Missing", rt());
        FAIL() << "no error";
    } catch (const rt::ClassNotFoundError& e) {
        EXPECT_STREQ(e.what(), "unknown class \"Skin_Missing\" of library \"EuroHegemon\"");
    }
    rt().classes().registerType<Sprite>("Plain");
    EXPECT_THROW(library.createAs<rt::display::Clip>("Plain", rt()), rt::ClassNotFoundError);
    EXPECT_NE(library.createAs<Sprite>("Plain", rt()), nullptr);
}

TEST_F(DisplayTree, ALibraryResolvesItsOwnClassBeforeTheApplications) {
    rt::classes::ClassRegistry first("First", &rt().classes());
    rt::classes::ClassRegistry second("Second", &rt().classes());
    first.registerClass("Skin_Same", [](rt::Runtime& r) { return std::make_shared<rt::display::Clip>(r, 2); });
    second.registerClass("Skin_Same", [](rt::Runtime& r) { return std::make_shared<rt::display::Clip>(r, 7); });
    EXPECT_EQ(first.createAs<rt::display::Clip>("Skin_Same", rt())->totalFrames(), 2);
    EXPECT_EQ(second.createAs<rt::display::Clip>("Skin_Same", rt())->totalFrames(), 7);
}

}  // namespace
