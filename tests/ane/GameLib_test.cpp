/*
 * Checks GameLib against a recording engine registered as the provider of "air.ane.gamesdk".
 * Constructing a GameLib may open an engine through that provider, and its methods then end up in
 * RecordingEngine::call, which notes name and arguments in an EngineLog. The log is shared by the
 * fixture and the engines of every runtime it installs, so counts in it run across runtimes, while
 * traces belong to one runtime. Being the first living object of a runtime decides whether a
 * GameLib gets a context.
 */
#include "ane/gamelib/GameLib.h"

#include "rt/bytes/ByteBuffer.h"
#include "rt/errors/ArgumentError.h"
#include "rt/errors/NativeError.h"
#include "rt/native/NativeBackend.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ane::gamelib::GameLib;
using rt::native::NativeValue;

struct EngineCall {
    std::string function;
    std::vector<NativeValue> args;
    // Kept separately because the logged argument refers to the caller's own buffer, whose
    // position moves on. For getFrameData it is 3 at the call and the engine then writes two more
    // bytes. Empty when the call had no buffer.
    std::optional<std::size_t> bufferPosition;  // of a buffer argument, when the call was made
};

// A recording "air.ane.gamesdk": it records openings and calls, writes 0xF0 0x0D into an
// output buffer, and fails every call once told to.
struct EngineLog {
    std::vector<std::string> openings;
    std::vector<EngineCall> calls;
    bool failing = false;
};

class RecordingEngine : public rt::native::NativeBackend {
public:
    explicit RecordingEngine(std::shared_ptr<EngineLog> log) : log_(std::move(log)) {}
    NativeValue call(std::string_view function, std::span<const NativeValue> args) override {
        EngineCall call{std::string(function), {args.begin(), args.end()}, std::nullopt};
        for (const auto& arg : args)
            if (auto buffer = arg.asBuffer()) call.bufferPosition = buffer->position();
        // Logged before the failure is raised, so calls that fail count too.
        log_->calls.push_back(call);
        if (log_->failing) throw rt::NativeError("engine broke");
        if (function == "getFrameData") {
            const std::uint8_t frame[] = {0xF0, 0x0D};
            // Writes at the buffer's current position without moving it first, so {1, 2, 3} at
            // position 3 becomes {1, 2, 3, 0xF0, 0x0D}.
            args[1].asBuffer()->writeBytes(frame);
        }
        return "ignored";
    }

private:
    std::shared_ptr<EngineLog> log_;
};

class GameLibTest : public testing_support::RuntimeFixture {
protected:
    // log_ has a default initializer and therefore exists before this body runs, which install()
    // relies on.
    GameLibTest() { install(rt()); }
    // The recording engine as "air.ane.gamesdk" of a runtime; the engines of every runtime share one log.
    void install(rt::Runtime& runtime) {
        // The provider holds its own share of the log, so neither it nor its engines refer back to
        // the fixture.
        runtime.natives().registerProvider("air.ane.gamesdk", [log = log_](std::string_view type) {
            log->openings.emplace_back(type);
            return std::make_unique<RecordingEngine>(log);
        });
    }
    // Counts lines that equal the text entirely; a line merely containing it does not count.
    int traced(const std::string& line) {
        return static_cast<int>(std::count(traceLines().begin(), traceLines().end(), line));
    }
    // Standing at the end, the buffer shows whether a method rewinds it: position 0 at the call
    // means it did, 3 means it was left alone.
    static GameLib::Buffer bufferAtEnd() {
        auto buffer = std::make_shared<rt::bytes::ByteBuffer>(std::vector<std::uint8_t>{1, 2, 3});
        buffer->setPosition(3);
        return buffer;
    }

    std::shared_ptr<EngineLog> log_ = std::make_shared<EngineLog>();
};

TEST_F(GameLibTest, OnlyTheFirstObjectOpensTheEngineWithTheEmptyType) {
    GameLib first(rt());
    GameLib second(rt());
    EXPECT_TRUE(first.hasExtension());
    EXPECT_FALSE(second.hasExtension());
    EXPECT_EQ(log_->openings, std::vector<std::string>{""});
    EXPECT_EQ(traced("init GameLib"), 1);
    // The second object has no context and raises by itself, as the empty call log shows.
    EXPECT_THROW(second.reset(), rt::NativeError);
    EXPECT_TRUE(log_->calls.empty());
}

TEST_F(GameLibTest, AnEngineThatDoesNotOpenLeavesNoContextAndSaysSo) {
    // Two ways not to open: a provider that raises, and no provider at all. Both must look the
    // same to the game, down to the trace. The constructor does not let the provider's error out.
    const std::function<void()> arrangements[] = {
        [this] { rt().natives().registerProvider("air.ane.gamesdk", [](std::string_view) -> std::unique_ptr<rt::native::NativeBackend> {
                     throw rt::NativeError("refused");
                 }); },
        [this] { rt().natives().unregisterProvider("air.ane.gamesdk"); },
    };
    for (const auto& arrange : arrangements) {
        rt().trace().clear();
        arrange();
        // Destroyed at the end of each round, so the next round's object is again the first one
        // and tries to open.
        GameLib engine(rt());
        EXPECT_FALSE(engine.hasExtension());
        EXPECT_EQ(traceLines(), (std::vector<std::string>{"init GameLib", "SDKExtension 初始化失败"}));
    }
}

TEST_F(GameLibTest, ANewFirstObjectOpensAgainOnceTheFirstIsGone) {
    { GameLib first(rt()); }
    GameLib next(rt());
    EXPECT_TRUE(next.hasExtension());
    EXPECT_EQ(log_->openings.size(), 2u);
}

