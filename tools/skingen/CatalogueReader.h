#pragma once

#include "Catalogue.h"

#include <string>
#include <vector>

namespace skingen {

// Reads and checks one catalogue; raises CatalogueError naming the file and what is wrong.
Library readCatalogue(const std::string& path);

// Checks what spans catalogues: each library name and identifier is used once.
void checkLibraries(const std::vector<Library>& libraries);

}  // namespace skingen
