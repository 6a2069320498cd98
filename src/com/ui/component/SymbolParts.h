#pragma once

#include "com/ui/component/Symbol.h"
#include "rt/display/Container.h"
#include "rt/display/Matrix.h"

#include <memory>
#include <string>
#include <string_view>

namespace com::ui::component {

// The top-level parts of a drawn symbol while its control is being built. A display object
// cannot take children before it is owned, so the parts are found and arranged here and
// attached to the control once it exists (attach()).
class SymbolParts {
public:
    SymbolParts(std::string className, Symbol::Parts parts)
        : className_(std::move(className)), parts_(std::move(parts)) {}

    const std::string& className() const { return className_; }

    // The part of that name and type; raises ArgumentError naming the part and the class.
    template <class T>
    std::shared_ptr<T> find(const rt::display::Container* in, std::string_view name, std::string_view kind) const {
        std::shared_ptr<rt::display::DisplayObject> found;
        if (in) {
            found = in->getChildByName(name);
        } else {
            for (const auto& part : parts_) {
                if (part && part->name() == name) {
                    found = part;
                    break;
                }
            }
        }
        auto typed = std::dynamic_pointer_cast<T>(found);
        if (!typed) missing(in, name, kind);
        return typed;
    }

    // What the parts cover on the control's parent, for the placed size.
    rt::display::Rect bounds(const rt::display::Matrix& own) const;
    void replace(const std::shared_ptr<rt::display::DisplayObject>& old,
                 std::shared_ptr<rt::display::DisplayObject> with);
    // Adds the parts to the control, once; the control must be owned by a shared pointer.
    void attach(rt::display::Container& control);
    bool attached() const { return attached_; }

private:
    [[noreturn]] void missing(const rt::display::Container* in, std::string_view name, std::string_view kind) const;

    std::string className_;
    Symbol::Parts parts_;
    bool attached_ = false;
};

}  // namespace com::ui::component
