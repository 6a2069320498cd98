/*
 * Words and throws the error for a failed requirePart() lookup.
 */
#include "com/ui/component/SymbolPart.h"

#include "rt/errors/ArgumentError.h"

namespace com::ui::component {

void missingPart(const std::string& className, const rt::display::Container& control,
                 const rt::display::Container& in, std::string_view name, std::string_view kind) {
    // Compared by address: a part sought on the control itself gets no location in the message.
    const std::string where = &in == &control ? "" : " in \"" + in.name() + "\"";
    throw rt::ArgumentError(className + ": the symbol has no " + std::string(kind) + " \"" + std::string(name) + "\"" +
                            where);
}

}  // namespace com::ui::component
