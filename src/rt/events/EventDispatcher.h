#pragma once

#include "rt/events/Event.h"

#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace rt::events {

using ListenerId = std::uint64_t;

struct ListenerOptions {
    // Capture listeners hear the event on its way down to the target, not at the target.
    bool useCapture = false;
    // A weak listener lives only as long as its owner; it is dropped once the owner is gone.
    std::weak_ptr<const void> owner;
    bool weak = false;

    static ListenerOptions weakTo(std::weak_ptr<const void> owner) { return {false, std::move(owner), true}; }
    static ListenerOptions capturing() { return {true, {}, false}; }
};

// Listeners by type. Listeners added during a dispatch do not hear it; listeners removed during
// it are not called. An exception from a listener ends the dispatch and reaches the dispatcher's
// caller, unless the caller passes an error handler, which then hears it and the others run on.
class EventDispatcher {
public:
    using Listener = std::function<void(Event&)>;
    using ErrorHandler = std::function<void(std::exception_ptr)>;

    EventDispatcher() = default;
    EventDispatcher(const EventDispatcher&) = delete;
    EventDispatcher& operator=(const EventDispatcher&) = delete;
    virtual ~EventDispatcher();

    ListenerId addEventListener(std::string_view type, Listener listener, ListenerOptions options = {});
    bool removeEventListener(ListenerId id);
    // Removes every listener of the type (on both phases).
    void removeEventListeners(std::string_view type);
    bool hasEventListener(std::string_view type) const;
    bool hasListener(ListenerId id) const;

    // Answers false when a listener prevented the default of a cancelable event.
    bool dispatchEvent(Event& event);
    bool dispatchEvent(Event&& event) { return dispatchEvent(event); }
    bool dispatchGuarded(Event& event, const ErrorHandler& onError);

    // Calls the one listener with that id as if the event were dispatched on this object only.
    void dispatchTo(ListenerId id, Event& event, const ErrorHandler* onError);

protected:
    // Called before a listener is added; may refuse it by throwing.
    virtual void beforeAddListener(std::string_view type);
    virtual void listenerAdded(std::string_view type, ListenerId id);
    virtual bool dispatchWith(Event& event, const ErrorHandler* onError);
    // Runs the listeners of this object for the event's current phase.
    void notifyListeners(Event& event, EventPhase phase, const ErrorHandler* onError);
    static void setTarget(Event& event, EventDispatcher* target) { event.beginDispatch(target); }

private:
    struct Entry {
        ListenerId id;
        std::string type;
        Listener listener;
        bool capture;
        bool weak;
        std::weak_ptr<const void> owner;
        bool removed = false;
        bool alive() const { return !removed && (!weak || !owner.expired()); }
    };
    void prune();
    static void invoke(const Entry& entry, Event& event, const ErrorHandler* onError);

    std::vector<std::shared_ptr<Entry>> entries_;
    static ListenerId nextId();
};

}  // namespace rt::events
