/*
 * Exercises deferred work on display objects: a control asks for a method through callLater(), and
 * it runs once at the next render of the root, however often it was asked for. Requests made off
 * the root wait until the control is shown and rendered. addToStageMethod runs along with the
 * first batch and not with later ones. During a run a flag shared by the control's class makes new
 * requests from that class drop. When the root refuses what this needs, the work runs on the
 * control's own frame.
 */
#include "com/ui/component/DeferredUpdate.h"
#include "rt/display/Sprite.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

using com::ui::component::DeferredUpdate;

// A control of its own class that counts its deferred work.
template <int Tag>
class Probe : public rt::display::Sprite {
public:
    // Each Tag makes a separate class with its own flag: ProbeA controls share one, ProbeB
    // controls another. The tests on requests made during a run depend on this.
    static inline bool inCallLaterPhase = false;

    explicit Probe(rt::Runtime& runtime) : Sprite(runtime) {
        deferred.addToStageMethod = [this] {
            ++handlerRuns;
            if (onHandler) onHandler();
        };
    }
    void layout() {
        // Counted before the hook is called, so a layout that throws is counted too.
        ++layouts;
        if (onLayout) onLayout();
    }
    void other() { ++others; }
    void request() { deferred.callLater(&Probe::layout); }

    DeferredUpdate<Probe> deferred{*this, inCallLaterPhase};
    int layouts = 0, others = 0, handlerRuns = 0;
    std::function<void()> onHandler, onLayout;
};

using ProbeA = Probe<0>;
using ProbeB = Probe<1>;

// The scenario steps are lambdas outside the fixture, so what they use, frames() included, has to
// be public here.
class DeferredUpdateTest : public testing_support::RuntimeFixture {
public:
    using RuntimeFixture::frames;
    std::shared_ptr<ProbeA> probe() { return std::make_shared<ProbeA>(rt()); }
    void show(const std::shared_ptr<rt::display::DisplayObject>& o) { rt().root().addChild(o); }
    void hide(const std::shared_ptr<rt::display::DisplayObject>& o) { rt().root().removeChild(o); }
};

struct Scenario {
    const char* name;
    // The same probe comes twice: as a reference for making requests and as the shared pointer
    // that show() and hide() take.
    std::function<void(DeferredUpdateTest&, ProbeA&, const std::shared_ptr<ProbeA>&)> steps;
    int handlerRuns, layouts;
};

const Scenario kScenarios[] = {
    {"ThreeRequestsBeforeARenderGiveOneLayout",
     [](auto& t, auto& p, const auto& sp) {
         t.show(sp);
         p.request();
         p.request();
         p.request();
         t.frames(3);
     },
     1, 1},
    {"NeverShownRunsNothing",
     [](auto& t, auto& p, const auto&) {
         p.request();
         t.frames(3);
     },
     0, 0},
    {"ShownAndHiddenBeforeTheRenderRunsNothing",
     [](auto& t, auto& p, const auto& sp) {
         p.request();
         t.show(sp);
         t.hide(sp);
         t.frames(3);
     },
     0, 0},
    {"ShownAgainRunsHandlerAndPendingAtTheNextRender",
     [](auto& t, auto& p, const auto& sp) {
         p.request();
         t.show(sp);
         t.hide(sp);
         t.frames(2);
         t.show(sp);
         // The request outlived the hiding, but being shown again runs nothing by itself; the work
         // waits for the render.
         EXPECT_EQ(p.layouts, 0);
         t.frames(1);
     },
     1, 1},
    {"RequestBeforeShownRunsAtTheFirstRender",
     [](auto& t, auto& p, const auto& sp) {
         p.request();
         t.show(sp);
         EXPECT_EQ(p.layouts, 0);
         t.frames(1);
     },
     1, 1},
    {"RequestFromTheHandlerIsDroppedButThePendingOneRuns",
     [](auto& t, auto& p, const auto& sp) {
         p.request();
         // This asks while the class flag is set, so the request is neither run nor left in the
         // queue, as the empty list below confirms.
         p.onHandler = [&p] { p.request(); };
         t.show(sp);
         t.frames(3);
         EXPECT_TRUE(p.deferred.callLaterMethods().empty());
     },
     1, 1},
    {"RequestFromTheLayoutIsDropped",
     [](auto& t, auto& p, const auto& sp) {
         // Asks for a different method than the one running, so a mere check for duplicates could
         // not explain why it is dropped.
         p.onLayout = [&p] { p.deferred.callLater(&ProbeA::other); };
         t.show(sp);
         p.request();
         t.frames(3);
         EXPECT_EQ(p.others, 0);
     },
     1, 1},
    {"LaterRequestRunsAgain",
     [](auto& t, auto& p, const auto& sp) {
         t.show(sp);
         p.request();
         t.frames(1);
         // The queue was emptied by the first run, so the same method can be queued again. The
         // handler has had its turn: one handler run, two layouts.
         p.request();
         t.frames(1);
     },
     1, 2},
};

