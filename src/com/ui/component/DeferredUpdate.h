#pragma once

#include "rt/display/DisplayRoot.h"
#include "rt/errors/SecurityError.h"
#include "rt/events/EventTypes.h"

#include <algorithm>
#include <cstdint>
#include <exception>
#include <functional>
#include <optional>
#include <vector>

namespace com::ui::component {

// Work of a control deferred to the next render of the display root, each queued function at
// most once, plus a one-time handler that runs first in the first run on the root. Each
// control class passes its own phase flag: while any instance of that class runs its deferred
// work, requests of that class are dropped.
//
// When the root refuses to be listened to or invalidated, the control falls back to its own
// next enter-frame; when it refuses to be queried, the control counts as being on it.
// Listeners on the root are weak to the control; those on the control itself die with it.
//
// The render listener stays on the root between requests instead of being added and removed
// for every one; a render that finds nothing asked for before it started passes the control by.
// It leaves when the control is found off the root, or with the control.
template <class Owner>
class DeferredUpdate {
public:
    using Method = void (Owner::*)();

    DeferredUpdate(Owner& owner, bool& inCallLaterPhase) : owner_(owner), phase_(inCallLaterPhase) {}
    DeferredUpdate(const DeferredUpdate&) = delete;
    DeferredUpdate& operator=(const DeferredUpdate&) = delete;
    ~DeferredUpdate() { stopListeningOnRoot(); }

    // The one-time handler slot; cleared once the handler has run.
    std::function<void()> addToStageMethod;

    const std::vector<Method>& callLaterMethods() const { return pending_; }

    void callLater(Method method) {
        if (phase_) return;
        if (std::find(pending_.begin(), pending_.end(), method) != pending_.end()) return;
        pending_.push_back(method);
        std::optional<rt::display::DisplayRoot*> root = queryRoot();
        if (!root) {
            listenForEnterFrame();
        } else if (*root) {
            awaitRender(**root);
        } else {
            listenForAdded();
        }
    }

private:
    // The root the control is on (null when off it), or nothing when the root refuses the query.
    std::optional<rt::display::DisplayRoot*> queryRoot() const {
        try {
            return owner_.root();
        } catch (const rt::SecurityError&) {
            return std::nullopt;
        }
    }

    // Listens for the root's render and asks for one; false when the root refuses either.
    bool awaitRender(rt::display::DisplayRoot& root) {
        try {
            if (!renderListener_ || renderRoot_.expired() || listenedRoot_ != &root) {
                stopListeningOnRoot();
                renderListener_ = root.addEventListener(
                    rt::events::RENDER, [this](rt::events::Event&) { onRender(); },
                    rt::events::ListenerOptions::weakTo(owner_.weak_from_this()));
                renderRoot_ = root.weak_from_this();
                listenedRoot_ = &root;
            }
            root.invalidate();
            // An earlier request still waiting keeps its render.
            if (askedBeforeRender_ == 0) askedBeforeRender_ = root.renders() + 1;
            return true;
        } catch (const rt::SecurityError&) {
            listenForEnterFrame();
            return false;
        }
    }

    void listenForAdded() {
        if (addedListener_) return;
        addedListener_ = owner_.addEventListener(rt::events::ADDED_TO_ROOT, [this](rt::events::Event& e) {
            // Only the control's own arrival, not that of its children.
            if (e.target() == &owner_) onAdded();
        });
    }

    void listenForEnterFrame() {
        if (frameListener_) return;
        frameListener_ = owner_.addEventListener(rt::events::ENTER_FRAME, [this](rt::events::Event&) { onNotice(); });
    }

    void onAdded() {
        owner_.removeEventListener(*addedListener_);
        addedListener_.reset();
        std::optional<rt::display::DisplayRoot*> root = queryRoot();
        if (root && *root && awaitRender(**root)) return;
        run();
    }

    // A render started before the request was made, or one with nothing asked for, is not
    // this control's: the request waits for the next.
    void onRender() {
        if (askedBeforeRender_ == 0 || listenedRoot_->renders() < askedBeforeRender_) return;
        onNotice();
    }

    void onNotice() {
        askedBeforeRender_ = 0;
        if (frameListener_) owner_.removeEventListener(*frameListener_);
        frameListener_.reset();
        std::optional<rt::display::DisplayRoot*> root = queryRoot();
        if (root && !*root) {
            stopListeningOnRoot();
            listenForAdded();
            return;
        }
        run();
    }

    void stopListeningOnRoot() {
        if (auto root = renderRoot_.lock()) root->removeEventListener(*renderListener_);
        renderRoot_.reset();
        renderListener_.reset();
        listenedRoot_ = nullptr;
        askedBeforeRender_ = 0;
    }

    // The flag is cleared however the run ends. A failing function does not keep the others
    // from running; the first failure is raised once all have run.
    void run() {
        struct Phase {
            bool& flag;
            bool was;
            explicit Phase(bool& f) : flag(f), was(f) { flag = true; }
            ~Phase() { flag = was; }
        } phase(phase_);
        std::exception_ptr failure;
        if (addToStageMethod) {
            auto handler = std::move(addToStageMethod);
            addToStageMethod = nullptr;
            try {
                handler();
            } catch (...) {
                failure = std::current_exception();
            }
        }
        while (!pending_.empty()) {
            const Method method = pending_.front();
            pending_.erase(pending_.begin());
            try {
                (owner_.*method)();
            } catch (...) {
                if (!failure) failure = std::current_exception();
            }
        }
        if (failure) std::rethrow_exception(failure);
    }

    Owner& owner_;
    bool& phase_;
    std::vector<Method> pending_;
    std::optional<rt::events::ListenerId> addedListener_;
    std::optional<rt::events::ListenerId> frameListener_;
    std::optional<rt::events::ListenerId> renderListener_;
    std::weak_ptr<rt::display::DisplayObject> renderRoot_;
    const rt::display::DisplayRoot* listenedRoot_ = nullptr;  // renderRoot_, for its renders
    // The first render that answers the request on the root; 0 while none is asked for.
    std::uint64_t askedBeforeRender_ = 0;
};

}  // namespace com::ui::component
