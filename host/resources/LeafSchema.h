#pragma once

#include "resources/Findings.h"
#include "resources/XmlTable.h"

#include <pugixml.hpp>

#include <cstddef>
#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace host::resources {

// The fixed list of leaf elements of one XML record, in their order, each at most once.
struct LeafRule {
    std::string_view name;
    bool required;
    bool (*accepts)(std::string_view text);
    std::string_view form;  // for the message when accepts fails
};

// Walks the element children of record against rules, reporting unknown, repeated, misplaced,
// missing and ill-formed elements, and hands each well-formed text to take(rule index, text).
void readLeaves(const XmlTable& table, pugi::xml_node record, std::span<const LeafRule> rules, Findings& findings,
                const std::function<void(std::size_t, const std::string&)>& take);

}  // namespace host::resources
