/*
 * Checks event delivery, first through a three-level display tree and then on single dispatchers.
 * The EventPhases fixture logs the objects and phases an event passes, so a test dispatches from
 * the child and compares the path taken: down in capture, at the target, then up if the event
 * bubbles. The EventListeners tests change the listener list, stop or throw in the middle of a
 * dispatch and count who was still called.
 */
#include "rt/Runtime.h"
#include "rt/display/Sprite.h"
#include "rt/events/EventDispatcher.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using rt::display::Sprite;
using rt::events::Event;
using rt::events::EventDispatcher;
using rt::events::EventPhase;
using rt::events::ListenerOptions;

const char* phaseName(EventPhase phase) {
    switch (phase) {
        case EventPhase::Capturing: return "capture";
        case EventPhase::AtTarget: return "target";
        case EventPhase::Bubbling: return "bubble";
        // There is no default, so a compiler that checks switches can point out a new phase; None
        // leaves the switch for the return below.
        case EventPhase::None: break;
    }
    return "none";
}

// root > parent > child, each listening on both phases and writing "<name> <phase>".
class EventPhases : public ::testing::Test {
protected:
    // Has to stay above the sprites: members are initialised in declaration order and both sprites
    // are built from *runtime_.
    std::unique_ptr<rt::Runtime> runtime_ = rt::Runtime::manual();
    std::shared_ptr<Sprite> parent_ = std::make_shared<Sprite>(*runtime_);
    std::shared_ptr<Sprite> child_ = std::make_shared<Sprite>(*runtime_);
    std::vector<std::string> heard_;

    void SetUp() override {
        parent_->setName("parent");
        child_->setName("child");
        runtime_->root().addChild(parent_);
        parent_->addChild(child_);
        for (rt::display::DisplayObject* node :
             std::initializer_list<rt::display::DisplayObject*>{&runtime_->root(), parent_.get(), child_.get()}) {
            // The child gets both listeners too, but its capturing one stays silent when it is the
            // target, so the log holds "child target" once.
            for (bool capture : {true, false}) {
                ListenerOptions options;
                options.useCapture = capture;
                node->addEventListener(
                    "ping", [this, node](Event& e) { heard_.push_back(node->name() + " " + phaseName(e.eventPhase())); },
                    options);
            }
        }
    }
};

TEST_F(EventPhases, BubblingEventsGoDownThenUp) {
    Event ping("ping", true);
    child_->dispatchEvent(ping);
    EXPECT_EQ(heard_, (std::vector<std::string>{"root capture", "parent capture", "child target", "parent bubble",
                                                "root bubble"}));
}

TEST_F(EventPhases, NonBubblingEventsStayOnTheirTargetAfterCapture) {
    child_->dispatchEvent(Event("ping", false));
    EXPECT_EQ(heard_, (std::vector<std::string>{"root capture", "parent capture", "child target"}));
}

TEST_F(EventPhases, StopPropagationEndsAfterTheCurrentObject) {
    // Runs after the parent's logging listener, which was added first, so "parent capture" is
    // still logged; the child and the way back up hear nothing.
    parent_->addEventListener("ping", [](Event& e) { e.stopPropagation(); }, ListenerOptions::capturing());
    child_->dispatchEvent(Event("ping", true));
    EXPECT_EQ(heard_, (std::vector<std::string>{"root capture", "parent capture"}));
}

TEST_F(EventPhases, TargetAndCurrentTargetAreSetForListeners) {
    EventDispatcher* target = nullptr;
    EventDispatcher* current = nullptr;
    // Runs on the way up, where the object being visited differs from the one the event was sent
    // to.
    parent_->addEventListener("ping", [&](Event& e) {
        target = e.target();
        current = e.currentTarget();
    });
    child_->dispatchEvent(Event("ping", true));
    EXPECT_EQ(target, child_.get());
    EXPECT_EQ(current, parent_.get());
}

TEST(EventListeners, AddedDuringADispatchDoNotHearIt) {
    EventDispatcher dispatcher;
    int late = 0;
    // Each dispatch adds one more inner listener. The first leaves late at 0; the second calls the
    // one added by the first and adds another that has to wait, so late is 1.
    dispatcher.addEventListener("x", [&](Event&) { dispatcher.addEventListener("x", [&](Event&) { ++late; }); });
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(late, 0);
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(late, 1);
}

TEST(EventListeners, RemovedDuringADispatchAreNotCalled) {
    EventDispatcher dispatcher;
    int second = 0;
    rt::events::ListenerId secondId = 0;
    // Captures secondId by reference, as its value is set only by the next call.
    dispatcher.addEventListener("x", [&](Event&) { dispatcher.removeEventListener(secondId); });
    secondId = dispatcher.addEventListener("x", [&](Event&) { ++second; });
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(second, 0);
    EXPECT_FALSE(dispatcher.hasListener(secondId));
}

TEST(EventListeners, AListenerMayRemoveItselfWhileItRuns) {
    EventDispatcher dispatcher;
    int calls = 0;
    rt::events::ListenerId id = 0;
    id = dispatcher.addEventListener("x", [&](Event&) {
        ++calls;
        dispatcher.removeEventListener(id);
    });
    dispatcher.dispatchEvent(Event("x"));
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dispatcher.hasEventListener("x"));
}

TEST(EventListeners, AWeakListenerGoesWithItsOwner) {
    EventDispatcher dispatcher;
    int calls = 0;
    auto owner = std::make_shared<int>(0);
    dispatcher.addEventListener("x", [&](Event&) { ++calls; }, ListenerOptions::weakTo(owner));
    dispatcher.dispatchEvent(Event("x"));
    // The listener is tied to owner without keeping it alive, so with the last pointer gone the
    // next dispatch skips it.
    owner.reset();
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(dispatcher.hasEventListener("x"));
}

TEST(EventListeners, StopImmediatePropagationSkipsTheRestOfTheObject) {
    EventDispatcher dispatcher;
    std::vector<int> calls;
    dispatcher.addEventListener("x", [&](Event& e) {
        calls.push_back(1);
        e.stopImmediatePropagation();
    });
    dispatcher.addEventListener("x", [&](Event&) { calls.push_back(2); });
    dispatcher.dispatchEvent(Event("x"));
    EXPECT_EQ(calls, std::vector<int>{1});
}

TEST(EventListeners, PreventDefaultOnlyCountsForCancelableEvents) {
    EventDispatcher dispatcher;
    dispatcher.addEventListener("x", [](Event& e) { e.preventDefault(); });
    // A result of false means the default was prevented. The third argument makes the event
    // cancelable; without it preventDefault has no effect.
    EXPECT_FALSE(dispatcher.dispatchEvent(Event("x", false, true)));
    EXPECT_TRUE(dispatcher.dispatchEvent(Event("x", false, false)));
}

TEST(EventListeners, AThrowingListenerReachesTheCallerUnlessGuarded) {
    EventDispatcher dispatcher;
    int after = 0;
    dispatcher.addEventListener("x", [](Event&) { throw std::runtime_error("boom"); });
    dispatcher.addEventListener("x", [&](Event&) { ++after; });
    EXPECT_THROW(dispatcher.dispatchEvent(Event("x")), std::runtime_error);
    // The exception ended the unguarded dispatch before the second listener.
    EXPECT_EQ(after, 0);
    int errors = 0;
    Event guarded("x");
    // The guarded dispatch hands the exception to the callback and goes on, so the second listener
    // runs this time.
    dispatcher.dispatchGuarded(guarded, [&](std::exception_ptr) { ++errors; });
    EXPECT_EQ(errors, 1);
    EXPECT_EQ(after, 1);
}

}  // namespace
