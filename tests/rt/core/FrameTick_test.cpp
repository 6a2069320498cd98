/*
 * Checks what one frame tick does and in which sequence: enterFrame listeners, clip timelines, a
 * render event if one was requested, waiting layouts, then the draw. Typically a test builds
 * objects on the fixture's runtime, has their callbacks append words to a shared list, steps the
 * loop by a few frames and compares the list. A second, parameterized group arms one throwing
 * callback per kind on a runtime of its own and checks that the loop reports the error and goes
 * on. Objects have to be held by a shared pointer while frames run, since a dropped object loses
 * its listeners.
 */
#include "rt/display/Clip.h"
#include "rt/display/LazyLayout.h"
#include "rt/display/Sprite.h"
#include "rt/errors/SecurityError.h"
#include "rt/events/EventTypes.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

using rt::display::Clip;
using rt::display::Sprite;
using rt::events::Event;
using testing_support::RuntimeFixture;

class FrameTick : public RuntimeFixture {
protected:
    // Filled by callbacks in the sequence they run. gtest builds a new fixture for each test, so
    // it starts empty.
    std::vector<std::string> order_;
};

TEST_F(FrameTick, EnterFrameThenTimelinesThenOneRender) {
    auto watcher = std::make_shared<Sprite>(rt());
    watcher->addEventListener(rt::events::ENTER_FRAME, [&](Event&) { order_.push_back("enterFrame"); });
    // Three frames with a script on the first alone, so the second tick adds no "timeline".
    // Neither object is put on the root; enterFrame and timelines run for them all the same.
    auto clip = std::make_shared<Clip>(rt(), 3);
    clip->setFrameScript(1, [&] {
        order_.push_back("timeline");
        // Two requests in one tick merge into one render event, which still comes in that tick.
        // The second tick has no new request, so the list ends with its enterFrame.
        rt().root().invalidate();
        rt().root().invalidate();
    });
    rt().root().addEventListener(rt::events::RENDER, [&](Event&) { order_.push_back("render"); });
    frames(2);
    EXPECT_EQ(order_, (std::vector<std::string>{"enterFrame", "timeline", "render", "enterFrame"}));
}

TEST_F(FrameTick, NoRenderWithoutInvalidate) {
    rt().root().addEventListener(rt::events::RENDER, [&](Event&) { order_.push_back("render"); });
    frames(3);
    EXPECT_TRUE(order_.empty());
}

