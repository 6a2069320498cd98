#pragma once

#include "resources/Findings.h"
#include "resources/LineIndex.h"

#include <pugixml.hpp>

#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace host::resources {

// An XML file in the shape both of our XML tables share: declared version "1.0" with encoding
// "UTF-8", root `config`, and leaf elements of plain text. Comments are dropped while parsing,
// so they never count as elements.
class XmlTable {
public:
    // None when the text is no usable XML document; the reason is in findings.
    static std::optional<XmlTable> load(std::string_view text, Findings& findings);

    pugi::xml_node root() const { return document_->document_element(); }
    std::size_t lineOf(pugi::xml_node node) const;

    // The element children of node; stray text beside them is reported.
    std::vector<pugi::xml_node> elements(pugi::xml_node node, Findings& findings) const;

    // The text of a leaf element; attributes, child elements, blanks around the text and an `&`
    // that begins no reference XML defines by itself are reported, and an element with child
    // elements has no text.
    std::optional<std::string> leafText(pugi::xml_node element, Findings& findings) const;

private:
    XmlTable(std::string text, std::unique_ptr<pugi::xml_document> document)
        : text_(std::move(text)), lines_(text_), document_(std::move(document)) {}

    // The text as written, which the parser has already decoded, from where node's value starts.
    std::string_view rawText(pugi::xml_node node) const;

    std::string text_;
    LineIndex lines_;
    std::unique_ptr<pugi::xml_document> document_;
};

}  // namespace host::resources
