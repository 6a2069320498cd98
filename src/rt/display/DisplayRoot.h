#pragma once

#include "rt/display/Container.h"

namespace rt::display {

// The root of what is shown. invalidate() asks for one render event before the next draw.
// Its restrictions stand in for a sandbox that refuses a script access to the root.
class DisplayRoot : public Container {
public:
    struct Restrictions {
        bool listen = false;
        bool invalidate = false;
        bool query = false;
    };

    using Container::Container;

    void invalidate();
    bool invalidated() const { return invalidated_; }
    // Clears the request and tells whether there was one.
    bool takeInvalidation() {
        const bool was = invalidated_;
        invalidated_ = false;
        return was;
    }

    void setRestrictions(Restrictions restrictions) { restrictions_ = restrictions; }
    const Restrictions& restrictions() const { return restrictions_; }
    void checkQuery() const;

    double stageWidth() const { return stageWidth_; }
    double stageHeight() const { return stageHeight_; }
    void setStageSize(double width, double height) {
        stageWidth_ = width;
        stageHeight_ = height;
    }

protected:
    void beforeAddListener(std::string_view type) override;

private:
    bool invalidated_ = false;
    Restrictions restrictions_;
    double stageWidth_ = 1136;
    double stageHeight_ = 640;
};

}  // namespace rt::display
