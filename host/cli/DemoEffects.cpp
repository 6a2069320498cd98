/*
 * Watches a button's glow and its tap animation without waiting in real time, by stepping the
 * runtime's manual clock. The first part advances frame by frame and infers the start and end of
 * each sweep from the number of tweens on the shine. The second part taps the button twice and
 * reports its scale and press lock after each tap and once it has settled.
 */
#include "cli/DemoRoads.h"

#include "app/TouchButtonClasses.h"
#include "com/ui/component/TouchButtonBase.h"
#include "rt/Runtime.h"

#include <chrono>
#include <iomanip>
#include <memory>

namespace host::cli {

// A glowing button 200 wide on a manual clock: its shine sweeps across it every 3.67 s once it
// is shown; then two taps 0.3 s apart give one grow-and-settle animation.
void demoEffects(Output& output) {
    output.out << "== effects\n";
    auto runtime = rt::Runtime::manual();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    app::registerTouchButtons(*runtime);
    auto button = runtime->classes().createPlacedAs<com::ui::component::TouchButtonBase>(
        "TouchButton_Common", *runtime, {"glowBtn", 40, 400, 200.0 / 160.0, 1});
    button->setGlowType(1);
    runtime->root().addChild(button);

    auto& loop = runtime->loop();
    const auto seconds = [&loop] { return std::chrono::duration<double>(loop.now()).count(); };
    // std::fixed and the precision stay set on the stream, which the caller and the later demos
    // share, so both are saved here and put back at the end.
    const auto flags = output.out.flags();
    const auto precision = output.out.precision();
    output.out << std::fixed << std::setprecision(2);
    const auto& fx = button->effects();
    output.out << "glow type 1: " << fx.stars().size() << " stars, shine from x " << fx.shine()->x() << '\n';

    bool wasSweeping = false;
    // 270 single frames; stepping one at a time is what lets the edges of a sweep be seen.
    for (int frame = 1; frame <= 9 * 30; ++frame) {
        loop.advanceFrames(1);
        const bool sweeping = runtime->tweens().tweensOf(*fx.shine()) > 0;
        if (sweeping && !wasSweeping) output.out << seconds() << " s: sweep starts\n";
        // Samples every 15th frame only, so a sweep running from frame 20 to 50 would be sampled
        // at 30 and 45.
        if (sweeping && frame % 15 == 0) output.out << seconds() << " s: shine x " << fx.shine()->x() << '\n';
        if (!sweeping && wasSweeping) output.out << seconds() << " s: sweep ends, shine x " << fx.shine()->x() << '\n';
        // Remembered for the next frame: a change from false to true is a start, from true to
        // false an end.
        wasSweeping = sweeping;
    }

    const auto& cont = button->container();
    // The player taps the middle of the button.
    const rt::display::Point middle{button->x() + button->width() / 2, button->y() + button->height() / 2};
    const auto tap = [&] {
        runtime->root().tap(middle);
        output.out << seconds() << " s: tap, cont scale " << cont->scaleX() << ", press lock "
                   << (button->pressLocked() ? "on" : "off") << '\n';
    };
    tap();
    // The manual clock moves 300 ms, so the second tap's line shows the state 0.3 s after the
    // first.
    loop.advance(std::chrono::milliseconds(300));
    tap();
    loop.advance(std::chrono::milliseconds(300));
    output.out << seconds() << " s: settled, cont scale " << cont->scaleX() << ", press lock "
               << (button->pressLocked() ? "on" : "off") << '\n';
    output.out.flags(flags);
    output.out.precision(precision);
}

}  // namespace host::cli
