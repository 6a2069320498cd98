#pragma once

#include <string>

namespace service {

// The game application's registry, as far as the launcher requests reach it; the game defines it.
class CoreRegistry {
public:
    // The server accepted a device record that carried this push token (the empty one included).
    static void onPushTokenRegistered(const std::string& token);
};

}  // namespace service