class DeferredUpdateScenarios : public DeferredUpdateTest, public ::testing::WithParamInterface<Scenario> {
};

TEST_P(DeferredUpdateScenarios, RunsAsTold) {
    const Scenario& s = GetParam();
    auto p = probe();
    s.steps(*this, *p, p);
    EXPECT_EQ(p->handlerRuns, s.handlerRuns);
    EXPECT_EQ(p->layouts, s.layouts);
    // The flag is static and outlives the probe; left set, it would make later ProbeA requests
    // drop, in other tests too.
    EXPECT_FALSE(ProbeA::inCallLaterPhase);
}

INSTANTIATE_TEST_SUITE_P(Requests, DeferredUpdateScenarios, ::testing::ValuesIn(kScenarios),
                         [](const ::testing::TestParamInfo<Scenario>& c) { return std::string(c.param.name); });

// The handler's event reaches a listener that asks the same control again: not queued twice.
TEST_F(DeferredUpdateTest, ListenerOfTheHandlersEventCannotQueueAgain) {
    auto p = probe();
    p->onHandler = [&] { rt().root().dispatchEvent(rt::events::Event("announce")); };
    rt().root().addEventListener("announce", [&](rt::events::Event&) { p->request(); });
    p->request();
    show(p);
    frames(3);
    EXPECT_EQ(p->layouts, 1);
}

TEST_F(DeferredUpdateTest, AnotherControlOfTheSameClassCannotQueueDuringARun) {
    auto a = probe();
    auto b = probe();
    show(a);
    show(b);
    // b sees the flag that a's run has set. Its request is lost, not delayed: the remaining frames
    // bring b neither a layout nor a handler run.
    a->onLayout = [&] { b->request(); };
    a->request();
    frames(3);
    EXPECT_EQ(a->layouts, 1);
    EXPECT_EQ(b->layouts, 0);
    EXPECT_EQ(b->handlerRuns, 0);
}

TEST_F(DeferredUpdateTest, AControlOfAnotherClassCanQueueDuringARun) {
    auto a = probe();
    auto b = std::make_shared<ProbeB>(rt());
    show(a);
    show(b);
    // ProbeB has a flag of its own, which is clear here, so this request is queued.
    a->onLayout = [&] { b->request(); };
    a->request();
    frames(1);
    EXPECT_EQ(b->layouts, 0);  // asked during this render: waits for the next
    frames(1);
    EXPECT_EQ(b->layouts, 1);
}

// The render listener stays on the root between requests: a render answers what was asked
// before it started, all of it, and nothing else.
TEST_F(DeferredUpdateTest, ARequestMadeDuringTheRenderAControlAwaitsJoinsItsRun) {
    auto b = std::make_shared<ProbeB>(rt());
    auto a = probe();
    show(b);
    show(a);
    b->request();  // b hears the render first
    a->request();
    // a already has a request waiting and its turn in this render is still to come, so other()
    // joins that batch and runs in the same frame.
    b->onLayout = [&] { a->deferred.callLater(&ProbeA::other); };
    frames(1);
    EXPECT_EQ(a->layouts, 1);
    EXPECT_EQ(a->others, 1);
}

