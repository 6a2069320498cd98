#include "rt/display/HitTest.h"

#include "rt/display/Bitmap.h"
#include "rt/display/Container.h"
#include "rt/display/Matrix.h"
#include "rt/display/Shape.h"

namespace rt::display {
namespace {

enum class Outcome { Miss, Content, Target };

struct Hit {
    Outcome outcome = Outcome::Miss;
    const DisplayObject* target = nullptr;
};

bool takesInputItself(const DisplayObject& object) {
    return dynamic_cast<const Shape*>(&object) == nullptr && dynamic_cast<const Bitmap*>(&object) == nullptr;
}

bool coversContent(const DisplayObject& object, Point stage, const Matrix& parentToStage, bool asMask);

// A mask on the tree clips where it stands; one off the tree stands beside what it masks.
bool maskAdmits(const DisplayObject& object, Point stage, const Matrix& parentToStage) {
    const auto& mask = object.mask();
    if (!mask) return true;
    const auto maskParent = mask->parent();
    const Matrix maskParentToStage = maskParent ? maskParent->concatenatedMatrix() : parentToStage;
    return coversContent(*mask, stage, maskParentToStage, true);
}

// Visible, not a mask, and inside its mask if it has one.
bool shown(const DisplayObject& object, Point stage, const Matrix& parentToStage) {
    return object.visible() && !object.isMask() && maskAdmits(object, stage, parentToStage);
}

// Whether a leaf's own bounds, placed on the stage, hold the point.
bool leafCovers(const DisplayObject& object, Point stage, const Matrix& toStage) {
    const auto inverse = toStage.inverted();
    return inverse && object.localBounds().contains(inverse->apply(stage));
}

// A mask is drawn invisible as a rule, so its own visibility does not count, nor its own mask.
bool coversContent(const DisplayObject& object, Point stage, const Matrix& parentToStage, bool asMask) {
    if (!asMask && !shown(object, stage, parentToStage)) return false;
    const Matrix toStage = object.matrix().then(parentToStage);
    if (const Container* container = object.asContainer()) {
        for (const auto& child : container->children()) {
            if (coversContent(*child, stage, toStage, false)) return true;
        }
        return false;
    }
    return leafCovers(object, stage, toStage);
}

Hit find(const DisplayObject& object, Point stage, const Matrix& parentToStage) {
    if (!shown(object, stage, parentToStage)) return {};
    const Matrix toStage = object.matrix().then(parentToStage);
    if (const Container* container = object.asContainer()) {
        if (!container->mouseChildren()) {
            if (!container->mouseEnabled()) return {};
            for (const auto& child : container->children()) {
                if (coversContent(*child, stage, toStage, false)) return {Outcome::Target, container};
            }
            return {};
        }
        const auto& children = container->children();
        for (auto it = children.rbegin(); it != children.rend(); ++it) {
            const Hit hit = find(**it, stage, toStage);
            if (hit.outcome == Outcome::Target) return hit;
            if (hit.outcome == Outcome::Content && container->mouseEnabled()) return {Outcome::Target, container};
        }
        return {};
    }
    if (!object.mouseEnabled() || !leafCovers(object, stage, toStage)) return {};
    return takesInputItself(object) ? Hit{Outcome::Target, &object} : Hit{Outcome::Content, nullptr};
}

}  // namespace

DisplayObject* HitTest::targetAt(const Container& root, Point stagePoint) {
    const Hit hit = find(root, stagePoint, Matrix{});
    return const_cast<DisplayObject*>(hit.target);
}

}  // namespace rt::display
