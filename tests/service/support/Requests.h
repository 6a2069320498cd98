#pragma once

#include "service/ServiceBase.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rt {
class Runtime;
}

namespace service_testing {

enum class Kind { ServerList, Device, Ad };

// The fixed arguments each kind is sent with here, and the encoding they must give.
inline constexpr std::string_view kIdfa = "idfa-1";
inline constexpr std::string_view kMac = "02:00:00:00:00:01";
std::vector<std::uint8_t> expectedBody(Kind kind, const std::optional<std::string>& pushToken);
std::string_view pathOf(Kind kind);

// Sends one request of the kind. What reaches its callbacks is appended to heard:
// "servers ret=<n> count=<k>", "device ret=<n> after <m> notices", "ad ret=<n> after <m> notices"
// (m counting what the host was told before the callback ran), or "error <text>".
std::shared_ptr<service::ServiceBase> sendOne(rt::Runtime& runtime, Kind kind, std::vector<std::string>& heard,
                                              std::optional<std::string> pushToken = "push-tok-1");

}  // namespace service_testing
