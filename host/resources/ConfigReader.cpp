/*
 * Fills a LauncherConfig from XML by table: each kFields row joins an element's rule to the member
 * that takes its text. parse() loads the XML, hands the rules to readLeaves and stores each value
 * it gets back by the row's index. isHttpsBase is both the check of the two address rows and a
 * public test of its own.
 */
#include "resources/ConfigReader.h"

#include "resources/Fields.h"
#include "resources/LeafSchema.h"
#include "resources/TextFile.h"
#include "resources/XmlTable.h"

#include <curl/curl.h>

#include <algorithm>
#include <array>
#include <memory>
#include <optional>
#include <string>

namespace host::resources {

namespace {

bool upperLetters(std::string_view text, std::size_t count) {
    return text.size() == count && std::all_of(text.begin(), text.end(), [](char c) { return c >= 'A' && c <= 'Z'; });
}

constexpr auto httpsBase = &ConfigReader::isHttpsBase;
constexpr std::string_view kAddressForm = "an https address ending in \"/\" with no credentials, query or fragment";

bool threeLetters(std::string_view text) { return upperLetters(text, 3); }
bool twoLetters(std::string_view text) { return upperLetters(text, 2); }
bool someText(std::string_view text) { return !text.empty(); }

bool threeNumbers(std::string_view text) {
    // "1.20.3" passes; "1.20" has two numbers, "1..3" an empty field and "-1.2.3" a sign, and each
    // is refused.
    const auto numbers = decimalList(text, '.');
    return numbers && numbers->size() == 3;
}

using Member = std::string LauncherConfig::*;

// One element of the file; a further one needs a row in kFields and a larger array size there.
struct ConfigField {
    LeafRule rule;
    Member member;
};

// element            required  form check     form, for messages                                  member
constexpr std::array<ConfigField, 9> kFields{{
    {{"server_ip",      true, httpsBase,    kAddressForm},                        &LauncherConfig::server_ip},
    {{"account_server", true, httpsBase,    kAddressForm},                        &LauncherConfig::account_server},
    {{"server_id",      true, threeLetters, "three upper-case letters"},          &LauncherConfig::server_id},
    {{"channel_id",     true, someText,     "a channel name"},                    &LauncherConfig::channel_id},
    {{"displayVersion", true, threeNumbers, "three numbers joined by \".\""},     &LauncherConfig::displayVersion},
    {{"channe_info",    true, twoLetters,   "two upper-case letters"},            &LauncherConfig::channe_info},
    {{"readLangType",   true, someText,     "a read type"},                       &LauncherConfig::readLangType},
    {{"lang",           true, someText,     "a language code"},                   &LauncherConfig::lang},
    {{"versionName",    true, someText,     "an edition name"},                   &LauncherConfig::versionName},
}};

struct UrlCleanup {
    void operator()(CURLU* url) const { curl_url_cleanup(url); }
};

// Gives nullopt when curl has no such part or fails to return it. The text is copied because
// curl's buffer must go back through curl_free.
std::optional<std::string> urlPart(CURLU* url, CURLUPart part) {
    char* value = nullptr;
    if (curl_url_get(url, part, &value, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    std::string text = value;
    curl_free(value);
    return text;
}

// What an address may hold unescaped: letters, digits and the marks URLs give a meaning or leave free.
constexpr std::string_view kUrlCharacters =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789-._~:/?#[]@!$&'()*+,;=%";

}  // namespace

// The text tests run first and settle the scheme and the character set; curl then parses the
// address and is asked for its parts. The last comparison catches what curl tidies up: a path
// /a/../b/ comes back as /b/, so that address is refused.
bool ConfigReader::isHttpsBase(std::string_view text) {
    // plain http is refused so that launcher traffic stays on TLS
    if (!text.starts_with("https://") || !text.ends_with('/') ||
        text.find_first_not_of(kUrlCharacters) != std::string_view::npos) {
        return false;
    }
    const std::unique_ptr<CURLU, UrlCleanup> url(curl_url());
    // curl needs a terminated string, which a string_view does not promise; a zero byte inside was
    // refused above with the other characters.
    const std::string written(text);
    // The flag lets curl parse a scheme its build cannot transfer, so the answer does not depend
    // on TLS being built into the library.
    if (!url || curl_url_set(url.get(), CURLUPART_URL, written.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK) {
        return false;
    }
    // Request paths are appended to the address, so a query or fragment would swallow them, and
    // credentials do not belong in a shipped file.
    for (const auto part :
         {CURLUPART_USER, CURLUPART_PASSWORD, CURLUPART_OPTIONS, CURLUPART_QUERY, CURLUPART_FRAGMENT}) {
        if (urlPart(url.get(), part)) {
            return false;
        }
    }
    // Without a written port urlPart gives nullopt, which is not equal to "0".
    if (urlPart(url.get(), CURLUPART_PORT) == "0") {
        return false;
    }
    // curl writes back the address it would request; one it would rewrite is not what is written
    return urlPart(url.get(), CURLUPART_URL) == text;
}

LauncherConfig ConfigReader::read(const std::filesystem::path& path) { return readWith<ConfigReader>(path); }

LauncherConfig ConfigReader::parse(std::string_view text, Findings& findings) {
    LauncherConfig config;
    const auto table = XmlTable::load(text, findings);
    if (!table) {
        return config;
    }
    // Copied in table order, so that an index into rules is also an index into kFields for the
    // callback below.
    std::array<LeafRule, kFields.size()> rules{};
    std::transform(kFields.begin(), kFields.end(), rules.begin(), [](const ConfigField& f) { return f.rule; });
    readLeaves(*table, table->root(), rules, findings,
               [&config](std::size_t index, const std::string& value) { config.*kFields[index].member = value; });
    return config;
}

}  // namespace host::resources
