#include "cli/Commands.h"
#include "skins/BuiltLibraries.h"
#include "skins/SkinListing.h"

namespace host::cli {

void addSkinsCommand(CLI::App& app, Output& output, int& exitCode) {
    auto* command = app.add_subcommand("skins", "List every skin library with its skins, children and frame scripts");
    auto json = std::make_shared<bool>(false);
    command->add_flag("--json", *json, "Write the listing as JSON");
    command->callback([&output, &exitCode, json] {
        if (*json) {
            output.out << host::skins::listingJson(::skins::builtLibraries()).dump(2) << '\n';
        } else {
            host::skins::writeListing(output.out, ::skins::builtLibraries());
        }
        exitCode = 0;
    });
}

}  // namespace host::cli
