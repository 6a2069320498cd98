#include "logging/Log.h"

#include "ane/sdk/SDKExtension.h"

namespace logging {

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
