#include "resources/ConfigReader.h"

#include "resources/Fields.h"
#include "resources/LeafSchema.h"
#include "resources/TextFile.h"
#include "resources/XmlTable.h"

#include <algorithm>
#include <array>

namespace host::resources {

namespace {

bool upperLetters(std::string_view text, std::size_t count) {
    return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

// Request paths are appended with no separator, so the closing "/" is part of the form;
// plain http is refused so that launcher traffic stays on TLS.
bool httpsBase(std::string_view text) {
    constexpr std::string_view scheme = "https://";
    return text.starts_with(scheme) && text.size() > scheme.size() + 1 && text.ends_with('/') &&
           text[scheme.size()] != '/' && text.find_first_of(" \t\r\n<>\"\\") == std::string_view::npos;
}

bool threeLetters(std::string_view text) { return upperLetters(text, 3); }
bool twoLetters(std::string_view text) { return upperLetters(text, 2); }
bool someText(std::string_view text) { return !text.empty(); }

bool threeNumbers(std::string_view text) {
    const auto numbers = decimalList(text, '.');
    return numbers && numbers->size() == 3;
}

using Member = std::string LauncherConfig::*;

struct ConfigField {
    LeafRule rule;
    Member member;
};

// element            required  form check     form, for messages                                  member
constexpr std::array<ConfigField, 9> kFields{{
    {{"server_ip",      true, httpsBase,    "an https address ending in \"/\""},  &LauncherConfig::server_ip},
    {{"account_server", true, httpsBase,    "an https address ending in \"/\""},  &LauncherConfig::account_server},
    {{"server_id",      true, threeLetters, "three upper-case letters"},          &LauncherConfig::server_id},
    {{"channel_id",     true, someText,     "a channel name"},                    &LauncherConfig::channel_id},
    {{"displayVersion", true, threeNumbers, "three numbers joined by \".\""},     &LauncherConfig::displayVersion},
    {{"channe_info",    true, twoLetters,   "two upper-case letters"},            &LauncherConfig::channe_info},
    {{"readLangType",   true, someText,     "a read type"},                       &LauncherConfig::readLangType},
    {{"lang",           true, someText,     "a language code"},                   &LauncherConfig::lang},
    {{"versionName",    true, someText,     "an edition name"},                   &LauncherConfig::versionName},
}};

}  // namespace

LauncherConfig ConfigReader::read(const std::filesystem::path& path) { return readWith<ConfigReader>(path); }

LauncherConfig ConfigReader::parse(std::string_view text, Findings& findings) {
    LauncherConfig config;
    const auto table = XmlTable::load(text, findings);
    if (!table) {
        return config;
    }
    std::array<LeafRule, kFields.size()> rules{};
    std::transform(kFields.begin(), kFields.end(), rules.begin(), [](const ConfigField& f) { return f.rule; });
    readLeaves(*table, table->root(), rules, findings,
               [&config](std::size_t index, const std::string& value) { config.*kFields[index].member = value; });
    return config;
}

}  // namespace host::resources
