#include "resources/Echo.h"

namespace host::resources {

namespace {

bool continuesCharacter(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// text itself when short; else its head, a mark that it goes on, and its length
std::string shortened(std::string_view text, std::string_view quote) {
    if (text.size() <= kEchoBytes) {
        return std::string(quote) + std::string(text) + std::string(quote);
    }
    auto cut = kEchoBytes;
    while (cut > 0 && continuesCharacter(text[cut])) {
        --cut;
    }
    return std::string(quote) + std::string(text.substr(0, cut)) + "…" + std::string(quote) + " (" +
           std::to_string(text.size()) + " bytes)";
}

}  // namespace

std::string echo(std::string_view text) { return shortened(text, "\""); }

std::string echoJson(const nlohmann::json& value) {
    return shortened(value.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace), "");
}

}  // namespace host::resources
