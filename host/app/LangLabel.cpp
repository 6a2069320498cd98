/*
 * Hands the base class a symbol name and the function that draws its single text field; a width or
 * height the caller leaves out is passed on as an empty optional.
 */
#include "app/LangLabel.h"

#include "rt/text/TextField.h"

#include <memory>

namespace host::app {
namespace {

com::ui::component::Symbol::Parts drawLabel(rt::Runtime& runtime) {
    auto tf = std::make_shared<rt::text::TextField>(runtime);
    tf->setName("tf");
    tf->setWidth(300);
    tf->setHeight(40);
    rt::text::TextFormat format;
    format.size = 24;
    format.color = 0x000000;
    tf->setDefaultTextFormat(format);
    return {tf};
}

}  // namespace

LangLabel::LangLabel(rt::Runtime& runtime, std::optional<double> width, std::optional<double> height)
    : LangLabelBase(runtime, {"LangLabel", drawLabel}, width, height) {}

}  // namespace host::app
