#include "ane/chat/JsonCommand.h"

#include "rt/errors/NativeError.h"
#include "rt/native/NativeContext.h"

namespace ane::chat {

nlohmann::json JsonCommand::text(const std::optional<std::string>& value) {
    return value ? nlohmann::json(*value) : nlohmann::json(nullptr);
}

void JsonCommand::send(rt::native::NativeContext* context, std::string_view function, const nlohmann::json& object) {
    if (!context) throw rt::NativeError("no native context for \"" + std::string(function) + "\"");
    // Texts from the game may hold broken UTF-8; they are sent repaired rather than refused.
    context->call(function, {object.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace)});
}

}  // namespace ane::chat
