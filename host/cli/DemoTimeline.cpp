#include "cli/DemoRoads.h"

#include "rt/Runtime.h"
#include "rt/display/Clip.h"

#include <memory>
#include <string>

namespace host::cli {

// A clip that plays as soon as it exists, signals at two frames and holds at its end, on the
// machine's own clock at the runtime's frame rate.
void demoTimeline(Output& output) {
    output.out << "== timeline\n";
    auto runtime = rt::Runtime::steady();
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    auto clip = std::make_shared<rt::display::Clip>(*runtime, 12);
    clip->setName("demoClip");
    const auto signal = [&clip](const char* type) { clip->dispatchEvent(rt::events::Event(type)); };
    clip->setFrameScript(4, [signal] { signal("state1"); });
    clip->setFrameScript(8, [signal] { signal("state2"); });
    clip->setFrameScript(12, [clip = clip.get(), signal] {
        signal("complete");
        clip->stop();
    });
    for (const char* type : {"state1", "state2", "complete"}) {
        clip->addEventListener(type, [&output, &clip](rt::events::Event& e) {
            output.out << "frame " << clip->currentFrame() << ": " << e.type() << '\n';
        });
    }
    runtime->root().addChild(clip);
    auto& loop = runtime->loop();
    loop.runUntil([&] { return !clip->isPlaying(); }, std::chrono::seconds(5));
    output.out << "held on frame " << clip->currentFrame() << " after " << loop.frameCount() << " ticks\n";
}

}  // namespace host::cli