// Runtimes made while the fixture's first object lives, one after the other, are each a fresh
// process to GameLib: their first object opens the engine; their second, like the fixture's, opens
// nothing.
TEST_F(GameLibTest, EachRuntimeHasItsOwnFirstObject) {
    GameLib firstHere(rt());
    // Two rounds, because the second runtime is made after the first one has gone: nothing
    // remembered about the earlier runtime may keep the new one from opening its engine.
    for (int run = 1; run <= 2; ++run) {
        SCOPED_TRACE(run);
        auto there = rt::Runtime::manual();
        install(*there);
        GameLib firstThere(*there);
        GameLib secondThere(*there);
        EXPECT_TRUE(firstThere.hasExtension());
        EXPECT_FALSE(secondThere.hasExtension());
        EXPECT_EQ(there->trace().lines(), std::vector<std::string>{"init GameLib"});
    }
    GameLib secondHere(rt());
    EXPECT_FALSE(secondHere.hasExtension());
    // One opening here and one in each of the two rounds.
    EXPECT_EQ(log_->openings.size(), 3u);
    EXPECT_EQ(traced("init GameLib"), 1);
}

struct CallCase {
    const char* name;
    std::function<void(GameLib&, const GameLib::Buffer&)> call;
    std::string function;
    // A function rather than a list, since the buffer to expect is made anew for each case.
    std::function<std::vector<NativeValue>(const GameLib::Buffer&)> args;
};

TEST_F(GameLibTest, EachCallSendsItsNameAndValuesAndRaisesWithoutAContext) {
    using B = const GameLib::Buffer&;
    const CallCase cases[] = {
        {"initRawData", [](GameLib& g, B b) { g.initRawData(b); }, "initRawData", [](B b) { return std::vector<NativeValue>{b}; }},
        {"addRawData", [](GameLib& g, B b) { g.addRawData(b); }, "addRawData", [](B b) { return std::vector<NativeValue>{b}; }},
        {"reset", [](GameLib& g, B) { g.reset(); }, "reset", [](B) { return std::vector<NativeValue>{}; }},
        {"resetPvp", [](GameLib& g, B) { g.resetPvp(); }, "resetPvp", [](B) { return std::vector<NativeValue>{}; }},
        {"readNextFrame", [](GameLib& g, B) { g.readNextFrame(); }, "readNextFrame", [](B) { return std::vector<NativeValue>{}; }},
        {"getFrameData", [](GameLib& g, B b) { g.getFrameData(16.5, b); }, "getFrameData",
         [](B b) { return std::vector<NativeValue>{16.5, b}; }},
        {"setCalc3D", [](GameLib& g, B) { g.setCalc3D(true); }, "setCalc3D", [](B) { return std::vector<NativeValue>{true}; }},
        {"setKickOffTeam", [](GameLib& g, B) { g.setKickOffTeam(2); }, "setKickOffTeam",
         [](B) { return std::vector<NativeValue>{2}; }},
    };
    GameLib engine(rt());
    // Never gets a context because `engine` lives throughout; it stands for the calls that must
    // raise.
    GameLib later(rt());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        log_->calls.clear();
        // A new buffer per case, as getFrameData changes its contents.
        const auto buffer = bufferAtEnd();
        c.call(engine, buffer);
        ASSERT_EQ(log_->calls.size(), 1u);
        EXPECT_EQ(log_->calls[0].function, c.function);
        EXPECT_EQ(log_->calls[0].args, c.args(buffer));
        EXPECT_THROW(c.call(later, buffer), rt::NativeError);
        log_->failing = true;
        EXPECT_THROW(c.call(engine, buffer), rt::NativeError);
        log_->failing = false;
        // One successful and one failing call by `engine`.
        EXPECT_EQ(log_->calls.size(), 2u);  // the later object reached nothing
    }
}

TEST_F(GameLibTest, RawDataGoesOverFromItsStartAndFramesComeBackInTheCallersBuffer) {
    GameLib engine(rt());
    // Raw data is input, so both methods rewind the buffer and the engine reads all three bytes
    // although the caller left it at the end.
    engine.addRawData(bufferAtEnd());
    engine.initRawData(bufferAtEnd());
    auto frame = bufferAtEnd();
    engine.getFrameData(1.0, frame);
    ASSERT_EQ(log_->calls.size(), 3u);
    EXPECT_EQ(log_->calls[0].bufferPosition, 0u);
    EXPECT_EQ(log_->calls[1].bufferPosition, 0u);
    EXPECT_EQ(log_->calls[2].bufferPosition, 3u);  // the output buffer is handed over as it is
    EXPECT_EQ(frame->data(), (std::vector<std::uint8_t>{1, 2, 3, 0xF0, 0x0D}));
    // The engine is open here, so a missing buffer is told apart from a missing context by the
    // kind of error.
    EXPECT_THROW(engine.initRawData(nullptr), rt::ArgumentError);
    EXPECT_THROW(engine.getFrameData(1.0, nullptr), rt::ArgumentError);
}

TEST_F(GameLibTest, SetCalc3DSendsABooleanAndSetKickOffTeamTracesFirst) {
    GameLib engine(rt());
    engine.setCalc3D(true);
    engine.setCalc3D(false);
    // Checks the kind of value too: a flag sent as the number 1 would fail here.
    EXPECT_TRUE(log_->calls[0].args.at(0).isBool());
    EXPECT_EQ(log_->calls[1].args.at(0), NativeValue(false));
    // Drops the line traced by the first object, so that only what `later` causes remains.
    rt().trace().clear();
    GameLib later(rt());
    EXPECT_THROW(later.setKickOffTeam(1), rt::NativeError);
    // The line is there although the call raised, so tracing comes before the check for a context.
    EXPECT_EQ(traceLines(), std::vector<std::string>{"setKickOffTeam"});
}

}  // namespace
