#pragma once

#include "rt/display/DisplayObject.h"

#include <memory>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace rt::display {

// A display object with ordered children, found by index or by name.
class Container : public DisplayObject {
public:
    using DisplayObject::DisplayObject;
    // The children outlive their link to it.
    ~Container() override;

    // Adding a child that has a parent moves it. Raises ArgumentError for a null child, for this
    // object itself or one of its ancestors.
    std::shared_ptr<DisplayObject> addChild(std::shared_ptr<DisplayObject> child);
    std::shared_ptr<DisplayObject> addChildAt(std::shared_ptr<DisplayObject> child, std::size_t index);
    // Raises ArgumentError when child is not a child of this object.
    std::shared_ptr<DisplayObject> removeChild(const std::shared_ptr<DisplayObject>& child);
    std::shared_ptr<DisplayObject> removeChildAt(std::size_t index);
    void removeChildren();

    std::size_t numChildren() const { return children_.size(); }
    // Room for that many children, for a constructor that knows how many it adds.
    void reserveChildren(std::size_t count) { children_.reserve(count); }
    const std::shared_ptr<DisplayObject>& getChildAt(std::size_t index) const;
    // The first child of that name, or null.
    std::shared_ptr<DisplayObject> getChildByName(std::string_view name) const;
    template <class T>
    std::shared_ptr<T> getChildAs(std::string_view name) const {
        auto child = getChildByName(name);
        if (!child) return nullptr;
        // A part is mostly of the very class asked for: one type comparison, no hierarchy walk.
        const DisplayObject& found = *child;
        if (typeid(found) == typeid(T)) return std::static_pointer_cast<T>(std::move(child));
        return std::dynamic_pointer_cast<T>(std::move(child));
    }
    std::size_t getChildIndex(const std::shared_ptr<DisplayObject>& child) const;
    void setChildIndex(const std::shared_ptr<DisplayObject>& child, std::size_t index);
    // True for this object and anything below it.
    bool contains(const DisplayObject* object) const;
    const std::vector<std::shared_ptr<DisplayObject>>& children() const { return children_; }

    bool mouseChildren() const { return mouseChildren_; }
    void setMouseChildren(bool enabled) { mouseChildren_ = enabled; }
    bool doubleClickEnabled() const { return doubleClickEnabled_; }
    void setDoubleClickEnabled(bool enabled) { doubleClickEnabled_ = enabled; }

    Rect localBounds() const override;
    Container* asContainer() override { return this; }
    const Container* asContainer() const override { return this; }

private:
    std::vector<std::shared_ptr<DisplayObject>> children_;
    bool mouseChildren_ = true;
    bool doubleClickEnabled_ = false;
};

}  // namespace rt::display
