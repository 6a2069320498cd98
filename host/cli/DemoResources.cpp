/*
 * Reads the configuration, the data-version table and the collection groups in that order,
 * printing each result as soon as it is there. The first ResourceError ends the reading: its text
 * follows the lines already printed, and the function returns normally, so the demos after it
 * still run.
 */
#include "cli/DemoRoads.h"

#include "resources/CollectionGroupReader.h"
#include "resources/ConfigReader.h"
#include "resources/ResourceError.h"
#include "resources/ResourceFiles.h"
#include "resources/VersionTableReader.h"

namespace host::cli {

// The shipped configuration and tables as the game reads them at start-up.
void demoResources(Output& output) {
    output.out << "== resources\n";
    // The two directory macros must expand to string literals, as they are joined to "/resource"
    // at compile time.
    const auto files =
        resources::ResourceFiles::shipped(TOUCHLINE_SOURCE_DIR "/resource", TOUCHLINE_BINARY_DIR "/resource");
    try {
        const auto config = resources::ConfigReader::read(files.config);
        // Pairs each printed name with a pointer to its field, so no value is copied. The list
        // needs one element type, so a field added here must have the same type as the others.
        for (const auto& [name, value] : {std::pair{"server_ip", &config.server_ip},
                                          {"account_server", &config.account_server},
                                          {"server_id", &config.server_id},
                                          {"channel_id", &config.channel_id},
                                          {"displayVersion", &config.displayVersion},
                                          {"channe_info", &config.channe_info},
                                          {"readLangType", &config.readLangType},
                                          {"lang", &config.lang},
                                          {"versionName", &config.versionName}}) {
            output.out << name << ": " << *value << '\n';
        }
        output.out << "data-version rows: " << resources::VersionTableReader::read(files.versionTable).size() << '\n';
        output.out << "collection groups: " << resources::CollectionGroupReader::read(files.collectionGroups).groups.size()
                   << '\n';
    } catch (const resources::ResourceError& error) {
        output.out << error.what() << '\n';
    }
}

}  // namespace host::cli
