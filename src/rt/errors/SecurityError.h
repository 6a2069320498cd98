#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// Raised by a display root that refuses to be listened to, invalidated or queried.
class SecurityError : public std::runtime_error {
public:
    explicit SecurityError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rt
