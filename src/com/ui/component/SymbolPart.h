#pragma once

#include "rt/display/Container.h"

#include <memory>
#include <string>
#include <string_view>

namespace com::ui::component {

// A part of a control's drawn symbol: the child of that name and type of `in`, which is the
// control itself or one of its parts. Raises ArgumentError naming the class and the part.
template <class T>
std::shared_ptr<T> requirePart(const std::string& className, const rt::display::Container& control,
                               const rt::display::Container& in, std::string_view name, std::string_view kind);

[[noreturn]] void missingPart(const std::string& className, const rt::display::Container& control,
                              const rt::display::Container& in, std::string_view name, std::string_view kind);

template <class T>
std::shared_ptr<T> requirePart(const std::string& className, const rt::display::Container& control,
                               const rt::display::Container& in, std::string_view name, std::string_view kind) {
    auto typed = in.getChildAs<T>(name);
    if (!typed) missingPart(className, control, in, name, kind);
    return typed;
}

}  // namespace com::ui::component
