/*
 * Plays one skin without a real-time clock and prints what it does. The two parsers split
 * command-line texts into requests but leave the action unchecked, since its valid frames depend
 * on the skin. playSkin creates the skin, has performer turn each action into a callable, attaches
 * listeners, and then steps the ticks. A bad action or tick is therefore refused before anything
 * is written to out.
 */
#include "skins/SkinPlay.h"

#include "app/ArtClasses.h"
#include "app/TouchButtonClasses.h"
#include "rt/Runtime.h"
#include "skins/SkinLibraries.h"

#include <algorithm>
#include <charconv>
#include <functional>
#include <set>
#include <stdexcept>

namespace host::skins {
namespace {

using Perform = std::function<void(rt::display::Clip&)>;

// Checks the action once and returns a callable that can run many times without parsing again.
Perform performer(const std::string& action, int totalFrames) {
    if (action == "play") return [](rt::display::Clip& clip) { clip.play(); };
    if (action == "stop") return [](rt::display::Clip& clip) { clip.stop(); };
    int frame = 0;
    const auto [end, error] = std::from_chars(action.data(), action.data() + action.size(), frame);
    // The number must fill the whole text: "12" passes, while "12x", "+3" and an empty text are
    // refused.
    if (error != std::errc() || end != action.data() + action.size()) {
        throw std::invalid_argument("action \"" + action + "\" is not play, stop or a frame number");
    }
    // Frames count from 1, so a 10-frame skin refuses 0 and 11.
    if (frame < 1 || frame > totalFrames) {
        throw std::invalid_argument("frame " + action + " is outside 1.." + std::to_string(totalFrames));
    }
    return [frame](rt::display::Clip& clip) { clip.gotoAndPlay(frame); };
}

}  // namespace

ListenerAction parseListener(const std::string& text) {
    // Only the first "=" splits, so "a=b=c" is event "a" with action "b=c". "a=" passes here with
    // an empty action, which performer refuses later.
    const auto equals = text.find('=');
    if (equals == std::string::npos || equals == 0) {
        throw std::invalid_argument("\"" + text + "\" is not EVENT=ACTION");
    }
    return {text.substr(0, equals), text.substr(equals + 1)};
}

TickAction parseTickAction(const std::string& text) {
    const auto equals = text.find('=');
    // -1 marks a missing "=", a text that is no whole number and a negative number alike, so one
    // check below refuses them all.
    int tick = -1;
    if (equals != std::string::npos) {
        const auto [end, error] = std::from_chars(text.data(), text.data() + equals, tick);
        if (error != std::errc() || end != text.data() + equals) tick = -1;
    }
    if (tick < 0) throw std::invalid_argument("\"" + text + "\" is not TICK=ACTION with TICK from 0");
    return {tick, text.substr(equals + 1)};
}

void playSkin(const PlayRequest& request, std::span<const ::skins::LibraryInfo> libraries, std::ostream& out,
              std::ostream& err) {
    auto runtime = rt::Runtime::manual();
    runtime->trace().setSink([&err](std::string_view line) { err << line << '\n'; });
    host::app::registerArtClasses(runtime->classes(), libraries);
    std::vector<std::string> buttons;
    for (const auto& library : libraries) {
        if (library.buttonClass) buttons.emplace_back(*library.buttonClass);
    }
    host::app::registerTouchButtons(*runtime, buttons);
    ::skins::SkinLibraries loaded(libraries, runtime->classes());
    // The pointer is first read after create() below, which raises for an unknown class; keep that
    // call ahead of every use of info.
    const ::skins::SkinInfo* info = loaded.library(request.library).findSkin(request.className);
    // An unknown class fails here, naming the class and the library.
    auto skin = loaded.create(request.library, request.className, *runtime);
    std::vector<Perform> performs;
    // performs runs parallel to request.listeners and is matched by index further down.
    for (const ListenerAction& listener : request.listeners) performs.push_back(performer(listener.action, info->frames));
    std::vector<TickAction> acts = request.acts;
    // Only ticks are compared, and the stable sort keeps the given order within a tick: 2=stop,
    // 0=play, 2=5 becomes 0=play, 2=stop, 2=5. actPerforms must be built after this to share the
    // indexes.
    std::stable_sort(acts.begin(), acts.end(), [](const TickAction& a, const TickAction& b) { return a.tick < b.tick; });
    std::vector<Perform> actPerforms;
    for (const TickAction& act : acts) actPerforms.push_back(performer(act.action, info->frames));
    if (request.frames && *request.frames < 0) throw std::invalid_argument("--frames must not be negative");
    const int lastActTick = acts.empty() ? 0 : acts.back().tick;
    // A 10-frame skin last acted on at tick 4 runs 14 ticks by default.
    const int ticks = request.frames.value_or(info->frames + lastActTick);
    if (lastActTick > ticks) {
        throw std::invalid_argument("tick " + std::to_string(lastActTick) + " is after the last tick, " +
                                    std::to_string(ticks));
    }

    // A set gives each type one printing listener, even if several frames dispatch it or a request
    // also names it. "dispatch " is nine characters, hence substr(9).
    std::set<std::string, std::less<>> types;
    for (const auto& script : info->frameScripts) {
        for (std::string_view action : script.actions) {
            if (action.starts_with("dispatch ")) types.emplace(action.substr(9));
        }
    }
    for (const ListenerAction& listener : request.listeners) types.insert(listener.event);
    for (const std::string& type : types) {
        // The clip is captured as a plain pointer, so the skin's own listener does not keep the
        // skin alive.
        skin->addEventListener(type, [&out, clip = skin.get()](rt::events::Event& event) {
            out << clip->currentFrame() << ' ' << event.type() << '\n';
        });
    }
    for (std::size_t i = 0; i < request.listeners.size(); ++i) {
        skin->addEventListener(request.listeners[i].event,
                               [perform = performs[i], clip = skin.get()](rt::events::Event&) { perform(*clip); });
    }
    // Added only now, so the listeners are already in place for whatever the skin dispatches once
    // shown.
    runtime->root().addChild(skin);
    std::size_t next = 0;
    // Tick 0 acts without advancing, and the end is inclusive: ticks of 3 advances three times.
    // The cursor relies on sorted ticks from 0, as parseTickAction gives them; a lower one would
    // never match and would hold back those after it.
    for (int tick = 0; tick <= ticks; ++tick) {
        if (tick > 0) runtime->loop().advanceFrames(1);
        for (; next < acts.size() && acts[next].tick == tick; ++next) actPerforms[next](*skin);
    }
    out << "end " << skin->currentFrame() << (skin->isPlaying() ? " playing" : " stopped") << '\n';
}

}  // namespace host::skins
