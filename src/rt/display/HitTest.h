#pragma once

#include "rt/display/Rect.h"

namespace rt::display {

class Container;
class DisplayObject;

// Which object takes a press at a point of the stage. The tree is searched from the top (last
// child first); only visible objects count, each through its transform, and a mask clips what
// it masks and takes no press itself. Drawn content (shapes, bitmaps) belongs to its container.
// An object whose mouse input is off lets the press through to what lies below it; a container whose children's
// input is off takes any press on its content itself, or lets it through when its own input
// is off too.
class HitTest {
public:
    // The object hit, or null when nothing under the point takes mouse input.
    static DisplayObject* targetAt(const Container& root, Point stagePoint);
};

}  // namespace rt::display
