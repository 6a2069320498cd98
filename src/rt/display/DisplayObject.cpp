#include "rt/display/DisplayObject.h"

#include "rt/Runtime.h"
#include "rt/display/Container.h"
#include "rt/display/DisplayRoot.h"
#include "rt/events/EventTypes.h"

#include <cmath>
#include <vector>

namespace rt::display {

DisplayObject::DisplayObject(Runtime& runtime) : runtime_(runtime) {
    if (auto placed = runtime.takePendingPlacement()) {
        name_ = std::move(placed->name);
        x_ = placed->x;
        y_ = placed->y;
        scaleX_ = placed->scaleX;
        scaleY_ = placed->scaleY;
        setRotation(placed->rotation);
    }
}

DisplayObject::~DisplayObject() {
    if (mask_) --mask_->masking_;
    if (hearsEnterFrame_) runtime_.ticker().forget(*this);
}

void DisplayObject::setMask(std::shared_ptr<DisplayObject> mask) {
    if (mask_) --mask_->masking_;
    mask_ = std::move(mask);
    if (mask_) ++mask_->masking_;
}

void DisplayObject::setRotation(double degrees) {
    // Kept in (-180, 180] as editors show it; every placed object passes here, mostly unturned.
    if (degrees > -180 && degrees <= 180) {
        rotation_ = degrees;
        return;
    }
    double r = std::fmod(degrees, 360.0);
    if (r > 180) r -= 360;
    if (r <= -180) r += 360;
    rotation_ = r;
}

double DisplayObject::width() const { return bounds().width; }
double DisplayObject::height() const { return bounds().height; }

void DisplayObject::setWidth(double width) {
    const double natural = Matrix::compose(0, 0, 1, scaleY_, rotation_).apply(localBounds()).width;
    if (natural > 0) scaleX_ = width / natural;
}

void DisplayObject::setHeight(double height) {
    const double natural = Matrix::compose(0, 0, scaleX_, 1, rotation_).apply(localBounds()).height;
    if (natural > 0) scaleY_ = height / natural;
}

Matrix DisplayObject::concatenatedMatrix() const {
    Matrix out = matrix();
    for (const DisplayObject* p = parent_; p; p = p->parent_) out = out.then(p->matrix());
    return out;
}

std::optional<Point> DisplayObject::globalToLocal(Point global) const {
    const auto inverse = concatenatedMatrix().inverted();
    if (!inverse) return std::nullopt;
    return inverse->apply(global);
}

std::shared_ptr<Container> DisplayObject::parent() const {
    if (!parent_) return nullptr;
    return std::static_pointer_cast<Container>(parent_->weak_from_this().lock());
}

bool DisplayObject::drawnOnRoot() const {
    const DisplayObject* node = this;
    for (; node->parent_; node = node->parent_) {
        if (!node->visible_) return false;
    }
    return node->visible_ && node->asRoot() != nullptr;
}

DisplayRoot* DisplayObject::findRoot() const {
    const DisplayObject* node = this;
    while (node->parent_) node = node->parent_;
    return const_cast<DisplayRoot*>(node->asRoot());
}

DisplayRoot* DisplayObject::root() const {
    DisplayRoot* root = findRoot();
    if (root) root->checkQuery();
    return root;
}

void DisplayObject::listenerAdded(std::string_view type, events::ListenerId id) {
    if (type == events::ENTER_FRAME) {
        hearsEnterFrame_ = true;
        runtime_.ticker().subscribeEnterFrame(*this, id);
    }
}

bool DisplayObject::dispatchWith(events::Event& event, const ErrorHandler* onError) {
    // The path is fixed when the dispatch begins; listeners that move objects do not change it.
    // Each ancestor is held for the dispatch, except one still in its constructor, which its
    // constructor keeps alive anyway.
    struct Ancestor {
        DisplayObject* object;
        std::shared_ptr<DisplayObject> hold;
        DisplayObject* operator->() const { return object; }
    };
    std::vector<Ancestor> ancestors;
    for (DisplayObject* p = parent_; p; p = p->parent_) ancestors.push_back({p, p->weak_from_this().lock()});
    setTarget(event, this);
    for (auto it = ancestors.rbegin(); it != ancestors.rend() && !event.propagationStopped(); ++it) {
        (*it)->notifyListeners(event, events::EventPhase::Capturing, onError);
    }
    if (!event.propagationStopped()) notifyListeners(event, events::EventPhase::AtTarget, onError);
    if (event.bubbles()) {
        for (auto it = ancestors.begin(); it != ancestors.end() && !event.propagationStopped(); ++it) {
            (*it)->notifyListeners(event, events::EventPhase::Bubbling, onError);
        }
    }
    return !event.isDefaultPrevented();
}

}  // namespace rt::display
