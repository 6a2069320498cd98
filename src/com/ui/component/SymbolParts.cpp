/*
 * Holds a symbol's parts until their control can take children, so that they can be measured,
 * swapped and then attached in order.
 */
#include "com/ui/component/SymbolParts.h"

#include "rt/errors/ArgumentError.h"

namespace com::ui::component {

rt::display::Rect SymbolParts::bounds(const rt::display::Matrix& own) const {
    rt::display::Rect inner;
    for (const auto& part : parts_) {
        if (part) inner = inner.united(part->bounds());
    }
    // The parts are united in the control's own coordinates first, and the matrix is applied once
    // to the result.
    return own.apply(inner);
}

void SymbolParts::replace(const std::shared_ptr<rt::display::DisplayObject>& old,
                          std::shared_ptr<rt::display::DisplayObject> with) {
    // The new part takes the old one's slot, so attach() keeps the stacking order.
    for (auto& part : parts_) {
        if (part == old) part = with;
    }
}

void SymbolParts::attach(rt::display::Container& control) {
    if (attached_) return;
    attached_ = true;
    for (const auto& part : parts_) {
        if (part) control.addChild(part);
    }
}

void SymbolParts::missing(const rt::display::Container* in, std::string_view name, std::string_view kind) const {
    std::string where = in ? " in \"" + in->name() + "\"" : "";
    throw rt::ArgumentError(className_ + ": the symbol has no " + std::string(kind) + " \"" + std::string(name) + "\"" +
                            where);
}

}  // namespace com::ui::component
