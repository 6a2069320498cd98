#pragma once

#include <string>
#include <vector>

namespace host::app {

// The host's receiver of the launcher requests' notices to the game application: each notice
// is kept as one line, in the order told ("AppLoader.setDeviceActived()",
// "AppLoader.setAdActived()", "CoreRegistry.onPushTokenRegistered(<token>)").
class LauncherNotices {
public:
    static const std::vector<std::string>& told();
    static void clear();
};

}  // namespace host::app
