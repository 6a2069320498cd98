#pragma once

#include "skins/LibraryInfo.h"

#include <span>

namespace rt::classes {
class ClassRegistry;
}

namespace host::app {

// Registers every art class that the given skin libraries name, as a plain drawn clip, so a
// new catalogue needs no host edit. A class the application registered already is kept.
void registerArtClasses(rt::classes::ClassRegistry& classes, std::span<const ::skins::LibraryInfo> libraries);
// The same for every library built into this program.
void registerArtClasses(rt::classes::ClassRegistry& classes);

}  // namespace host::app
