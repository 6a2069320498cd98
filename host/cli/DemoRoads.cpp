#include "cli/DemoRoads.h"

namespace host::cli {

int runDemo(Output& output) {
    demoTimeline(output);
    return 0;
}

}  // namespace host::cli
