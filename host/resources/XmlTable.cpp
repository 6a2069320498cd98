#include "resources/XmlTable.h"

#include "resources/TextFile.h"

#include <cstring>
#include <strings.h>

namespace host::resources {

namespace {

bool isBlank(std::string_view text) { return text.find_first_not_of(" \t\r\n") == std::string_view::npos; }

bool hasBlanksAround(std::string_view text) {
    constexpr std::string_view blanks = " \t\r\n";
    return !text.empty() && (blanks.find(text.front()) != std::string_view::npos ||
                             blanks.find(text.back()) != std::string_view::npos);
}

}  // namespace

std::optional<XmlTable> XmlTable::load(std::string_view text, Findings& findings) {
    auto document = std::make_unique<pugi::xml_document>();
    // Blank text is kept so that a leaf of blanks alone is seen, not read as empty.
    const unsigned options = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata;
    const auto result = document->load_buffer(text.data(), text.size(), options, pugi::encoding_utf8);
    if (!result) {
        findings.add(lineAt(text, static_cast<std::size_t>(result.offset)),
                     std::string("not well-formed XML: ") + result.description());
        return std::nullopt;
    }
    XmlTable table(std::string(text), std::move(document));
    const auto declaration = table.document_->first_child();
    if (declaration.type() != pugi::node_declaration) {
        findings.add(1, "missing the XML declaration <?xml version=\"1.0\" encoding=\"UTF-8\"?>");
    } else if (std::strcmp(declaration.attribute("version").value(), "1.0") != 0 ||
               strcasecmp(declaration.attribute("encoding").value(), "UTF-8") != 0) {
        findings.add(table.lineOf(declaration), "the XML declaration must give version \"1.0\" and encoding \"UTF-8\"");
    }
    std::size_t roots = 0;
    for (const auto node : table.document_->children()) {
        if (node.type() == pugi::node_element) {
            ++roots;
        } else if (node.type() == pugi::node_pcdata && !isBlank(node.value())) {
            findings.add(table.lineOf(node), "text outside the root element");
        }
    }
    const auto root = table.root();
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
    return offset < 0 ? 0 : lineAt(text_, static_cast<std::size_t>(offset));
}

std::vector<pugi::xml_node> XmlTable::elements(pugi::xml_node node, Findings& findings) const {
    std::vector<pugi::xml_node> found;
    for (const auto child : node.children()) {
        if (child.type() == pugi::node_element) {
            found.push_back(child);
        } else if ((child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) && !isBlank(child.value())) {
            findings.add(lineOf(child), std::string("stray text inside `") + node.name() + "`");
        }
    }
    return found;
}

std::optional<std::string> XmlTable::leafText(pugi::xml_node element, Findings& findings) const {
    const std::string name = element.name();
    for (const auto attribute : element.attributes()) {
        findings.add(lineOf(element), "`" + name + "` must have no attributes, found `" + attribute.name() + "`");
    }
    std::string text;
    bool plain = true;
    for (const auto child : element.children()) {
        if (child.type() == pugi::node_pcdata || child.type() == pugi::node_cdata) {
            text += child.value();
        } else if (child.type() == pugi::node_element) {
            findings.add(lineOf(child), "`" + name + "` must hold text only, found element `" + child.name() + "`");
            plain = false;
        }
    }
    if (hasBlanksAround(text)) {
        findings.add(lineOf(element), "the text of `" + name + "` has blanks around it");
    }
    return plain ? std::optional(text) : std::nullopt;
}

}  // namespace host::resources
