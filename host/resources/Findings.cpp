/*
 * Stamps each violation with the file's name and keeps them as added, so throwIfAny() throws the
 * earliest added, whatever its line.
 */
#include "resources/Findings.h"

#include "resources/ResourceError.h"

namespace host::resources {

void Findings::add(std::size_t line, std::string what) {
    violations_.push_back(Violation{file_, line, std::move(what)});
}

void Findings::throwIfAny() const {
    if (!violations_.empty()) {
        throw ResourceError(violations_.front());
    }
}

}  // namespace host::resources
