#pragma once

#include "com/ui/component/TouchButtonBase.h"

#include <optional>
#include <string>

namespace host::app {

// Every TouchButton_<Feature> class of the game: the features add nothing the layer relies on,
// so one drawn symbol serves them all and the class name is data. The symbol: a clip `cont`
// holding an eight-frame clip `bg` (160 by 72, one drawn colour per frame) and the text fields
// `tf` and `shadowTf` (white and black, size 30, letter spacing 5,
// empty).
class FeatureTouchButton : public com::ui::component::TouchButtonBase {
public:
    static constexpr double kDrawnWidth = 160;

    FeatureTouchButton(rt::Runtime& runtime, std::string className, std::optional<double> width = {},
                       std::optional<double> height = {}, std::string label = "", int fontSize = 30, int bgType = 1);
};

}  // namespace host::app
