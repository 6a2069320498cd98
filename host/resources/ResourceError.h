#pragma once

#include "resources/Violation.h"

#include <stdexcept>

namespace host::resources {

// A shipped file that a reader cannot take as it stands; what() is "<file>:<line>: <what>".
class ResourceError : public std::runtime_error {
public:
    explicit ResourceError(Violation violation)
        : std::runtime_error(violation.text()), violation_(std::move(violation)) {}

    const Violation& violation() const { return violation_; }

private:
    Violation violation_;
};

}  // namespace host::resources
