#include "rt/display/Clip.h"

#include "rt/Runtime.h"
#include "rt/errors/ArgumentError.h"

#include <stdexcept>
#include <string>

namespace rt::display {
namespace {

// Scripts that jump to each other forever would hang the one thread.
constexpr int kMaxChainedJumps = 10000;

}  // namespace

Clip::Clip(Runtime& runtime, int totalFrames) : Sprite(runtime), totalFrames_(totalFrames) {
    if (totalFrames < 1) throw ArgumentError("a clip needs at least one frame");
    runtime.ticker().registerClip(*this);
}

Clip::~Clip() { runtime().ticker().unregisterClip(*this); }

void Clip::checkFrame(int frame) const {
    if (frame < 1 || frame > totalFrames_) {
        throw ArgumentError("frame " + std::to_string(frame) + " is outside 1.." + std::to_string(totalFrames_));
    }
}

void Clip::play() { playing_ = true; }
void Clip::stop() { playing_ = false; }
void Clip::gotoAndPlay(int frame) { jump(frame, true); }
void Clip::gotoAndStop(int frame) { jump(frame, false); }

void Clip::setFrameScript(int frame, FrameScript script) {
    checkFrame(frame);
    const auto at = static_cast<std::size_t>(frame);
    // Most clips have no script: the table is made with the first one.
    if (at >= scripts_.size()) {
        if (!script) return;
        scripts_.resize(static_cast<std::size_t>(totalFrames_) + 1);
    }
    scripts_[at] = std::move(script);
}

bool Clip::hasFrameScript(int frame) const { return frame >= 1 && scriptAt(frame) != nullptr; }

const Clip::FrameScript* Clip::scriptAt(int frame) const {
    const auto at = static_cast<std::size_t>(frame);
    return at < scripts_.size() && scripts_[at] ? &scripts_[at] : nullptr;
}

void Clip::addFrameObserver(FrameObserver observer) { observers_.push_back(std::move(observer)); }

void Clip::show(int frame) {
    currentFrame_ = frame;
    for (const auto& observer : observers_) observer(frame);
}

void Clip::jump(int frame, bool play) {
    checkFrame(frame);
    started_ = true;
    playing_ = play;
    if (frame == currentFrame_) return;  // the frame shown already: its script does not run again
    show(frame);
    if (scriptDepth_ > 0) {
        pendingScript_ = frame;
        return;
    }
    runScripts(frame);
}

void Clip::runScripts(int frame) {
    for (int chain = 0;; ++chain) {
        if (chain > kMaxChainedJumps) {
            pendingScript_.reset();
            throw std::runtime_error("frame scripts of clip \"" + name() + "\" jump without end");
        }
        if (const FrameScript* script = scriptAt(frame)) {
            FrameScript running = *script;  // the script may replace itself
            ++scriptDepth_;
            try {
                running();
            } catch (...) {
                --scriptDepth_;
                pendingScript_.reset();
                throw;
            }
            --scriptDepth_;
        }
        if (scriptDepth_ > 0 || !pendingScript_) return;
        frame = *pendingScript_;
        pendingScript_.reset();
    }
}

void Clip::stepTimeline() {
    if (!started_) {
        started_ = true;
        show(1);
        runScripts(1);
        return;
    }
    if (!playing_ || totalFrames_ == 1) return;
    const int next = currentFrame_ == totalFrames_ ? 1 : currentFrame_ + 1;
    show(next);
    runScripts(next);
}

}  // namespace rt::display
