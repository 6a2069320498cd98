#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// A native call that failed: the native side raised, had no such function, or no context exists.
class NativeError : public std::runtime_error {
public:
    explicit NativeError(const std::string& what) : std::runtime_error(what) {}
};

}  // namespace rt
