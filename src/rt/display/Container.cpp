#include "rt/display/Container.h"

#include "rt/display/DisplayRoot.h"
#include "rt/errors/ArgumentError.h"
#include "rt/events/EventTypes.h"

#include <algorithm>

namespace rt::display {
namespace {

void collect(const std::shared_ptr<DisplayObject>& object, std::vector<std::shared_ptr<DisplayObject>>& out) {
    out.push_back(object);
    if (const Container* container = object->asContainer()) {
        for (const auto& child : container->children()) collect(child, out);
    }
}

// Every object of the subtree hears the event, parents before children; the list is fixed first.
void announce(const std::shared_ptr<DisplayObject>& subtree, std::string_view type) {
    std::vector<std::shared_ptr<DisplayObject>> objects;
    collect(subtree, objects);
    for (const auto& object : objects) object->dispatchEvent(events::Event(type));
}

}  // namespace

Container::~Container() {
    for (const auto& child : children_) child->parent_ = nullptr;
}

std::shared_ptr<DisplayObject> Container::addChild(std::shared_ptr<DisplayObject> child) {
    const std::size_t end = child && child->parent_ == this ? children_.size() - 1 : children_.size();
    return addChildAt(std::move(child), end);
}

std::shared_ptr<DisplayObject> Container::addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index) {
    if (!child) throw ArgumentError("addChild: the child is null");
    // The child holds this object exactly when it is this object or one of its ancestors:
    // walking up is cheaper than searching the child's subtree.
    for (const DisplayObject* node = this; node; node = node->parent_) {
        if (node == child.get()) {
            throw ArgumentError("addChild: an object cannot be added to itself or to one of its children");
        }
    }
    if (Container* old = child->parent_) {
        if (old == this) {
            setChildIndex(child, std::min(index, children_.size() - 1));
            return child;
        }
        old->removeChild(child);
    }
    if (index > children_.size()) throw ArgumentError("addChildAt: index out of range");
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
    child->parent_ = this;
    if (findRoot()) announce(child, events::ADDED_TO_ROOT);
    return child;
}

std::shared_ptr<DisplayObject> Container::removeChild(const std::shared_ptr<DisplayObject>& child) {
    return removeChildAt(getChildIndex(child));
}

std::shared_ptr<DisplayObject> Container::removeChildAt(std::size_t index) {
    if (index >= children_.size()) throw ArgumentError("removeChildAt: index out of range");
    std::shared_ptr<DisplayObject> child = children_[index];
    // Leaving the root is announced while the object is still there, as it is being taken away.
    if (findRoot()) announce(child, events::REMOVED_FROM_ROOT);
    // A listener may have moved it meanwhile.
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at != children_.end()) {
        children_.erase(at);
        child->parent_ = nullptr;
    }
    return child;
}

void Container::removeChildren() {
    while (!children_.empty()) removeChildAt(children_.size() - 1);
}

const std::shared_ptr<DisplayObject>& Container::getChildAt(std::size_t index) const {
    if (index >= children_.size()) throw ArgumentError("getChildAt: index out of range");
    return children_[index];
}

std::shared_ptr<DisplayObject> Container::getChildByName(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name() == name) return child;
    }
    return nullptr;
}

std::size_t Container::getChildIndex(const std::shared_ptr<DisplayObject>& child) const {
    auto at = std::find(children_.begin(), children_.end(), child);
    if (at == children_.end()) throw ArgumentError("the object is not a child of this container");
    return static_cast<std::size_t>(at - children_.begin());
}

void Container::setChildIndex(const std::shared_ptr<DisplayObject>& child, std::size_t index) {
    const std::size_t from = getChildIndex(child);
    if (index >= children_.size()) throw ArgumentError("setChildIndex: index out of range");
    children_.erase(children_.begin() + static_cast<std::ptrdiff_t>(from));
    children_.insert(children_.begin() + static_cast<std::ptrdiff_t>(index), child);
}

bool Container::contains(const DisplayObject* object) const {
    if (object == this) return true;
    return std::any_of(children_.begin(), children_.end(), [&](const auto& child) {
        if (child.get() == object) return true;
        const Container* container = child->asContainer();
        return container && container->contains(object);
    });
}

Rect Container::localBounds() const {
    Rect out;
    for (const auto& child : children_) out = out.united(child->bounds());
    return out;
}

}  // namespace rt::display
