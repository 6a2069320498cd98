#pragma once

#include "rt/classes/ClassRegistry.h"
#include "rt/classes/ClassWideState.h"
#include "rt/display/DisplayRoot.h"
#include "rt/display/FrameTicker.h"
#include "rt/display/Placement.h"
#include "rt/loop/Clock.h"
#include "rt/loop/Loop.h"
#include "rt/native/NativeExtensions.h"
#include "rt/net/HttpClient.h"
#include "rt/random/Random.h"
#include "rt/trace/Trace.h"
#include "rt/tween/Tweens.h"

#include <memory>
#include <optional>

namespace rt {

// One runtime: the clock, the loop with its frame ticks, the trace, the display root, the
// application's classes, the class-wide state of the layer's classes and the native extensions.
// It must outlive every object made on it.
struct RuntimeSettings {
    double frameRate = 30.0;
};

class Runtime {
public:
    using Settings = RuntimeSettings;

    explicit Runtime(std::unique_ptr<loop::Clock> clock, Settings settings = {});
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    // A runtime on a manual clock, for tests and tools; one on the machine's steady clock.
    static std::unique_ptr<Runtime> manual(Settings settings = {});
    static std::unique_ptr<Runtime> steady(Settings settings = {});

    loop::Clock& clock() { return *clock_; }
    loop::Loop& loop() { return loop_; }
    trace::Trace& trace() { return trace_; }
    display::FrameTicker& ticker() { return ticker_; }
    display::DisplayRoot& root() { return *root_; }
    const std::shared_ptr<display::DisplayRoot>& rootPtr() { return root_; }
    classes::ClassRegistry& classes() { return classes_; }
    // Empty in a fresh runtime: to the layer, each runtime is a process of its own.
    classes::ClassWideState& classWide() { return classWide_; }
    native::NativeExtensions& natives() { return natives_; }
    tween::Tweens& tweens() { return *tweens_; }
    random::Random& random() { return random_; }
    // What requests are sent through; http() throws std::logic_error while none is set.
    void setHttpClient(std::unique_ptr<net::HttpClient> client) { http_ = std::move(client); }
    net::HttpClient& http();

    // The next display object constructed takes this placement (see Placement).
    void setPendingPlacement(display::Placement placement) { pendingPlacement_ = std::move(placement); }
    std::optional<display::Placement> takePendingPlacement() {
        auto taken = std::move(pendingPlacement_);
        pendingPlacement_.reset();
        return taken;
    }

private:
    std::unique_ptr<loop::Clock> clock_;
    trace::Trace trace_;
    loop::Loop loop_;
    display::FrameTicker ticker_;
    classes::ClassRegistry classes_;
    native::NativeExtensions natives_;
    // After the extensions and the loop: the contexts kept in it go before them.
    classes::ClassWideState classWide_;
    // Before the root: constructing the root reads it.
    std::optional<display::Placement> pendingPlacement_;
    std::shared_ptr<display::DisplayRoot> root_;
    std::unique_ptr<tween::Tweens> tweens_;
    random::Random random_;
    // Last, so it goes before the loop it drives.
    std::unique_ptr<net::HttpClient> http_;
};

}  // namespace rt
