#pragma once

#include <filesystem>

namespace host::resources {

// Where the five shipped files of one app build stand.
struct ResourceFiles {
    std::filesystem::path config;            // plk_config.xml
    std::filesystem::path versionTable;      // resource/cfg/version.json
    std::filesystem::path bannedWords;       // resource/dirtyWords/dirtyWords.txt
    std::filesystem::path panels;            // resource/panel.xml
    std::filesystem::path collectionGroups;  // resource/cfg/pokedexgroup.json

    // The app's own layout: plk_config.xml at the top of dir, the tables below dir/resource.
    static ResourceFiles inAppDir(const std::filesystem::path& dir);

    // What a build of this tree ships: the tables from the source resource dir, and from the
    // build's resource dir the generated plk_config.xml and the banned-word list it chose.
    static ResourceFiles shipped(const std::filesystem::path& sourceResourceDir,
                                 const std::filesystem::path& buildResourceDir);
};

}  // namespace host::resources
