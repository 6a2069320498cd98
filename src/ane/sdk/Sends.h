#pragma once

#include "rt/native/NativeValue.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The conversions some wrappers make before their native call.
namespace ane::sdk::send {

using rt::native::NativeValue;

// A Boolean the native side expects as the text "true" or "false".
inline NativeValue boolText(bool value) { return NativeValue(value ? "true" : "false"); }

// Texts joined with ","; a missing list gives the empty text.
inline NativeValue joined(const std::optional<std::vector<std::string>>& texts) {
    std::string out;
    if (texts) {
        for (const auto& text : *texts) {
            if (&text != &texts->front()) out += ',';
            out += text;
        }
    }
    return NativeValue(std::move(out));
}

// A text that may be none.
inline NativeValue textOrNone(const std::optional<std::string>& text) {
    return text ? NativeValue(*text) : NativeValue();
}

// A text sent as no argument at all when it is empty.
inline std::vector<NativeValue> unlessEmpty(std::string_view text) {
    if (text.empty()) return {};
    return {NativeValue(text)};
}

}  // namespace ane::sdk::send
