#pragma once

#include "skins/LibraryInfo.h"

#include <optional>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace host::skins {

// What a listener of a frame event does: play, stop, or go to a frame and play.
struct ListenerAction {
    std::string event;
    std::string action;
};

// What the game does to the skin right after frame tick `tick` (0: once it is shown, before the
// first tick): the same actions as a listener's.
struct TickAction {
    int tick = 0;
    std::string action;
};

struct PlayRequest {
    std::string library;
    std::string className;
    // Frame ticks to run; by default the skin's own frame count after the last tick acted on,
    // so that a clip the game starts late can still reach its end.
    std::optional<int> frames;
    std::vector<ListenerAction> listeners;
    std::vector<TickAction> acts;
};

// Creates the skin on a manual clock, runs the ticks and writes each frame event as
// "<frame> <type>" and at the end "end <frame> playing|stopped". Acts on one tick are done in
// the order given. Raises std::invalid_argument for an action it cannot do or a tick after the
// last, and ClassNotFoundError for an unknown library or class. The runtime's trace lines go
// to err.
void playSkin(const PlayRequest& request, std::span<const ::skins::LibraryInfo> libraries, std::ostream& out,
              std::ostream& err);

// "EVENT=ACTION" as given on the command line; raises std::invalid_argument without the "=".
ListenerAction parseListener(const std::string& text);
// "TICK=ACTION", TICK a whole number from 0; raises std::invalid_argument for anything else.
TickAction parseTickAction(const std::string& text);

}  // namespace host::skins
