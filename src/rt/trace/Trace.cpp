/*
 * Passes each line to the sink, or stores a copy when none is set.
 */
#include "rt/trace/Trace.h"

namespace rt::trace {

void Trace::write(std::string_view line) {
    if (sink_) {
        sink_(line);
    } else {
        lines_.emplace_back(line);
    }
}

}  // namespace rt::trace
