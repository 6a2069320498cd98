/*
 * Checks the leaf elements of one XML record against a rule table in a single pass, and passes
 * each accepted text on through a callback. XmlTable supplies the elements, their lines and their
 * text, while the rules supply names, order and form. A problem goes to the findings and the walk
 * goes on, so one bad element does not hide the faults of the next.
 */
#include "resources/LeafSchema.h"

#include "resources/Echo.h"

#include <vector>

namespace host::resources {

void readLeaves(const XmlTable& table, pugi::xml_node record, std::span<const LeafRule> rules, Findings& findings,
                const std::function<void(std::size_t, const std::string&)>& take) {
    const std::string recordName = record.name();
    std::vector<bool> seen(rules.size(), false);
    std::size_t next = 0;  // rules before next are behind us
    for (const auto element : table.elements(record, findings)) {
        const std::string_view name = element.name();
        const auto line = table.lineOf(element);
        std::size_t index = 0;
        while (index < rules.size() && rules[index].name != name) {
            ++index;
        }
        if (index == rules.size()) {
            findings.add(line, "unknown element `" + std::string(name) + "` in `" + recordName + "`");
            continue;
        }
        if (seen[index]) {
            findings.add(line, "`" + std::string(name) + "` stands twice in `" + recordName + "`");
            continue;
        }
        // Marked before the text is checked, so an ill-formed required element is not also
        // reported as missing below.
        seen[index] = true;
        // An element out of order is reported, but its value is still taken. For rules a, b, c and
        // elements a, c, b, next is 3 after c, so b (index 1) is told to come before rules[2],
        // which is c.
        if (index < next) {
            findings.add(line, "`" + std::string(name) + "` is out of order: it must come before `" +
                                   std::string(rules[next - 1].name) + "`");
        }
        next = std::max(next, index + 1);
        const auto text = table.leafText(element, findings);
        if (!text) {
            continue;
        }
        if (!rules[index].accepts(*text)) {
            findings.add(line, "`" + std::string(name) + "` must be " + std::string(rules[index].form) + ", found " +
                                   echo(*text));
            continue;
        }
        take(index, *text);
    }
    for (std::size_t index = 0; index < rules.size(); ++index) {
        if (rules[index].required && !seen[index]) {
            findings.add(table.lineOf(record), "`" + recordName + "` lacks `" + std::string(rules[index].name) + "`");
        }
    }
}

}  // namespace host::resources
