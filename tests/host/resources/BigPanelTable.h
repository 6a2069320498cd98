#pragma once

#include <cstddef>
#include <string>

namespace resources_test {

inline constexpr std::size_t kLinesPerBigPanel = 7;

// A conforming panel.xml of count entries of seven lines each, about 150 bytes apiece, after a
// declaration and `<config>` on lines 1 and 2; the closing `</config>` is left to the caller.
inline std::string bigPanelTable(std::size_t count) {
    std::string text = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n";
    for (std::size_t index = 0; index < count; ++index) {
        text += "\t<panel>\n\t\t<name>训练</name>\n\t\t<openLevel>5</openLevel>\n\t\t<systemId>6</systemId>\n"
                "\t\t<isclosed>false</isclosed>\n\t\t<lockTips>3_2_1</lockTips>\n\t</panel>\n";
    }
    return text;
}

}  // namespace resources_test
