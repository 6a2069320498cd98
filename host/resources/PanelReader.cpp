/*
 * Turns the XML text of the panel table into Panel values. The rule table gives each leaf element
 * a form check, readLeaves walks an entry against it, and take stores the accepted text by rule
 * index. The checks run before the conversions, which therefore dereference their results without
 * a test. An entry with violations stays in the result with what could be read, while a document
 * that fails to load gives no entries.
 */
#include "resources/PanelReader.h"

#include "resources/Fields.h"
#include "resources/LeafSchema.h"
#include "resources/TextFile.h"
#include "resources/XmlTable.h"

#include <array>

namespace host::resources {

namespace {

bool someText(std::string_view text) { return !text.empty(); }
bool level(std::string_view text) { return decimalField(text).has_value(); }
bool idOrEmpty(std::string_view text) { return text.empty() || decimalField(text).has_value(); }
bool flag(std::string_view text) { return text == "true" || text == "false"; }
bool flagOrEmpty(std::string_view text) { return text.empty() || flag(text); }
bool idsOrEmpty(std::string_view text) { return text.empty() || decimalList(text, ',').has_value(); }
bool barType(std::string_view text) { return text.empty() || text == "leftBarOpen" || text == "rightBarOpen"; }

// Both the form and the count matter: "1_2" and "1_2_3" pass, "1_2_3_4" does not.
bool tips(std::string_view text) {
    const auto numbers = decimalList(text, '_');
    return numbers && (numbers->size() == 2 || numbers->size() == 3);
}

// Empty text gives an empty optional, which take then wraps in the engaged outer optional of
// systemId, so an empty element stays distinct from an absent one.
std::optional<int> idOf(std::string_view text) { return text.empty() ? std::nullopt : decimalField(text); }
std::optional<bool> flagOf(std::string_view text) { return text.empty() ? std::nullopt : std::optional(text == "true"); }
// Needs text that idsOrEmpty has accepted, since the list is dereferenced untested; empty text is
// taken out first and becomes an empty list.
std::vector<int> idsOf(std::string_view text) { return text.empty() ? std::vector<int>{} : *decimalList(text, ','); }

// The values are indices into kRules and must keep its order: openSpeakArr is rule 4, and so is
// kOpenSpeakArr. A new element needs a rule, a value here and a case in take.
enum Element : std::size_t {
    kName, kOpenLevel, kSystemId, kIsClosed, kOpenSpeakArr, kNeedCleanUnlockMark, kBottomBarType, kLockTips
};

// element                 required  form check   form, for messages
constexpr std::array<LeafRule, 8> kRules{{
    {"name",                true,  someText,    "a name"},
    {"openLevel",           true,  level,       "a decimal integer from 0 up"},
    {"systemId",            false, idOrEmpty,   "a decimal integer or empty"},
    {"isclosed",            false, flag,        "\"true\" or \"false\""},
    {"openSpeakArr",        false, idsOrEmpty,  "empty or decimal integers joined by \",\""},
    {"needCleanUnlockMark", false, flagOrEmpty, "\"true\", \"false\" or empty"},
    {"bottomBarType",       false, barType,     "\"leftBarOpen\", \"rightBarOpen\" or empty"},
    {"lockTips",            false, tips,        "two or three decimal integers joined by \"_\""},
}};

// Relies on readLeaves handing over only text that the element's rule has accepted. That is why
// comparing isclosed with "true" is enough: the one other text that gets here is "false".
void take(Panel& panel, std::size_t element, std::string_view text) {
    switch (element) {
        case kName: panel.name = text; break;
        case kOpenLevel: panel.openLevel = *decimalField(text); break;
        case kSystemId: panel.systemId = idOf(text); break;
        case kIsClosed: panel.isclosed = text == "true"; break;
        case kOpenSpeakArr: panel.openSpeakArr = idsOf(text); break;
        case kNeedCleanUnlockMark: panel.needCleanUnlockMark = flagOf(text); break;
        case kBottomBarType: panel.bottomBarType = std::string(text); break;
        case kLockTips: panel.lockTips = *decimalList(text, '_'); break;
        default: break;
    }
}

}  // namespace

std::vector<Panel> PanelReader::read(const std::filesystem::path& path) { return readWith<PanelReader>(path); }

std::vector<Panel> PanelReader::parse(std::string_view text, Findings& findings) {
    std::vector<Panel> panels;
    const auto table = XmlTable::load(takeByteOrderMark(text, false, findings), findings);
    if (!table) {
        return panels;
    }
    for (const auto element : table->elements(table->root(), findings)) {
        if (std::string_view(element.name()) != "panel") {
            findings.add(table->lineOf(element), "unknown element `" + std::string(element.name()) + "` in `config`");
            continue;
        }
        if (element.first_attribute()) {
            findings.add(table->lineOf(element),
                         "`panel` must have no attributes, found `" + std::string(element.first_attribute().name()) + "`");
        }
        // Added before its leaves are read, so the entry stays even when they are faulty. The
        // reference holds throughout readLeaves because panels does not grow until a later turn of
        // the loop.
        Panel& panel = panels.emplace_back();
        readLeaves(*table, element, kRules, findings,
                   [&panel](std::size_t index, const std::string& value) { take(panel, index, value); });
    }
    return panels;
}

}  // namespace host::resources
