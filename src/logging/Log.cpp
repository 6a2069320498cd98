#include "logging/Log.h"

#include "ane/sdk/SDKExtension.h"
#include "rt/Runtime.h"
#include "rt/classes/ClassWideState.h"

namespace logging {
namespace {

struct ClassWide {
    std::weak_ptr<ane::sdk::SDKExtension> sdkBridge;
};

// The newest runtime's slot; null while no runtime lives.
ClassWide* newest() {
    auto* state = rt::classes::ClassWideState::newest();
    return state ? &state->slot<ClassWide>() : nullptr;
}

}  // namespace

const Log::Bridge& Log::Bridge::operator=(const std::shared_ptr<ane::sdk::SDKExtension>& bridge) const {
    if (bridge) {
        bridge->runtime().classWide().slot<ClassWide>().sdkBridge = bridge;
    } else if (auto* slot = newest()) {
        slot->sdkBridge.reset();
    }
    return *this;
}

std::shared_ptr<ane::sdk::SDKExtension> Log::Bridge::lock() const {
    auto* slot = newest();
    return slot ? slot->sdkBridge.lock() : nullptr;
}

void Log::logAt(std::string_view msg, std::string_view tag, std::int32_t level) {
    if (auto bridge = sdkBridge.lock()) bridge->log(tag, msg, level);  // its answer is not read
}

void Log::v(std::string_view msg, std::string_view tag) { logAt(msg, tag, 2); }
void Log::d(std::string_view msg, std::string_view tag) { logAt(msg, tag, 3); }
void Log::i(std::string_view msg, std::string_view tag) { logAt(msg, tag, 4); }
void Log::w(std::string_view msg, std::string_view tag) { logAt(msg, tag, 5); }
void Log::e(std::string_view msg, std::string_view tag) { logAt(msg, tag, 6); }
void Log::a(std::string_view msg, std::string_view tag) { logAt(msg, tag, 7); }

}  // namespace logging