TEST_F(DeferredUpdateTest, ARenderWithNothingAskedForPassesTheControlBy) {
    auto p = probe();
    show(p);
    p->request();
    frames(1);
    // The queue is empty after the first run, so this render must leave the count at 1.
    rt().root().invalidate();  // a render someone else asked for
    frames(2);
    EXPECT_EQ(p->layouts, 1);
    p->request();
    frames(1);
    EXPECT_EQ(p->layouts, 2);
    hide(p);
    // Asked for while off the root; an earlier display makes no difference, and the request is
    // kept until the control is shown.
    p->request();
    show(p);
    frames(1);
    EXPECT_EQ(p->layouts, 3);
}

struct Refusal {
    const char* name;
    rt::display::DisplayRoot::Restrictions restrictions;
    bool requestBeforeShown;
};

// The three flags refuse, in order, the listener, the invalidation and the query, as the row names
// tell.
const Refusal kRefusals[] = {
    {"ListenRefusedWhenShown", {true, false, false}, false},
    {"InvalidateRefusedWhenShown", {false, true, false}, false},
    {"QueryRefusedWhenShown", {false, false, true}, false},
    {"ListenRefusedOnArrival", {true, false, false}, true},
    {"InvalidateRefusedOnArrival", {false, true, false}, true},
};

class DeferredUpdateRefusals : public DeferredUpdateTest, public ::testing::WithParamInterface<Refusal> {
};

// A root that refuses: the work still runs once, on the control's own frame, with no render.
TEST_P(DeferredUpdateRefusals, FallBackToTheControlsOwnFrame) {
    const Refusal& r = GetParam();
    auto p = probe();
    int renders = 0;
    // Added before the restrictions are set, since a root that refuses listeners would refuse this
    // counter as well.
    rt().root().addEventListener(rt::events::RENDER, [&](rt::events::Event&) { ++renders; });
    // An early request meets the refusal when the control arrives on the root, a late one when
    // callLater() is called on the displayed control.
    if (r.requestBeforeShown) p->request();
    rt().root().setRestrictions(r.restrictions);
    show(p);
    if (!r.requestBeforeShown) p->request();
    frames(3);
    EXPECT_EQ(p->handlerRuns, 1);
    EXPECT_EQ(p->layouts, 1);
    // With no render at all, the run counted above must have come through the control's own frame.
    EXPECT_EQ(renders, 0);
    EXPECT_EQ(loop().uncaughtErrors(), 0u);
}

INSTANTIATE_TEST_SUITE_P(SecurityErrors, DeferredUpdateRefusals, ::testing::ValuesIn(kRefusals),
                         [](const ::testing::TestParamInfo<Refusal>& c) { return std::string(c.param.name); });

TEST_F(DeferredUpdateTest, PhaseFlagIsClearedAfterARunThatThrows) {
    auto p = probe();
    show(p);
    p->onHandler = [] { throw std::runtime_error("handler failed"); };
    p->onLayout = [&] {
        p->onLayout = nullptr;
        throw std::runtime_error("layout failed");
    };
    p->request();
    p->deferred.callLater(&ProbeA::other);
    frames(1);
    EXPECT_FALSE(ProbeA::inCallLaterPhase);
    EXPECT_EQ(p->others, 1);  // the failure kept nothing else from running
    // Both the handler and the layout threw, yet the loop is handed a single error for the run.
    EXPECT_EQ(loop().uncaughtErrors(), 1u);
    p->request();
    frames(1);
    // The layout that threw counted as 1, so 2 means the new request was accepted and run, which a
    // flag left set would have prevented.
    EXPECT_EQ(p->layouts, 2);
}

TEST_F(DeferredUpdateTest, ControlDroppedWhileWaitingLeavesNothingBehind) {
    auto p = probe();
    show(p);
    p->request();
    hide(p);
    // Drops the test's reference while the request is still pending.
    p.reset();
    frames(2);
    // The root outlives the control, so a listener left behind would go on being called for an
    // object that is gone.
    EXPECT_FALSE(rt().root().hasEventListener(rt::events::RENDER));
    EXPECT_EQ(loop().uncaughtErrors(), 0u);
}

}  // namespace
