#include "skins/SkinLibraries.h"

#include "rt/errors/ClassNotFoundError.h"

namespace skins {

const LibraryInfo* SkinLibraries::find(std::string_view name) const {
    for (const LibraryInfo& info : table_) {
        if (info.name == name) return &info;
    }
    return nullptr;
}

const LibraryInfo& SkinLibraries::library(std::string_view name) const {
    if (const LibraryInfo* info = find(name)) return *info;
    throw rt::ClassNotFoundError("unknown skin library \"" + std::string(name) + "\"");
}

const rt::classes::ClassRegistry& SkinLibraries::registry(std::string_view name) {
    // Every skin made goes through here: the registry made already is found first.
    if (auto found = registries_.find(name); found != registries_.end()) return *found->second;
    const LibraryInfo& info = library(name);
    return *registries_.emplace(std::string(info.name), info.makeRegistry(application_)).first->second;
}

std::shared_ptr<Skin> SkinLibraries::create(std::string_view library, std::string_view className,
                                            rt::Runtime& runtime) {
    return registry(library).createAs<Skin>(className, runtime);
}

}  // namespace skins
