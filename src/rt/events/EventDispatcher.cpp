/*
 * Stores listeners as shared entries and calls those whose type and phase match a dispatched
 * event. Both public dispatch calls go through the virtual dispatchWith, which sets the target and
 * has notifyListeners run a snapshot of the matching entries through invoke. Removal marks an
 * entry before dropping it from the list, and that mark is how a snapshot already being run learns
 * of it.
 */
#include "rt/events/EventDispatcher.h"

#include <algorithm>
#include <atomic>

namespace rt::events {

EventDispatcher::~EventDispatcher() {
    // A running snapshot may still hold these entries; the mark stops the rest from being called
    // if a listener destroys this dispatcher.
    for (auto& entry : entries_) entry->removed = true;
}

ListenerId EventDispatcher::nextId() {
    // Ids only need to be unique; they carry no state of the program.
    static std::atomic<ListenerId> counter{1};
    return counter++;
}

void EventDispatcher::beforeAddListener(std::string_view) {}
void EventDispatcher::listenerAdded(std::string_view, ListenerId) {}

ListenerId EventDispatcher::addEventListener(std::string_view type, Listener listener, ListenerOptions options) {
    // Runs before anything changes, so a refusal by exception leaves the list as it was.
    beforeAddListener(type);
    const ListenerId id = nextId();
    // Nothing announces the end of a weak listener's owner, so expired entries are swept whenever
    // the list is changed.
    prune();
    entries_.push_back(std::make_shared<Entry>(
        Entry{id, std::string(type), std::move(listener), options.useCapture, options.weak, std::move(options.owner)}));
    listenerAdded(type, id);
    return id;
}

bool EventDispatcher::removeEventListener(ListenerId id) {
    for (auto& entry : entries_) {
        if (entry->id == id && !entry->removed) {
            entry->removed = true;
            // Erasing invalidates the loop's iterators, so the method has to return straight after
            // it.
            prune();
            return true;
        }
    }
    return false;
}

void EventDispatcher::removeEventListeners(std::string_view type) {
    for (auto& entry : entries_) {
        if (entry->type == type) entry->removed = true;
    }
    prune();
}

void EventDispatcher::prune() {
    std::erase_if(entries_, [](const std::shared_ptr<Entry>& e) { return !e->alive(); });
}

bool EventDispatcher::hasEventListener(std::string_view type) const {
    return std::any_of(entries_.begin(), entries_.end(),
                       [&](const auto& e) { return e->type == type && e->alive(); });
}

bool EventDispatcher::hasListener(ListenerId id) const {
    return std::any_of(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == id && e->alive(); });
}

void EventDispatcher::notifyListeners(Event& event, EventPhase phase, const ErrorHandler* onError) {
    // Target and bubbling phases both run the listeners added without useCapture.
    const bool capturePhase = phase == EventPhase::Capturing;
    // Listeners may add or remove others while they run, which would invalidate an iteration over
    // entries_ itself. The shared pointers also keep removed entries in memory until the loop
    // ends.
    std::vector<std::shared_ptr<Entry>> snapshot;
    for (const auto& entry : entries_) {
        if (entry->type == event.type() && entry->capture == capturePhase && entry->alive()) {
            snapshot.push_back(entry);
        }
    }
    if (snapshot.empty()) return;
    event.currentTarget_ = this;
    event.phase_ = phase;
    for (const auto& entry : snapshot) {
        if (event.immediatePropagationStopped()) break;
        invoke(*entry, event, onError);
        // A listener may dispatch the same event again, which leaves these fields cleared; the
        // next listener needs them restored.
        event.currentTarget_ = this;
        event.phase_ = phase;
    }
}

void EventDispatcher::invoke(const Entry& entry, Event& event, const ErrorHandler* onError) {
    // Checked again at call time, since an earlier listener in the snapshot may have removed this
    // one.
    if (!entry.alive()) return;
    // Hold the owner while its listener runs.
    std::shared_ptr<const void> owner = entry.weak ? entry.owner.lock() : nullptr;
    if (entry.weak && !owner) return;
    Listener listener = entry.listener;  // the entry may be removed while it runs
    if (!onError) {
        listener(event);
        return;
    }
    try {
        listener(event);
    } catch (...) {
        (*onError)(std::current_exception());
    }
}

// The base version has a target phase only. An override can add capturing and bubbling around it
// by calling notifyListeners on other phases.
bool EventDispatcher::dispatchWith(Event& event, const ErrorHandler* onError) {
    setTarget(event, this);
    notifyListeners(event, EventPhase::AtTarget, onError);
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
    return !event.isDefaultPrevented();
}

bool EventDispatcher::dispatchEvent(Event& event) { return dispatchWith(event, nullptr); }

bool EventDispatcher::dispatchGuarded(Event& event, const ErrorHandler& onError) {
    return dispatchWith(event, &onError);
}

void EventDispatcher::dispatchTo(ListenerId id, Event& event, const ErrorHandler* onError) {
    auto found = std::find_if(entries_.begin(), entries_.end(), [&](const auto& e) { return e->id == id; });
    // An id that is gone or belongs to another type is ignored, and the event stays untouched.
    if (found == entries_.end() || (*found)->type != event.type()) return;
    std::shared_ptr<Entry> entry = *found;
    setTarget(event, this);
    event.currentTarget_ = this;
    event.phase_ = EventPhase::AtTarget;
    invoke(*entry, event, onError);
    event.currentTarget_ = nullptr;
    event.phase_ = EventPhase::None;
}

}  // namespace rt::events
