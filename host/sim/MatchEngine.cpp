#include "sim/MatchEngine.h"

#include "rt/bytes/ByteBuffer.h"
#include "rt/errors/NativeError.h"
#include "rt/native/NativeExtensions.h"

#include <memory>
#include <string>

namespace host::sim {
namespace {

using rt::native::NativeValue;

const NativeValue& argument(std::span<const NativeValue> args, std::size_t index, std::string_view function) {
    if (args.size() <= index)
        throw rt::NativeError(std::string(function) + " needs " + std::to_string(index + 1) + " argument(s)");
    return args[index];
}

NativeValue::Buffer bufferArgument(std::span<const NativeValue> args, std::size_t index, std::string_view function) {
    auto buffer = argument(args, index, function).asBuffer();
    if (!buffer) throw rt::NativeError(std::string(function) + " needs a byte buffer");
    return buffer;
}

}  // namespace

void MatchEngine::install(rt::native::NativeExtensions& natives) {
    natives.registerProvider(std::string(ID), [](std::string_view) -> std::unique_ptr<rt::native::NativeBackend> {
        return std::make_unique<MatchEngine>();
    });
}

NativeValue MatchEngine::call(std::string_view function, std::span<const NativeValue> args) {
    if (function == "initRawData" || function == "addRawData") {
        readTrack(args, function == "addRawData");
    } else if (function == "reset") {
        rewind();
    } else if (function == "resetPvp") {
        rewind();
        kickOffTeam_ = 0;
        calc3D_ = false;
    } else if (function == "readNextFrame") {
        if (frame_ + 1 < track_.size()) ++frame_;
    } else if (function == "getFrameData") {
        writeFrame(args);
    } else if (function == "setCalc3D") {
        auto flag = argument(args, 0, function).asBool();
        if (!flag) throw rt::NativeError("setCalc3D needs a Boolean");
        calc3D_ = *flag;
    } else if (function == "setKickOffTeam") {
        auto team = argument(args, 0, function).asInt();
        if (!team) throw rt::NativeError("setKickOffTeam needs an integer");
        kickOffTeam_ = *team;
    } else {
        throw rt::NativeError("no native function \"" + std::string(function) + "\"");
    }
    return {};
}

void MatchEngine::readTrack(std::span<const NativeValue> args, bool append) {
    const auto raw = bufferArgument(args, 0, append ? "addRawData" : "initRawData");
    if (raw->bytesAvailable() % SAMPLE_BYTES != 0)
        throw rt::NativeError("raw data must hold whole samples of " + std::to_string(SAMPLE_BYTES) + " bytes");
    if (!append) {
        track_.clear();
        rewind();
    }
    while (raw->bytesAvailable() > 0) {
        Sample sample{};
        sample.x = raw->readFloat();
        sample.y = raw->readFloat();
        sample.height = raw->readFloat();
        track_.push_back(sample);
    }
}

void MatchEngine::writeFrame(std::span<const NativeValue> args) {
    const auto delta = argument(args, 0, "getFrameData").asNumber();
    if (!delta) throw rt::NativeError("getFrameData needs a number of milliseconds");
    const auto out = bufferArgument(args, 1, "getFrameData");
    if (track_.empty()) throw rt::NativeError("no raw data: initRawData comes first");
    timeMs_ += *delta;
    const Sample& sample = track_[frame_];
    out->clear();
    out->writeInt(static_cast<std::int32_t>(frame_));
    out->writeFloat(static_cast<float>(timeMs_));
    out->writeInt(kickOffTeam_);
    out->writeFloat(sample.x);
    out->writeFloat(sample.y);
    if (calc3D_) out->writeFloat(sample.height);
    out->setPosition(0);
}

void MatchEngine::rewind() {
    frame_ = 0;
    timeMs_ = 0;
}

}  // namespace host::sim
