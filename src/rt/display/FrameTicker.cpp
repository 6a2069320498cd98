#include "rt/display/FrameTicker.h"

#include "rt/display/Clip.h"
#include "rt/display/DisplayRoot.h"
#include "rt/events/EventTypes.h"
#include "rt/loop/Loop.h"

#include <algorithm>

namespace rt::display {

void FrameTicker::tick() {
    broadcastEnterFrame();
    stepClips();
    // The request is cleared first, so a request made during the render waits for the next tick.
    if (root_ && root_->takeInvalidation()) {
        events::Event render(events::RENDER);
        root_->dispatchGuarded(render, [this](std::exception_ptr e) { loop_.reportUncaught(e); });
    }
    settleLayouts();
    if (draw_) loop_.guard(draw_);
}

void FrameTicker::subscribeEnterFrame(DisplayObject& object, events::ListenerId id) {
    subscriptions_.push_back({&object, id});
}

void FrameTicker::forget(const DisplayObject& object) {
    for (auto& s : subscriptions_) {
        if (s.object == &object) s.object = nullptr;
    }
}

void FrameTicker::broadcastEnterFrame() {
    const events::EventDispatcher::ErrorHandler onError = [this](std::exception_ptr e) { loop_.reportUncaught(e); };
    // Listeners added while the event goes round hear it from the next tick on.
    const std::size_t count = subscriptions_.size();
    for (std::size_t i = 0; i < count; ++i) {
        const Subscription s = subscriptions_[i];
        if (!s.object || !s.object->hasListener(s.id)) continue;
        auto keepAlive = s.object->weak_from_this().lock();
        events::Event event(events::ENTER_FRAME);
        s.object->dispatchTo(s.id, event, &onError);
    }
    std::erase_if(subscriptions_, [](const Subscription& s) { return !s.object || !s.object->hasListener(s.id); });
}

void FrameTicker::registerClip(Clip& clip) {
    clip.tickerSlot_ = clips_.size();
    clips_.push_back(&clip);
}

void FrameTicker::unregisterClip(Clip& clip) {
    if (clip.tickerSlot_ < clips_.size() && clips_[clip.tickerSlot_] == &clip) {
        clips_[clip.tickerSlot_] = nullptr;
        ++vacant_;
    }
    if (!stepping_ && vacant_ > clips_.size() / 2) compactClips();
}

void FrameTicker::stepClips() {
    stepping_ = true;
    // Clips created during this phase step from the next tick on.
    const std::size_t count = clips_.size();
    for (std::size_t i = 0; i < count; ++i) {
        Clip* clip = clips_[i];
        if (!clip) continue;
        auto keepAlive = clip->weak_from_this().lock();
        if (!keepAlive) continue;  // not yet owned, or on its way out
        loop_.guard([clip] { clip->stepTimeline(); });
    }
    stepping_ = false;
    if (vacant_ > 0) compactClips();
}

void FrameTicker::compactClips() {
    std::size_t out = 0;
    for (std::size_t i = 0; i < clips_.size(); ++i) {
        if (!clips_[i]) continue;
        clips_[i]->tickerSlot_ = out;
        clips_[out++] = clips_[i];
    }
    clips_.resize(out);
    vacant_ = 0;
}

void FrameTicker::awaitLayout(LazyLayout& object) {
    if (object.tickerSlot_ != LazyLayout::kNoSlot) return;
    object.tickerSlot_ = layouts_.size();
    layouts_.push_back(&object);
}

void FrameTicker::forgetLayout(LazyLayout& object) {
    if (object.tickerSlot_ >= layouts_.size() || layouts_[object.tickerSlot_] != &object) return;
    layouts_[object.tickerSlot_] = nullptr;
    object.tickerSlot_ = LazyLayout::kNoSlot;
    if (++vacantLayouts_ > layouts_.size() / 2) compactLayouts();
}

// What the draw does not show keeps its place: hidden text costs nothing until it is shown or read.
void FrameTicker::settleLayouts() {
    for (std::size_t i = 0; i < layouts_.size(); ++i) {
        LazyLayout* settling = layouts_[i];
        if (!settling || !settling->drawn()) continue;
        layouts_[i] = nullptr;
        settling->tickerSlot_ = LazyLayout::kNoSlot;
        ++vacantLayouts_;
        settling->settleLayout();
    }
    if (vacantLayouts_ > 0) compactLayouts();
}

void FrameTicker::compactLayouts() {
    std::size_t out = 0;
    for (LazyLayout* object : layouts_) {
        if (!object) continue;
        object->tickerSlot_ = out;
        layouts_[out++] = object;
    }
    layouts_.resize(out);
    vacantLayouts_ = 0;
}

}  // namespace rt::display
