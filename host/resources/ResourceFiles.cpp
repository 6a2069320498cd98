/*
 * Builds the five paths by joining names to base directories without touching the disk, so a
 * returned path may name no file.
 */
#include "resources/ResourceFiles.h"

namespace host::resources {

namespace {

ResourceFiles tables(const std::filesystem::path& config, const std::filesystem::path& resourceDir,
                     const std::filesystem::path& bannedWordsDir) {
    // Filled by position: the five members share one type, so a swapped pair would still compile
    // and send a reader to the wrong file.
    return ResourceFiles{config, resourceDir / "cfg" / "version.json", bannedWordsDir / "dirtyWords" / "dirtyWords.txt",
                         resourceDir / "panel.xml", resourceDir / "cfg" / "pokedexgroup.json"};
}

}  // namespace

ResourceFiles ResourceFiles::inAppDir(const std::filesystem::path& dir) {
    return tables(dir / "plk_config.xml", dir / "resource", dir / "resource");
}

ResourceFiles ResourceFiles::shipped(const std::filesystem::path& sourceResourceDir,
                                     const std::filesystem::path& buildResourceDir) {
    return tables(buildResourceDir / "plk_config.xml", sourceResourceDir, buildResourceDir);
}

}  // namespace host::resources
