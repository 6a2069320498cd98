#pragma once

#include "rt/native/NativeBackend.h"

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

namespace rt::native {
class NativeExtensions;
}

namespace host::sim {

// The match-frame engine, simulated: the native side of "air.ane.gamesdk".
//
// Raw data is a ball track: whole samples of three big-endian 32-bit floats (x, y, height),
// read from the buffer's position to its end; "initRawData" replaces the track, "addRawData"
// extends it. "readNextFrame" steps to the next sample (it stays on the last), "reset" goes back
// to the first sample and time 0, "resetPvp" also clears the kick-off team and 3D. "getFrameData"
// adds delta (ms) to the match time and writes the frame into the caller's buffer, from its
// start: frame index (int32), time (float), kick-off team (int32), x, y and, with 3D on, height
// (floats); the buffer is left at position 0. Wrong argument kinds, a broken track, a frame
// asked for before any data, and unknown names raise rt::NativeError.
class MatchEngine : public rt::native::NativeBackend {
public:
    static constexpr std::string_view ID = "air.ane.gamesdk";
    static constexpr std::size_t SAMPLE_BYTES = 12;

    // Registers the engine as the provider of "air.ane.gamesdk": one fresh engine per context.
    static void install(rt::native::NativeExtensions& natives);

    rt::native::NativeValue call(std::string_view function, std::span<const rt::native::NativeValue> args) override;

private:
    struct Sample {
        float x, y, height;
    };

    void readTrack(std::span<const rt::native::NativeValue> args, bool append);
    void writeFrame(std::span<const rt::native::NativeValue> args);
    void rewind();

    std::vector<Sample> track_;
    std::size_t frame_ = 0;
    double timeMs_ = 0;
    std::int32_t kickOffTeam_ = 0;
    bool calc3D_ = false;
};

}  // namespace host::sim
