#include "rt/Runtime.h"

#include "rt/display/Shape.h"
#include "rt/loop/ManualClock.h"
#include "rt/loop/SteadyClock.h"

#include <stdexcept>

namespace rt {

Runtime::Runtime(std::unique_ptr<loop::Clock> clock, Settings settings)
    : clock_(std::move(clock)),
      loop_(*clock_, trace_, loop::Loop::Settings{settings.frameRate}),
      ticker_(loop_),
      classes_("application"),
      natives_(loop_),
      root_(std::make_shared<display::DisplayRoot>(*this)) {
    root_->setName("root");
    ticker_.setRoot(root_.get());
    // Tweens advance on the first enter-frame listener of all, before anything reads them.
    tweens_ = std::make_unique<tween::Tweens>(loop_, std::make_shared<display::Shape>(*this));
    loop_.setFrameHandler([this] { ticker_.tick(); });
}

Runtime::~Runtime() {
    ticker_.setRoot(nullptr);
    root_.reset();
}

net::HttpClient& Runtime::http() {
    if (!http_) throw std::logic_error("no HTTP client is set on this runtime");
    return *http_;
}

std::unique_ptr<Runtime> Runtime::manual(Settings settings) {
    return std::make_unique<Runtime>(std::make_unique<loop::ManualClock>(), settings);
}

std::unique_ptr<Runtime> Runtime::steady(Settings settings) {
    return std::make_unique<Runtime>(std::make_unique<loop::SteadyClock>(), settings);
}

}  // namespace rt
