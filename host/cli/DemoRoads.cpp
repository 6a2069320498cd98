/*
 * Runs the demos in a fixed order on one shared output; an exception leaving one skips the rest.
 */
#include "cli/DemoRoads.h"

namespace host::cli {

int runDemo(Output& output) {
    demoTimeline(output);
    demoResources(output);
    demoBridge(output);
    demoBase(output);
    demoSkins(output);
    demoLabels(output);
    demoButtons(output);
    demoEffects(output);
    demoLauncher(output);
    return 0;
}

}  // namespace host::cli
