#pragma once

#include "skins/LibraryInfo.h"

#include <nlohmann/json.hpp>

#include <ostream>
#include <span>

namespace host::skins {

// Every library with its button class and, per skin or timeline clip, its children by kind and
// its frame scripts, in catalogue order:
// {"libraries":[{"name", "buttonClass" (or null), "skins":[{"class", "timeline",
//   "children":{"text", "clip", "button", "art":[{"name","class"}]}, "frameScripts":[{"frame","actions"}]}]}]}
nlohmann::ordered_json listingJson(std::span<const ::skins::LibraryInfo> libraries);
// The same as indented lines for people.
void writeListing(std::ostream& out, std::span<const ::skins::LibraryInfo> libraries);

}  // namespace host::skins
