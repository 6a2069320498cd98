#pragma once

#include <optional>
#include <string>
#include <vector>

namespace host::resources {

// One `panel` entry of resource/panel.xml. An element that does not stand is none; one that
// stands with empty text is an empty value (the inner none, the empty list, the empty text).
struct Panel {
    std::string name;
    int openLevel = 0;
    std::optional<std::optional<int>> systemId;
    std::optional<bool> isclosed;
    std::optional<std::vector<int>> openSpeakArr;
    std::optional<std::optional<bool>> needCleanUnlockMark;
    std::optional<std::string> bottomBarType;  // "leftBarOpen", "rightBarOpen" or ""
    std::optional<std::vector<int>> lockTips;  // two or three numbers
};

}  // namespace host::resources
