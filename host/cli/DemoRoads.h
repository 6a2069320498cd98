#pragma once

#include "cli/Output.h"

namespace host::cli {

// The demo: every road of the layer, one after the other, printed as it happens.
int runDemo(Output& output);

// One road each; they print their own heading and lines.
void demoTimeline(Output& output);
void demoResources(Output& output);
void demoBridge(Output& output);
void demoBase(Output& output);
void demoSkins(Output& output);
void demoLabels(Output& output);
void demoButtons(Output& output);
void demoEffects(Output& output);
void demoLauncher(Output& output);

}  // namespace host::cli
