#pragma once

#include "resources/Violation.h"

#include <cstddef>
#include <string>
#include <vector>

namespace host::resources {

// The violations found in one file. Readers collect them all, so that the checker can list
// every one and a reader can still refuse the file on the first.
class Findings {
public:
    explicit Findings(std::string file) : file_(std::move(file)) {}

    void add(std::size_t line, std::string what);
    const std::string& file() const { return file_; }
    const std::vector<Violation>& violations() const { return violations_; }
    bool clean() const { return violations_.empty(); }
    // Throws the first violation as a ResourceError.
    void throwIfAny() const;

private:
    std::string file_;
    std::vector<Violation> violations_;
};

}  // namespace host::resources
