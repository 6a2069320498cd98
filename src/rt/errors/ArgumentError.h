#pragma once

#include <stdexcept>
#include <string>

namespace rt {

// A runtime operation given a value it cannot take (a frame out of range, a bad enum text).
class ArgumentError : public std::invalid_argument {
public:
    explicit ArgumentError(const std::string& what) : std::invalid_argument(what) {}
};

}  // namespace rt
