#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace skingen {

// skins/<identifier>/Library.h and .cpp: the library's class registry.
void writeRegistry(const Library& library, const std::string& outRoot);
// skins/<Table>.h and .cpp: the table of every library given, in the given order, as
// skins::<table>() (the table name with a small first letter).
void writeTable(const std::vector<Library>& libraries, const std::string& table, const std::string& outRoot);

// The line that opens every generated file.
std::string generatedFrom(const std::vector<std::string>& paths);

}  // namespace skingen
