#pragma once

#include "ane/events/ANEEvent.h"

#include <nlohmann/json.hpp>

#include <cstdint>
#include <optional>
#include <string>

namespace ane::chat {

// One received chat message, as the game reads it from the "chat_event" data.
class ChatVO : public events::ANEEvent::DataObject {
public:
    std::optional<std::string> senderName;  // none when the message had none
    std::optional<std::string> content;
    std::int32_t chatType = 0;
    std::int32_t teamLogo = 0;  // the SDK never sends it
    std::int32_t vipLevel = 0;  // the SDK never sends it

    // Filled from a received chat object: texts as they are (other values as their JSON),
    // "chatType" cut to an integer, 0 when missing.
    static ChatVO fromJson(const nlohmann::json& message);

    nlohmann::json toJson() const override;
};

}  // namespace ane::chat
