#pragma once

#include "Catalogue.h"

#include <string>

namespace skingen {

// skins/<identifier>/<class>.h and .cpp below the output root: the typed class of one skin or
// timeline clip, its children as public fields, built and scripted in its constructor.
void writeSkin(const Library& library, const SkinDef& skin, const std::string& outRoot);

}  // namespace skingen
