#include "ane/gamelib/GameLib.h"

#include "rt/Runtime.h"
#include "rt/errors/ArgumentError.h"
#include "rt/errors/NativeError.h"
#include "rt/native/NativeContext.h"

#include <exception>
#include <string>

namespace ane::gamelib {

GameLib::GameLib(rt::Runtime& runtime)
    : trace_(runtime.trace()), classWide_(runtime.classWide().slot<ClassWide>()) {
    if (classWide_.instance) return;
    classWide_.instance = this;
    trace_.write("init GameLib");
    try {
        context = runtime.natives().createContext(EXTENSION_ID, "");
    } catch (const std::exception&) {
        context = nullptr;
    }
    // The engine posts nothing, so no status listener is registered.
    if (!context) trace_.write("SDKExtension 初始化失败");
}

GameLib::~GameLib() {
    if (classWide_.instance == this) classWide_.instance = nullptr;
}

void GameLib::call(std::string_view function, std::vector<rt::native::NativeValue> args) {
    if (!context) throw rt::NativeError("no native context of \"air.ane.gamesdk\" for \"" + std::string(function) + "\"");
    context->call(function, std::move(args));
}

void GameLib::sendRawData(std::string_view function, const Buffer& rawData) {
    if (!rawData) throw rt::ArgumentError(std::string(function) + " needs a byte buffer");
    rawData->setPosition(0);
    call(function, {rawData});
}

void GameLib::initRawData(const Buffer& rawData) { sendRawData("initRawData", rawData); }
void GameLib::addRawData(const Buffer& rawData) { sendRawData("addRawData", rawData); }
void GameLib::reset() { call("reset"); }
void GameLib::resetPvp() { call("resetPvp"); }
void GameLib::readNextFrame() { call("readNextFrame"); }

void GameLib::getFrameData(double delta, const Buffer& outputData) {
    if (!outputData) throw rt::ArgumentError("getFrameData needs a byte buffer");
    call("getFrameData", {delta, outputData});
}

void GameLib::setCalc3D(bool val) { call("setCalc3D", {val}); }

void GameLib::setKickOffTeam(std::int32_t val) {
    trace_.write("setKickOffTeam");
    call("setKickOffTeam", {val});
}

}  // namespace ane::gamelib
