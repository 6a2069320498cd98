/*
 * Adds the subcommand that checks the resource files, prints each violation on its own line, and
 * prints a summary only when the check passed.
 */
#include "cli/Commands.h"

#include "resources/ResourceChecker.h"

#include <string>

namespace host::cli {

void addCheckResourcesCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* check = app.add_subcommand(
        "check-resources", "Check plk_config.xml and the four shipped tables of DIR against their formats");
    // The option writes into this string while the command line is parsed, after this function has
    // returned, so the callback shares its ownership. The output and exit code are held by
    // reference and must outlive the parse.
    auto dir = std::make_shared<std::string>();
    check->add_option("DIR", *dir,
                      "The app's files: plk_config.xml at the top, the tables under resource/ "
                      "(default: what this build ships)");
    check->callback([&output, &exitCode, dir] {
        const auto files = dir->empty()
                               ? resources::ResourceFiles::shipped(TOUCHLINE_SOURCE_DIR "/resource",
                                                                   TOUCHLINE_BINARY_DIR "/resource")
                               : resources::ResourceFiles::inAppDir(*dir);
        const auto report = resources::ResourceChecker::check(files);
        for (const auto& violation : report.violations) {
            output.out << violation.text() << '\n';
        }
        if (report.passed()) {
            output.out << report.summary() << '\n';
        }
        exitCode = report.passed() ? 0 : 1;
    });
}

}  // namespace host::cli
