#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// A class looked up by name that nobody registered.
class ClassNotFoundError : public std::runtime_error {
public:
    explicit ClassNotFoundError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rt
