#include "ane/sdk/MessageMasker.h"

#include "ane/sdk/SecretMask.h"
#include "ane/sdk/StatusKeys.h"
#include "ane/sdk/StatusMessage.h"
#include "rt/json/BoundedJson.h"

#include <cctype>

namespace ane::sdk {
namespace {

using nlohmann::json;

bool isKeyCharacter(char c) { return std::isalnum(static_cast<unsigned char>(c)) != 0 || c == '_'; }

// The key's own name: what the native side writes before any punctuation.
std::string_view nameOf(std::string_view key) {
    std::size_t end = 0;
    while (end < key.size() && isKeyCharacter(key[end])) ++end;
    return key.substr(0, end);
}

std::size_t leadingSpaces(std::string_view text) {
    std::size_t end = 0;
    while (end < text.size() && std::isspace(static_cast<unsigned char>(text[end]))) ++end;
    return end;
}

// Only a text that opens an object or an array is read as JSON; bare JSON strings and numbers
// are free text.
bool opensJson(std::string_view text) {
    const std::size_t at = leadingSpaces(text);
    return at < text.size() && (text[at] == '{' || text[at] == '[');
}

// A base message is read by its whole key; a plain one by its key's name and by the key the
// handler finds anywhere in it, since that decides what the payload becomes.
bool carriesSecrets(std::string_view text) {
    const std::string_view key = StatusMessage::key(text);
    if (isBaseMessage(text)) return SecretMask::isSecretKey(key);
    if (SecretMask::isSecretKey(nameOf(key))) return true;
    const StatusKey* found = firstStatusKeyIn(text);
    return found && SecretMask::isSecretKey(found->type);
}

}  // namespace

MessageMasker::MessageMasker(std::string_view text) : everyValue_(carriesSecrets(text)) {}

std::string MessageMasker::key(std::string_view key) {
    const std::string_view name = nameOf(key);
    std::string_view tail = key.substr(name.size());
    std::string out(name);
    const std::size_t spaces = leadingSpaces(tail);
    out += tail.substr(0, spaces);
    tail.remove_prefix(spaces);
    if (tail.empty()) return out;
    if (cut_) return out + std::string(SecretMask::MASK);
    return out + text(tail, SecretMask::MAX_DEPTH, cut_);
}

std::string MessageMasker::piece(std::string_view piece) {
    if (piece.empty()) return {};
    if (cut_) return std::string(SecretMask::MASK);
    return text(piece, SecretMask::MAX_DEPTH, cut_);
}

std::string MessageMasker::text(std::string_view text, std::size_t depth, bool& cut) const {
    if (text.empty()) return {};
    // Too deep to walk, or to be worth showing. Unread, it may hold a secret that runs on.
    if (rt::json::tooDeepAt(text, depth) != std::string_view::npos) {
        cut = true;
        return std::string(SecretMask::MASK);
    }
    if (opensJson(text)) {
        auto parsed = rt::json::parse(text, depth);
        if (parsed && parsed.value.is_structured()) {
            walk(parsed.value, depth - 1);
            return parsed.value.dump(-1, ' ', false, json::error_handler_t::replace);
        }
    }
    if (everyValue_) return std::string(SecretMask::MASK);
    const std::size_t nameEnd = SecretMask::secretNameEnd(text);
    if (nameEnd == std::string_view::npos) return std::string(text);
    cut = true;
    return std::string(text.substr(0, nameEnd)) + std::string(SecretMask::MASK);
}

void MessageMasker::walk(json& node, std::size_t depth) const {
    if (node.is_object()) {
        for (auto item : node.items()) {
            json& value = item.value();
            if (!SecretMask::isSecretMember(item.key())) {
                maskValue(value, depth);
            } else if (!value.is_null()) {
                value = SecretMask::MASK;
            }
        }
        return;
    }
    for (auto& element : node) maskValue(element, depth);
}

void MessageMasker::maskValue(json& value, std::size_t depth) const {
    if (value.is_structured()) {
        walk(value, depth - 1);
    } else if (value.is_string()) {
        if (everyValue_) {
            value = SecretMask::MASK;
        } else {
            // A text member may hold JSON or a secret of its own; it is whole, so a cut ends in it.
            bool cut = false;
            value = text(value.get_ref<const std::string&>(), depth, cut);
        }
    } else if (value.is_number() && everyValue_) {
        value = SecretMask::MASK;
    }
}

}  // namespace ane::sdk
