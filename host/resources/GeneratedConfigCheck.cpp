/*
 * Runs the configuration reader on the generated file and, only if there are findings, opens the
 * template to name the setting behind each line. The two files are matched by line number alone.
 * Findings about the template itself come last.
 */
#include "resources/GeneratedConfigCheck.h"

#include "resources/ConfigReader.h"
#include "resources/Fields.h"
#include "resources/TextFile.h"

#include <string_view>

namespace host::resources {

namespace {

// The setting written as @NAME@ on the template's line, if any.
std::string settingOn(const std::vector<std::string_view>& lines, std::size_t line) {
    // Lines count from 1, so 0 and a line past the template's end name no setting.
    if (line == 0 || line > lines.size()) {
        return {};
    }
    const auto text = lines[line - 1];
    const auto start = text.find('@');
    // "x@NAME@y" gives NAME; with no "@" or just one, end is npos and the result is empty.
    const auto end = start == std::string_view::npos ? start : text.find('@', start + 1);
    return end == std::string_view::npos ? std::string() : std::string(text.substr(start + 1, end - start - 1));
}

}  // namespace

std::vector<std::string> checkGeneratedConfig(const std::filesystem::path& generated,
                                              const std::filesystem::path& configTemplate) {
    Findings findings(generated.string());
    if (const auto text = loadText(generated, findings)) {
        ConfigReader::parse(*text, findings);
    }
    std::vector<std::string> problems;
    if (findings.clean()) {
        return problems;
    }
    Findings templateFindings(configTemplate.string());
    // Must be kept in a variable, since lines holds views into it.
    const auto templateText = loadText(configTemplate, templateFindings).value_or("");
    const auto lines = splitFields(templateText, '\n');
    for (const auto& violation : findings.violations()) {
        const auto setting = settingOn(lines, violation.line);
        problems.push_back((setting.empty() ? "" : "build setting " + setting + ": ") + violation.text());
    }
    for (const auto& violation : templateFindings.violations()) {
        problems.push_back(violation.text());
    }
    return problems;
}

}  // namespace host::resources
