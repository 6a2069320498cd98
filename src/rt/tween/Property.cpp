/*
 * Gives tweens one way to read, write and name any tweenable property as a double. Each property
 * has a table row with its name and two accessors, and the enumerator's number is the row's index.
 * A compile-time check keeps the table and the enumeration aligned, so a lookup needs no search.
 */
#include "rt/tween/Property.h"

#include "rt/display/DisplayObject.h"

#include <array>

namespace rt::tween {
namespace {

using Object = display::DisplayObject;

// The accessors are plain function pointers, filled from lambdas that capture nothing, which lets
// the table be constexpr.
struct Row {
    Property property;
    std::string_view name;
    double (*get)(const Object&);
    void (*set)(Object&, double);
};

// Width and height go through the object's own size rules, as any caller's would.
// property            name       read                                            write
constexpr std::array kRows{
    Row{Property::X,        "x",        [](const Object& o) { return o.x(); },        [](Object& o, double v) { o.setX(v); }},
    Row{Property::Y,        "y",        [](const Object& o) { return o.y(); },        [](Object& o, double v) { o.setY(v); }},
    Row{Property::ScaleX,   "scaleX",   [](const Object& o) { return o.scaleX(); },   [](Object& o, double v) { o.setScaleX(v); }},
    Row{Property::ScaleY,   "scaleY",   [](const Object& o) { return o.scaleY(); },   [](Object& o, double v) { o.setScaleY(v); }},
    Row{Property::Rotation, "rotation", [](const Object& o) { return o.rotation(); }, [](Object& o, double v) { o.setRotation(v); }},
    Row{Property::Alpha,    "alpha",    [](const Object& o) { return o.alpha(); },    [](Object& o, double v) { o.setAlpha(v); }},
    Row{Property::Width,    "width",    [](const Object& o) { return o.width(); },    [](Object& o, double v) { o.setWidth(v); }},
    Row{Property::Height,   "height",   [](const Object& o) { return o.height(); },   [](Object& o, double v) { o.setHeight(v); }},
};

// The loop catches swapped or repeated rows, and the size check a row missing at the end: without
// the Height row the other seven still match 0 to 6, but 7 is not 8. Height stands here for the
// last enumerator, so one added after it must take its place in this check.
constexpr bool rowsInOrder() {
    for (std::size_t i = 0; i < kRows.size(); ++i) {
        if (static_cast<std::size_t>(kRows[i].property) != i) return false;
    }
    return kRows.size() == static_cast<std::size_t>(Property::Height) + 1;
}
static_assert(rowsInOrder(), "one row per property, in the order of the enumeration");

const Row& rowOf(Property property) {
    // The index is not checked at run time, so `property` must be one of the named enumerators.
    return kRows[static_cast<std::size_t>(property)];
}

}  // namespace

double read(const display::DisplayObject& object, Property property) { return rowOf(property).get(object); }

void write(display::DisplayObject& object, Property property, double value) { rowOf(property).set(object, value); }

std::string_view name(Property property) { return rowOf(property).name; }

}  // namespace rt::tween
