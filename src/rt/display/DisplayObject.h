#pragma once

#include "rt/display/Matrix.h"
#include "rt/display/Rect.h"
#include "rt/display/Transform3D.h"
#include "rt/events/EventDispatcher.h"

#include <memory>
#include <optional>
#include <string>

namespace rt {
class Runtime;
}

namespace rt::display {

class Container;
class DisplayRoot;

// A node of the display tree. Shared ownership: a parent owns its children; a child's link to
// its parent owns nothing and is cleared when the parent lets it go or is destroyed, so an
// object can add children inside its own constructor. Events dispatched on it run capture
// (root to parent), target, then bubble.
class DisplayObject : public events::EventDispatcher, public std::enable_shared_from_this<DisplayObject> {
public:
    explicit DisplayObject(Runtime& runtime);
    ~DisplayObject() override;

    Runtime& runtime() const { return runtime_; }

    const std::string& name() const { return name_; }
    void setName(std::string name) { name_ = std::move(name); }

    double x() const { return x_; }
    void setX(double x) { x_ = x; }
    double y() const { return y_; }
    void setY(double y) { y_ = y; }
    double scaleX() const { return scaleX_; }
    void setScaleX(double s) { scaleX_ = s; }
    double scaleY() const { return scaleY_; }
    void setScaleY(double s) { scaleY_ = s; }
    double rotation() const { return rotation_; }
    void setRotation(double degrees);
    double alpha() const { return alpha_; }
    void setAlpha(double alpha) { alpha_ = alpha; }
    bool visible() const { return visible_; }
    void setVisible(bool visible) { visible_ = visible; }
    bool mouseEnabled() const { return mouseEnabled_; }
    void setMouseEnabled(bool enabled) { mouseEnabled_ = enabled; }
    bool cacheAsBitmap() const { return cacheAsBitmap_; }
    void setCacheAsBitmap(bool cache) { cacheAsBitmap_ = cache; }
    const std::string& blendMode() const { return blendMode_; }
    void setBlendMode(std::string mode) { blendMode_ = std::move(mode); }

    const std::shared_ptr<DisplayObject>& mask() const { return mask_; }
    void setMask(std::shared_ptr<DisplayObject> mask);
    // A mask is not drawn, so it takes no presses wherever it stands.
    bool isMask() const { return masking_ > 0; }

    const std::optional<Transform3D>& transform3D() const { return transform3D_; }
    void setTransform3D(std::optional<Transform3D> t) { transform3D_ = t; }

    // Size on the parent: the bounds of the content scaled. Setting it changes the scale.
    // Classes with size rules of their own override these four; every road (a base reference,
    // a tween, a parent's code) reaches the override.
    virtual double width() const;
    virtual void setWidth(double width);
    virtual double height() const;
    virtual void setHeight(double height);

    // The content's own bounds, before this object's transform.
    virtual Rect localBounds() const { return {}; }
    // The content's bounds in the parent's space.
    Rect bounds() const { return matrix().apply(localBounds()); }
    Matrix matrix() const { return Matrix::compose(x_, y_, scaleX_, scaleY_, rotation_); }
    // From this object's own space to the space above its topmost ancestor (the stage, when
    // it is on the root).
    Matrix concatenatedMatrix() const;
    // None when a scale of 0 on the way flattens the object.
    std::optional<Point> globalToLocal(Point global) const;

    // Null also while the parent is still in its own constructor, before anything owns it;
    // isChildOf() answers then too.
    std::shared_ptr<Container> parent() const;
    bool isChildOf(const Container* container) const { return parent_ != nullptr && parent_ == container; }
    bool hasParent() const { return parent_ != nullptr; }
    // The display root when this object is on it, else null. Raises SecurityError when the
    // root refuses to be queried.
    DisplayRoot* root() const;
    bool onRoot() const { return root() != nullptr; }
    // On the display root, with it and every ancestor visible: what a draw shows.
    bool drawnOnRoot() const;
    // This object as a container or as the display root, null when it is not one: cheaper than
    // a cast across the hierarchy on the roads every child added takes.
    virtual Container* asContainer() { return nullptr; }
    virtual const Container* asContainer() const { return nullptr; }
    virtual const DisplayRoot* asRoot() const { return nullptr; }

protected:
    bool dispatchWith(events::Event& event, const ErrorHandler* onError) override;
    void listenerAdded(std::string_view type, events::ListenerId id) override;
    // The root this object hangs from, without the security check.
    DisplayRoot* findRoot() const;

private:
    friend class Container;

    Runtime& runtime_;
    std::string name_;
    double x_ = 0, y_ = 0, scaleX_ = 1, scaleY_ = 1, rotation_ = 0, alpha_ = 1;
    bool visible_ = true;
    bool mouseEnabled_ = true;
    bool cacheAsBitmap_ = false;
    std::string blendMode_ = "normal";
    std::shared_ptr<DisplayObject> mask_;
    int masking_ = 0;  // how many objects this one masks
    std::optional<Transform3D> transform3D_;
    Container* parent_ = nullptr;
    bool hearsEnterFrame_ = false;
};

}  // namespace rt::display
