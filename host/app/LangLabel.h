#pragma once

#include "com/ui/component/LangLabelBase.h"

#include <optional>

namespace host::app {

// The game's localised label: a symbol holding one 300 by 40 text field `tf`, black, size 24.
class LangLabel : public com::ui::component::LangLabelBase {
public:
    explicit LangLabel(rt::Runtime& runtime, std::optional<double> width = {}, std::optional<double> height = {});
};

}  // namespace host::app
