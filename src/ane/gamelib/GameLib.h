#pragma once

#include "rt/events/EventDispatcher.h"
#include "rt/native/NativeValue.h"

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

namespace rt {
class Runtime;
namespace native {
class NativeContext;
}
namespace trace {
class Trace;
}
}  // namespace rt

namespace ane::gamelib {

// The bridge to the match-frame engine ("air.ane.gamesdk"): raw match data in, one frame per
// step out. Only the first object of a runtime opens the engine; no call tests for it or catches,
// so without a context, or when the engine fails, each call raises rt::NativeError. Check
// hasExtension first.
class GameLib : public rt::events::EventDispatcher {
public:
    using Buffer = rt::native::NativeValue::Buffer;

    static constexpr std::string_view EXTENSION_ID = "air.ane.gamesdk";

    explicit GameLib(rt::Runtime& runtime);
    ~GameLib() override;

    bool hasExtension() const { return context != nullptr; }

    // The buffer goes over from its start: its position is set to 0 first.
    void initRawData(const Buffer& rawData);
    void addRawData(const Buffer& rawData);
    void reset();
    void resetPvp();
    void readNextFrame();
    // The engine writes the frame into the caller's buffer before this returns.
    void getFrameData(double delta, const Buffer& outputData);
    void setCalc3D(bool val);
    void setKickOffTeam(std::int32_t val);

protected:
    // Class-wide, one per runtime: the first object constructed; cleared when it is destroyed,
    // so the next one opens again.
    GameLib* instance() const { return classWide_.instance; }
    // The engine's context: the first object's only, and none when opening failed.
    std::shared_ptr<rt::native::NativeContext> context;

private:
    struct ClassWide {
        GameLib* instance = nullptr;
    };

    void call(std::string_view function, std::vector<rt::native::NativeValue> args = {});
    void sendRawData(std::string_view function, const Buffer& rawData);

    rt::trace::Trace& trace_;
    ClassWide& classWide_;
};

}  // namespace ane::gamelib
