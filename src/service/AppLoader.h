#pragma once

namespace service {

// The game application's loader, as far as the launcher requests reach it. The game defines
// these notices; each is called at most once per accepted reply and answers nothing.
class AppLoader {
public:
    // The server accepted the device activation record.
    static void setDeviceActived();
    // The server accepted the advertising activation.
    static void setAdActived();
};

}  // namespace service
