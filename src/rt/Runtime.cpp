#include "rt/Runtime.h"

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
