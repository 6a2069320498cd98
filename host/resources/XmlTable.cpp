/*
 * Parses XML text with pugixml and then holds it to stricter rules than that parser does. load
 * checks the declaration and the root element and returns a table that keeps the document together
 * with its own copy of the text. lineOf and rawText turn the parser's byte offsets back into
 * places in that text. elements lists the child elements of a node, and leafText takes the text of
 * a single one; the nodes given to them must come from this table's document.
 */
#include "resources/XmlTable.h"

#include "resources/Echo.h"

#include <cstring>
#include <strings.h>

namespace host::resources {

namespace {

// Empty text counts as blank too, since nothing is found in it.
bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

// The test for empty text comes first because front and back need at least one character.
bool hasBlanksAround(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    return !text.empty() && (blanks.find(text.front()) != std::string_view::npos ||
                             blanks.find(text.back()) != std::string_view::npos);
}

// Leaves out control characters below 0x20 other than tab, line feed and carriage return, the
// surrogates D800 to DFFF, and FFFE and FFFF.
bool isXmlCharacter(unsigned long code) {
    return code == 0x9 || code == 0xA || code == 0xD || (code >= 0x20 && code <= 0xD7FF) ||
           (code >= 0xE000 && code <= 0xFFFD) || (code >= 0x10000 && code <= 0x10FFFF);
}

bool isReference(std::string_view name) {
    for (const auto entity : {"amp", "lt", "gt", "apos", "quot"}) {
        if (name == entity) {
            return true;
        }
    }
    const bool hex = name.starts_with("#x");
    const auto digits = name.substr(hex ? 2 : 1);
    if (!name.starts_with('#') || digits.empty() || digits.size() > 8 ||
        digits.find_first_not_of(hex ? "0123456789abcdefABCDEF" : "0123456789") != std::string_view::npos) {
        return false;
    }
    // At most eight digits get here, so even FFFFFFFF fits an unsigned long and stoul does not
    // throw. "#x41" becomes 0x41 and passes; "#0" is refused as no XML character.
    return isXmlCharacter(std::stoul(std::string(digits), nullptr, hex ? 16 : 10));
}

// The first `&` of raw text that begins no predefined entity or character reference, up to its
// `;` or the next blank. The parser keeps such text literally, where another XML reader would
// refuse the file or expand an entity its document type declares.
std::optional<std::string_view> strayReference(std::string_view raw) {
    for (auto at = raw.find('&'); at != std::string_view::npos; at = raw.find('&', at + 1)) {
        // A second "&" ends the search as well: in "&a&amp;" the first one is returned as "&a" and
        // does not borrow the ";" that belongs to the next.
        const auto end = raw.find_first_of("; \t\r\n&", at + 1);
        const bool closed = end != std::string_view::npos && raw[end] == ';';
        if (!closed) {
            // When nothing ends the reference, end is npos and substr cuts the length down to the
            // rest of the text.
            return raw.substr(at, end - at);
        }
        if (!isReference(raw.substr(at + 1, end - at - 1))) {
            return raw.substr(at, end - at + 1);
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<XmlTable> XmlTable::load(std::string_view text, Findings& findings) {
    auto document = std::make_unique<pugi::xml_document>();
    // Blank text is kept so that a leaf of blanks alone is seen, not read as empty.
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata;
    // UTF-8 is named so that the parser neither guesses nor converts the encoding, and its offsets
    // count bytes of text. The declaration has to be asked for in the options, as parse_default
    // drops it.
    const auto result = document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        // No table exists yet, so a line index is built for this one message.
        findings.add(LineIndex(text).lineAt(static_cast<std::size_t>(result.offset)),
                     std::string("not well-formed XML: ") + result.description());
        return std::nullopt;
    }
    // Nodes point into the document, and holding it by pointer keeps them valid when the table is
    // moved.
    XmlTable table(std::string(text), std::move(document));
    const auto declaration = table.document_->first_child();
    // Faults in the declaration are reported and the load goes on. An absent attribute has an
    // empty value and so fails its comparison; the encoding is compared without regard to case, so
    // "utf-8" passes.
    if (declaration.type() != pugi::node_declaration) {
        findings.add(1, "missing the XML declaration <?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    } else if (std::strcmp(declaration.attribute("version").value(), "1.0") != 0 ||
               strcasecmp(declaration.attribute("encoding").value(), "UTF-8") != 0) {
        findings.add(table.lineOf(declaration), "the XML declaration must give version \"1.0\" and encoding \"UTF-8\"");
    }
    // The parser accepts several top-level elements, so they are counted here.
    std::size_t roots = 0;
    for (const auto node : table.document_->children()) {
        if (node.type() == pugi::node_element) {
            ++roots;
        } else if (node.type() == pugi::node_pcdata && !isBlank(node.value())) {
            findings.add(table.lineOf(node), "text outside the root element");
        }
    }
    const auto root = table.root();
    // A wrong root ends the load, unlike the faults above, so callers get a table only when its
    // root is "config". A null root has an empty name in pugixml and fails here too.
    if (roots != 1 || std::strcmp(root.name(), "config") != 0) {
        findings.add(root ? table.lineOf(root) : 1, "the document must have the one root element `config`");
        return std::nullopt;
    }
    if (root.first_attribute()) {
        findings.add(table.lineOf(root), std::string("`config` must have no attributes, found `") +
                                             root.first_attribute().name() + "`");
    }
    return table;
}

std::size_t XmlTable::lineOf(pugi::xml_node node) const {
    const auto offset = node.offset_debug();
    return offset < 0 ? 0 : lines_.lineAt(static_cast<std::size_t>(offset));
}

// Gives the text as it is written in the file, up to the next "<". The parser has already replaced
// the references in value(): "A &amp; B" has become "A & B" there, where a stray "&" can no longer
// be told from a proper one.
std::string_view XmlTable::rawText(pugi::xml_node node) const {
    const auto offset = node.offset_debug();
    if (offset < 0 || static_cast<std::size_t>(offset) >= text_.size()) {
        return {};
    }
    const std::string_view from = std::string_view(text_).substr(static_cast<std::size_t>(offset));
    return from.substr(0, from.find('<'));
}

std::vector<pugi::xml_node> XmlTable::elements(pugi::xml_node node, Findings& findings) const {
    std::vector<pugi::xml_node> found;
    for (const auto child : node.children()) {
        if (child.type() == pugi::node_element) {
            // Indentation between elements arrives as blank text nodes, because load asks for
            // them, and is passed over without a finding.
            found.push_back(child);
        } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) && !isBlank(child.value())) {
            findings.add(lineOf(child), std::string("stray text inside `") + node.name() + "`");
        }
    }
    return found;
}

// Returns none for a stray "&" or a child element, which leave no dependable text. Attributes and
// blanks around the text are reported too, but the text is still returned, so readLeaves goes on
// to check its form.
std::optional<std::string> XmlTable::leafText(pugi::xml_node element, Findings& findings) const {
    const std::string name = element.name();
    for (const auto attribute : element.attributes()) {
        findings.add(lineOf(element), "`" + name + "` must have no attributes, found `" + attribute.name() + "`");
    }
    std::string text;
    bool plain = true;
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            // A CDATA section splits the text into several nodes, so the pieces are joined: "ab"
            // followed by a section holding "c" gives "abc".
            text += child.value();
            // character data holds no references, so an `&` there is plain text
            const auto stray = child.type() == pugi::node_pcdata ? strayReference(rawText(child)) : std::nullopt;
            if (stray) {
                findings.add(lineOf(child), "the text of `" + name + "` holds " + echo(*stray) +
                                                ": an `&` must begin a character reference or one of the "
                                                "entities amp, lt, gt, apos and quot");
                plain = false;
            }
        } else if (child.type() == pugi::node_element) {
            findings.add(lineOf(child), "`" + name + "` must hold text only, found element `" + child.name() + "`");
            plain = false;
        }
    }
    // Judged on the joined text, so blanks at the inner edge of a piece do not count.
    if (hasBlanksAround(text)) {
        findings.add(lineOf(element), "the text of `" + name + "` has blanks around it");
    }
    return plain ? std::optional(text) : std::nullopt;
}

}  // namespace host::resources
