#pragma once

#include <cstdint>
#include <memory>
#include <string_view>

namespace ane::sdk {
class SDKExtension;
}

namespace logging {

// The static log front: one native log line per call, through the bridge the game attaches.
// Until one is attached (or once it is gone) every line is dropped. A failing native log call
// reaches the caller.
class Log {
public:
    static constexpr std::string_view DEFAULT_TAG = "PLK";

    // The attached bridge: class-wide, one per runtime, kept in the runtime's class-wide state
    // and held weakly (a bridge that is gone counts as none attached). The operations, which are
    // given no runtime, write through the bridge of the newest runtime that lives.
    class Bridge {
    public:
        // Attaches the bridge in the runtime it was made on; none detaches in the newest runtime.
        const Bridge& operator=(const std::shared_ptr<ane::sdk::SDKExtension>& bridge) const;
        // The bridge attached in the newest runtime; none when none is attached or it is gone.
        std::shared_ptr<ane::sdk::SDKExtension> lock() const;
    };
    static constexpr Bridge sdkBridge{};

    static void v(std::string_view msg, std::string_view tag = DEFAULT_TAG);  // priority 2
    static void d(std::string_view msg, std::string_view tag = DEFAULT_TAG);  // 3
    static void i(std::string_view msg, std::string_view tag = DEFAULT_TAG);  // 4
    static void w(std::string_view msg, std::string_view tag = DEFAULT_TAG);  // 5
    static void e(std::string_view msg, std::string_view tag = DEFAULT_TAG);  // 6
    static void a(std::string_view msg, std::string_view tag = DEFAULT_TAG);  // 7
    // At the given priority, passed on unchanged.
    static void logAt(std::string_view msg, std::string_view tag = DEFAULT_TAG, std::int32_t level = 4);
};

}  // namespace logging
