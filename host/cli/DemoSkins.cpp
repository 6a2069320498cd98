/*
 * Plays two match animations on a manual clock and prints the frames at which they signal and
 * hold. Listeners are attached before a clip is put on the root, so signals from its first ticks
 * are caught too. runUntilHeld then drives the loop until the clip stops itself.
 */
#include "cli/DemoRoads.h"

#include "app/ArtClasses.h"
#include "rt/Runtime.h"
#include "rt/text/TextField.h"
#include "skins/Game/Skin_Game_EndAnim_Win.h"
#include "skins/Game/Skin_Game_Start_Animation.h"

#include <memory>
#include <string>

namespace host::cli {
namespace {

void printEvents(rt::display::Clip& clip, std::initializer_list<const char*> types, Output& output) {
    for (const char* type : types) {
        // The clip keeps this listener, so it is captured by reference; a shared pointer to the
        // clip in here would make it own itself and never be freed.
        clip.addEventListener(type, [&output, &clip](rt::events::Event& event) {
            output.out << "frame " << clip.currentFrame() << ": " << event.type() << '\n';
        });
    }
}

// Adds a new text field to the bar, which shares its runtime; a second call would add another, not
// replace the first.
void fill(rt::display::Clip& bar, const std::string& name) {
    auto text = std::make_shared<rt::text::TextField>(bar.runtime());
    text->setText(name);
    bar.addChild(text);
}

// Runs ticks until the clip holds, as the game waits for it.
int runUntilHeld(rt::Runtime& runtime, rt::display::Clip& clip) {
    int ticks = 0;
    // At least one tick runs even when the clip is already stopped. The limit of 1000 ticks ends
    // the wait for a clip that never holds.
    do {
        runtime.loop().advanceFrames(1);
        ++ticks;
    } while (clip.isPlaying() && ticks < 1000);
    return ticks;
}

}  // namespace

// The match start animation waits on frame 1 while the game fills the name bars, runs to its
// first hold and, played again, to its second; then a won match's end animation plays out.
void demoSkins(Output& output) {
    output.out << "== skins\n";
    auto runtime = rt::Runtime::manual();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    host::app::registerArtClasses(runtime->classes());

    auto start = std::make_shared<::skins::Game::Skin_Game_Start_Animation>(*runtime);
    printEvents(*start, {"state1"}, output);
    runtime->root().addChild(start);
    runtime->loop().advanceFrames(1);
    output.out << "start animation holds on frame " << start->currentFrame() << '\n';
    // The bars are filled while the clip holds, before play lets it move on.
    fill(*start->leftNameBar, "Home Rovers");
    fill(*start->rightNameBar, "Away United");
    output.out << "name bars filled, played\n";
    start->play();
    runUntilHeld(*runtime, *start);
    output.out << "holds on frame " << start->currentFrame() << ", played again\n";
    start->play();
    runUntilHeld(*runtime, *start);
    output.out << "holds on frame " << start->currentFrame() << '\n';
    // Taken off the root before the next animation is shown, so the two do not share the stage.
    runtime->root().removeChild(start);

    auto win = std::make_shared<::skins::Game::Skin_Game_EndAnim_Win>(*runtime);
    // Frame 1 stands for a score of 0, so a score is its frame less one: frames 4 and 2 print as
    // 3-1.
    win->homeScore->gotoAndStop(4);
    win->awayScore->gotoAndStop(2);
    output.out << "end animation of a win, score " << win->homeScore->currentFrame() - 1 << "-"
               << win->awayScore->currentFrame() - 1 << '\n';
    printEvents(*win, {"state1", "state2", "complete"}, output);
    runtime->root().addChild(win);
    runUntilHeld(*runtime, *win);
    output.out << "holds on frame " << win->currentFrame() << '\n';
}

}  // namespace host::cli
