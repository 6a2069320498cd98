#pragma once

#include <nlohmann/json.hpp>

#include <optional>
#include <string>
#include <string_view>

namespace rt::native {
class NativeContext;
}

namespace ane::chat {

// The one argument form the chat and analytics functions share: a JSON object sent as one text.
class JsonCommand {
public:
    // A text that may be none, as JSON (none is null).
    static nlohmann::json text(const std::optional<std::string>& value);
    // Calls the function with the object's JSON text; rt::NativeError without a context or
    // when the native side fails.
    static void send(rt::native::NativeContext* context, std::string_view function, const nlohmann::json& object);
};

}  // namespace ane::chat
