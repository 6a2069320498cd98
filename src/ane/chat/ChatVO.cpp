/*
 * Reads a received chat object leniently into a ChatVO and writes one back as JSON. A field of an
 * unexpected type is converted or defaulted.
 */
#include "ane/chat/ChatVO.h"

#include <cmath>
#include <cstdlib>
#include <string>

namespace ane::chat {
namespace {

using nlohmann::json;

std::optional<std::string> textOf(const json& message, const char* name) {
    const auto found = message.find(name);
    // A missing key and a JSON null both become none; a number 12 becomes the text "12".
    if (found == message.end() || found->is_null()) return std::nullopt;
    if (found->is_string()) return found->get<std::string>();
    return found->dump();
}

// Cut toward zero and wrapped into 32 bits, as the script runtime's int() does; a value that is
// no number (or a text that reads as none) gives 0.
std::int32_t toInt32(double number) {
    if (!std::isfinite(number)) return 0;
    const double cut = std::trunc(number);
    const double wrapped = std::fmod(cut, 4294967296.0);
    // fmod keeps the sign, so negatives are moved up: -1.5 is cut to -1, becomes 4294967295 and
    // ends as -1. Going through uint32_t keeps the conversion from double in range.
    const double unsignedValue = wrapped < 0 ? wrapped + 4294967296.0 : wrapped;
    return static_cast<std::int32_t>(static_cast<std::uint32_t>(unsignedValue));
}

std::int32_t integerOf(const json& message, const char* name) {
    const auto found = message.find(name);
    if (found == message.end()) return 0;
    if (found->is_number()) return toInt32(found->get<double>());
    if (found->is_boolean()) return found->get<bool>() ? 1 : 0;
    if (found->is_string()) {
        const auto& text = found->get_ref<const std::string&>();
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        // The whole text must be a number: "12" gives 12, "12x" gives 0. The empty check is needed
        // because strtod on "" also stops at the text's end.
        if (!text.empty() && end == text.c_str() + text.size()) return toInt32(number);
    }
    return 0;
}

}  // namespace

ChatVO ChatVO::fromJson(const json& message) {
    ChatVO vo;
    if (!message.is_object()) return vo;
    vo.senderName = textOf(message, "senderName");
    vo.content = textOf(message, "content");
    vo.chatType = integerOf(message, "chatType");
    return vo;
}

json ChatVO::toJson() const {
    // None is written as null, so the keys are always present.
    const auto text = [](const std::optional<std::string>& t) { return t ? json(*t) : json(nullptr); };
    return {{"senderName", text(senderName)},
            {"content", text(content)},
            {"chatType", chatType},
            {"teamLogo", teamLogo},
            {"vipLevel", vipLevel}};
}

}  // namespace ane::chat
