#pragma once

#include "rt/classes/ClassRegistry.h"
#include "skins/LibraryInfo.h"
#include "skins/Skin.h"

#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>

namespace rt {
class Runtime;
}

namespace skins {

// The loaded skin libraries of one application: each library by the name the game knows,
// with its own registry on top of the application's, so each resolves its own class names.
class SkinLibraries {
public:
    SkinLibraries(std::span<const LibraryInfo> table, const rt::classes::ClassRegistry& application)
        : table_(table), application_(application) {}

    std::span<const LibraryInfo> table() const { return table_; }
    const LibraryInfo* find(std::string_view name) const;
    // Raises ClassNotFoundError for a library nobody built.
    const LibraryInfo& library(std::string_view name) const;
    // Made on first use and kept.
    const rt::classes::ClassRegistry& registry(std::string_view name);
    // A skin or timeline clip of the library by class name; an unknown class raises
    // ClassNotFoundError naming the class and the library.
    std::shared_ptr<Skin> create(std::string_view library, std::string_view className, rt::Runtime& runtime);

private:
    std::span<const LibraryInfo> table_;
    const rt::classes::ClassRegistry& application_;
    std::map<std::string, std::unique_ptr<rt::classes::ClassRegistry>, std::less<>> registries_;
};

}  // namespace skins