TEST_F(FrameTick, ARenderRequestedDuringTheRenderWaitsForTheNextTick) {
    int renders = 0;
    std::vector<std::uint64_t> counted;  // the root's count, as each render sees it
    rt().root().addEventListener(rt::events::RENDER, [&](Event&) {
        // The count already includes the render being dispatched: the first call reads 1, the
        // second 2.
        counted.push_back(rt().root().renders());
        // Asks once, from inside the first render. If the same tick served it, renders would be 2
        // after one frame; if it were dropped, renders would still be 1 after two.
        if (++renders == 1) rt().root().invalidate();
    });
    EXPECT_EQ(rt().root().renders(), 0u);
    rt().root().invalidate();
    frames(1);
    EXPECT_EQ(renders, 1);
    frames(1);
    EXPECT_EQ(renders, 2);
    frames(1);
    EXPECT_EQ(renders, 2);
    EXPECT_EQ(counted, (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(rt().root().renders(), 2u);  // ticks without a request start none
}

// An object that notes when the ticker lays it out.
class WaitingLayout : public Sprite, public rt::display::LazyLayout {
public:
    WaitingLayout(rt::Runtime& runtime, std::vector<std::string>& order) : Sprite(runtime), order_(order) {}
    // The ticker was given a reference, so it has to let go before the object dies. The Sprite
    // part is still whole while this body runs, which is why runtime() can be used.
    ~WaitingLayout() override { runtime().ticker().forgetLayout(*this); }
    void ask() { runtime().ticker().awaitLayout(*this); }
    // Const, yet it can append: order_ is a reference, and const does not reach through to the
    // list.
    void settleLayout() const override { order_.push_back("layout"); }
    // A request whose object is not drawn stays waiting, as the cases further down show.
    bool drawn() const override { return drawnOnRoot(); }

private:
    // Not owned; the list has to outlive any tick that may lay this object out.
    std::vector<std::string>& order_;
};

TEST_F(FrameTick, WaitingLayoutsComeAfterTheRenderAndBeforeTheDraw) {
    auto waiting = std::make_shared<WaitingLayout>(rt(), order_);
    rt().root().addChild(waiting);
    rt().root().addEventListener(rt::events::RENDER, [&](Event&) { order_.push_back("render"); });
    rt().ticker().setDrawHook([&] { order_.push_back("draw"); });
    // The layout is asked for before the render, yet comes after it: the phase of the tick
    // decides, not the sequence of requests.
    waiting->ask();
    rt().root().invalidate();
    frames(1);
    EXPECT_EQ(order_, (std::vector<std::string>{"render", "layout", "draw"}));
}

// The request is made first and the object arranged after it. A case with 0 layouts shows that the
// request is kept, and it is served once the object is shown.
TEST_F(FrameTick, AWaitingLayoutIsDoneInTheFirstTickThatDrawsItAndOnlyOnce) {
    struct Case {
        const char* name;
        // Sets the object up after it asked; the tick that follows lays out what it draws.
        std::function<void(rt::Runtime&, const std::shared_ptr<WaitingLayout>&)> arrange;
        int layoutsInTheFirstTick;
        // Makes it drawn; nothing when it was already.
        std::function<void(rt::Runtime&, const std::shared_ptr<WaitingLayout>&)> show;
    } const cases[] = {
        {"drawn on the root", [](rt::Runtime& r, auto& o) { r.root().addChild(o); }, 1, nullptr},
        {"asked for twice", [](rt::Runtime& r, auto& o) { r.root().addChild(o); o->ask(); }, 1, nullptr},
        {"hidden itself", [](rt::Runtime& r, auto& o) { r.root().addChild(o); o->setVisible(false); }, 0,
         [](rt::Runtime&, auto& o) { o->setVisible(true); }},
        {"under a hidden parent",
         [](rt::Runtime& r, auto& o) {
             // The object itself stays visible here; the hidden ancestor alone keeps it from being
             // drawn, so showing the parent is enough.
             auto parent = std::make_shared<Sprite>(r);
             parent->setVisible(false);
             parent->addChild(o);
             r.root().addChild(parent);
         },
         0, [](rt::Runtime&, auto& o) { o->parent()->setVisible(true); }},
        {"off the root", [](rt::Runtime&, auto&) {}, 0, [](rt::Runtime& r, auto& o) { r.root().addChild(o); }},
    };
    for (const auto& c : cases) {
        // Declared before the object so that it is destroyed after the local pointer to it: the
        // object's destructor calls into this runtime's ticker.
        auto runtime = rt::Runtime::manual();
        std::vector<std::string> order;
        auto waiting = std::make_shared<WaitingLayout>(*runtime, order);
        waiting->ask();
        c.arrange(*runtime, waiting);
        // Two ticks, not one, so that a repeated layout would show. For "hidden itself" the size
        // is 0 here and 1 after show and two more ticks.
        runtime->loop().advanceFrames(2);
        EXPECT_EQ(order.size(), static_cast<std::size_t>(c.layoutsInTheFirstTick)) << c.name;
        if (c.show) {
            c.show(*runtime, waiting);
            runtime->loop().advanceFrames(2);
            EXPECT_EQ(order.size(), 1u) << c.name << ", once drawn";
        }
    }
}

TEST_F(FrameTick, AnObjectGoneBeforeItsLayoutIsForgotten) {
    auto waiting = std::make_shared<WaitingLayout>(rt(), order_);
    rt().root().addChild(waiting);
    waiting->ask();
    // The root's reference has to go as well as the local one, or reset() would not destroy the
    // object and its destructor would not withdraw the request.
    rt().root().removeChild(waiting);
    waiting.reset();
    frames(1);
    EXPECT_TRUE(order_.empty());
}

TEST_F(FrameTick, EnterFrameListenersRunInTheOrderTheyWereAdded) {
    auto a = std::make_shared<Sprite>(rt());
    auto b = std::make_shared<Sprite>(rt());
    // The sequence runs across objects by time of adding; grouping by object would give b1, b2, a.
    b->addEventListener(rt::events::ENTER_FRAME, [&](Event&) { order_.push_back("b1"); });
    a->addEventListener(rt::events::ENTER_FRAME, [&](Event&) { order_.push_back("a"); });
    b->addEventListener(rt::events::ENTER_FRAME, [&](Event&) { order_.push_back("b2"); });
    frames(1);
    EXPECT_EQ(order_, (std::vector<std::string>{"b1", "a", "b2"}));
}

TEST_F(FrameTick, AnEnterFrameListenerOfAGoneObjectIsNotCalled) {
    auto a = std::make_shared<Sprite>(rt());
    a->addEventListener(rt::events::ENTER_FRAME, [&](Event&) { order_.push_back("a"); });
    // A listener does not keep its object alive, so this destroys the sprite before any tick
    // comes.
    a.reset();
    frames(1);
    EXPECT_TRUE(order_.empty());
}

TEST_F(FrameTick, FramesComeAtTheFrameRate) {
    int ticks = 0;
    auto a = std::make_shared<Sprite>(rt());
    a->addEventListener(rt::events::ENTER_FRAME, [&](Event&) { ++ticks; });
    // At the default rate of 30 frames a second, 1000 ms holds 30 ticks.
    loop().advance(std::chrono::milliseconds(1000));
    EXPECT_EQ(ticks, 30);
}

// arm sets up one callback that throws a single time. It is a plain function pointer, so the
// lambdas given for it can capture nothing; objects that must live on go into the vector.
struct ThrowingUnit {
    const char* name;
    void (*arm)(rt::Runtime&, std::vector<std::shared_ptr<rt::display::DisplayObject>>&);
};

const ThrowingUnit kThrowingUnits[] = {
    {"Timer",
     [](rt::Runtime& r, auto&) {
         r.loop().setTimeout(std::chrono::milliseconds(5), [] { throw std::runtime_error("boom"); });
     }},
    {"PostedTask", [](rt::Runtime& r, auto&) { r.loop().post([] { throw std::runtime_error("boom"); }); }},
    {"EnterFrameListener",
     [](rt::Runtime& r, auto& keep) {
         auto s = std::make_shared<Sprite>(r);
         // Weak, because the sprite holds its listener: a shared pointer in the capture would make
         // the two keep each other alive.
         std::weak_ptr<Sprite> weak = s;
         s->addEventListener(rt::events::ENTER_FRAME, [weak](Event&) {
             // Taken off before the throw; otherwise later ticks would throw again and the
             // expected count of 1 would fail.
             if (auto self = weak.lock()) self->removeEventListeners(rt::events::ENTER_FRAME);
             throw std::runtime_error("boom");
         });
         keep.push_back(s);
     }},
    {"FrameScript",
     [](rt::Runtime& r, auto& keep) {
         auto clip = std::make_shared<Clip>(r, 1);  // one frame: its script runs once
         clip->setFrameScript(1, [] { throw std::runtime_error("boom"); });
         keep.push_back(clip);
     }},
    {"RenderListener",
     [](rt::Runtime& r, auto&) {
         r.root().addEventListener(rt::events::RENDER, [](Event&) { throw std::runtime_error("boom"); });
         // One request gives one render, hence one throw.
         r.root().invalidate();
     }},
};

class UncaughtErrors : public ::testing::TestWithParam<ThrowingUnit> {};

TEST_P(UncaughtErrors, AreTracedOnceAndTheLoopRunsOn) {
    auto runtime = rt::Runtime::manual();
    std::vector<std::shared_ptr<rt::display::DisplayObject>> keep;
    GetParam().arm(*runtime, keep);
    int laterTimer = 0;
    // Due after every unit has thrown (at once, at 5 ms, or in the first tick at about 33 ms), so
    // its run shows that the loop went on.
    runtime->loop().setTimeout(std::chrono::milliseconds(200), [&] { ++laterTimer; });
    runtime->loop().advance(std::chrono::milliseconds(300));
    // The whole trace is compared, so a second report or any other line would fail too.
    EXPECT_EQ(runtime->trace().lines(), std::vector<std::string>{"Uncaught error: boom"});
    EXPECT_EQ(runtime->loop().uncaughtErrors(), 1u);
    EXPECT_EQ(laterTimer, 1);
}

INSTANTIATE_TEST_SUITE_P(Units, UncaughtErrors, ::testing::ValuesIn(kThrowingUnits),
                         [](const auto& tc) { return std::string(tc.param.name); });

TEST_F(FrameTick, OtherRenderListenersRunWhenOneThrows) {
    // Added first, so the second listener is the one that would be cut off if an error ended the
    // dispatch.
    rt().root().addEventListener(rt::events::RENDER, [](Event&) { throw std::runtime_error("boom"); });
    rt().root().addEventListener(rt::events::RENDER, [&](Event&) { order_.push_back("second"); });
    rt().root().invalidate();
    frames(1);
    EXPECT_EQ(order_, std::vector<std::string>{"second"});
}

TEST_F(FrameTick, ARestrictedRootRefusesListenersInvalidationAndQueries) {
    auto child = std::make_shared<Sprite>(rt());
    rt().root().addChild(child);
    // setRestrictions itself still works on a restricted root, which is how the limits are lifted
    // again below.
    rt().root().setRestrictions({true, true, true});
    EXPECT_THROW(rt().root().addEventListener(rt::events::RENDER, [](Event&) {}), rt::SecurityError);
    EXPECT_THROW(rt().root().invalidate(), rt::SecurityError);
    // The child is on the tree, but asking for its root raises instead of answering null.
    EXPECT_THROW(child->root(), rt::SecurityError);
    rt().root().setRestrictions({});
    EXPECT_EQ(child->root(), &rt().root());
}

}  // namespace
