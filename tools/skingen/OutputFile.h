#pragma once

#include <string>

namespace skingen {

// Writes the file only when its text changes, so that an edit to one catalogue rebuilds only
// what it changes.
void writeIfChanged(const std::string& path, const std::string& text);

}  // namespace skingen
