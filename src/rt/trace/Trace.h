#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace rt::trace {

// The runtime's debug trace output: one line per write. The host prints it; tests capture it.
class Trace {
public:
    using Sink = std::function<void(std::string_view line)>;

    // Without a sink, lines are kept in memory (see lines()).
    Trace() = default;
    explicit Trace(Sink sink) : sink_(std::move(sink)) {}

    void write(std::string_view line);
    void setSink(Sink sink) { sink_ = std::move(sink); }

    const std::vector<std::string>& lines() const { return lines_; }
    void clear() { lines_.clear(); }

private:
    Sink sink_;
    std::vector<std::string> lines_;
};

}  // namespace rt::trace
