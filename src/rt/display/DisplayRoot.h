#pragma once

#include "rt/display/Container.h"

#include <cstdint>
#include <memory>

namespace rt::display {

// The root of what is shown. invalidate() asks for one render event before the next draw.
// Its restrictions stand in for a sandbox that refuses a script access to the root.
// It is also the platform's input entry: presses and releases at stage points.
class DisplayRoot : public Container {
public:
    struct Restrictions {
        bool listen = false;
        bool invalidate = false;
        bool query = false;
    };

    using Container::Container;

    const DisplayRoot* asRoot() const override { return this; }

    void invalidate();
    bool invalidated() const { return invalidated_; }
    // Clears the request and tells whether there was one; a request taken starts a render.
    bool takeInvalidation() {
        const bool was = invalidated_;
        invalidated_ = false;
        if (was) ++renders_;
        return was;
    }
    // The renders started so far: a listener that kept its place on the root tells by it whether
    // a render came after the moment it read it.
    std::uint64_t renders() const { return renders_; }

    void setRestrictions(Restrictions restrictions) { restrictions_ = restrictions; }
    const Restrictions& restrictions() const { return restrictions_; }
    void checkQuery() const;

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double width, double height) {
        stageWidth_ = width;
        stageHeight_ = height;
    }

    // The object that takes a press at the stage point (see HitTest); the root itself where
    // nothing under the point does, null when the root's own input is off too.
    std::shared_ptr<DisplayObject> hitTarget(Point stagePoint);
    // "mouseDown" on the object hit. Answers it.
    std::shared_ptr<DisplayObject> press(Point stagePoint);
    // "mouseUp" on the object hit, then "click" on it when it also took the last press.
    std::shared_ptr<DisplayObject> release(Point stagePoint);
    // A press and a release at one point: the player's tap.
    std::shared_ptr<DisplayObject> tap(Point stagePoint);

protected:
    void beforeAddListener(std::string_view type) override;

private:
    void dispatchMouse(std::string_view type, DisplayObject& target, Point stagePoint);

    bool invalidated_ = false;
    std::uint64_t renders_ = 0;
    std::weak_ptr<DisplayObject> pressed_;
    Restrictions restrictions_;
    double stageWidth_ = 1136;
    double stageHeight_ = 640;
};

}  // namespace rt::display
