#pragma once

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>

namespace ane::events {
class ANEEvent;
}
namespace ane::sdk {
class SDKExtension;
}
namespace rt::native {
class NativeContext;
}

namespace host::sim {

// Hears, in order, every ANEEvent the game could: the fixed types and any raw type asked for on
// the bridge, and the chat event on the native context. Must not outlive the bridge.
class BridgeEventTap {
public:
    using Sink = std::function<void(const ane::events::ANEEvent&)>;

    BridgeEventTap(ane::sdk::SDKExtension& bridge, const std::shared_ptr<rt::native::NativeContext>& context, Sink sink);

    // Also hear a raw type on the bridge (a base key passed through as its own type).
    void hear(std::string_view type);

    // One JSON line: {"type":<type>,"data":<data as JSON>}; data nested deeper than the runtime's
    // JSON bound is not written: {"type":<type>,"data":null,"error":"data nested deeper than 64 levels"}.
    static std::string line(const ane::events::ANEEvent& event);

private:
    ane::sdk::SDKExtension& bridge_;
    std::shared_ptr<Sink> sink_;
    std::set<std::string, std::less<>> heard_;
};

}  // namespace host::sim
