#include "sim/MatchEngine.h"

#include "ane/gamelib/GameLib.h"
#include "rt/bytes/ByteBuffer.h"
#include "rt/errors/NativeError.h"
#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace {

using ane::gamelib::GameLib;

struct Frame {
    std::int32_t index;
    float time;
    std::int32_t team;
    std::vector<float> ball;  // x, y and, with 3D, height
    friend bool operator==(const Frame&, const Frame&) = default;
};

// The simulated engine, driven through GameLib as the game drives it.
class MatchEngineTest : public testing_support::RuntimeFixture {
protected:
    MatchEngineTest() {
        host::sim::MatchEngine::install(rt().natives());
        engine = std::make_unique<GameLib>(rt());
    }

    static GameLib::Buffer track(const std::vector<std::vector<float>>& samples) {
        auto buffer = std::make_shared<rt::bytes::ByteBuffer>();
        for (const auto& sample : samples)
            for (float value : sample) buffer->writeFloat(value);
        return buffer;
    }
    Frame frame(double delta) {
        auto out = std::make_shared<rt::bytes::ByteBuffer>();
        out->writeUTFBytes("stale bytes of an earlier frame");
        engine->getFrameData(delta, out);
        EXPECT_EQ(out->position(), 0u);
        Frame f{out->readInt(), out->readFloat(), out->readInt(), {}};
        while (out->bytesAvailable() > 0) f.ball.push_back(out->readFloat());
        return f;
    }

    std::unique_ptr<GameLib> engine;
};

TEST_F(MatchEngineTest, StepsThroughTheTrackAndStaysOnItsLastSample) {
    ASSERT_TRUE(engine->hasExtension());
    engine->initRawData(track({{1, 2, 9}}));
    engine->addRawData(track({{3, 4, 9}}));
    engine->setKickOffTeam(2);
    EXPECT_EQ(frame(10), (Frame{0, 10, 2, {1, 2}}));
    engine->readNextFrame();
    EXPECT_EQ(frame(5.5), (Frame{1, 15.5, 2, {3, 4}}));
    engine->readNextFrame();
    EXPECT_EQ(frame(0), (Frame{1, 15.5, 2, {3, 4}}));
}

TEST_F(MatchEngineTest, ThreeDAddsTheHeightAndTheResetsRewind) {
    engine->initRawData(track({{1, 2, 3}, {4, 5, 6}}));
    engine->setCalc3D(true);
    engine->setKickOffTeam(1);
    engine->readNextFrame();
    EXPECT_EQ(frame(10), (Frame{1, 10, 1, {4, 5, 6}}));
    engine->reset();
    EXPECT_EQ(frame(10), (Frame{0, 10, 1, {1, 2, 3}}));
    engine->resetPvp();
    EXPECT_EQ(frame(10), (Frame{0, 10, 0, {1, 2}}));
    engine->initRawData(track({{7, 8, 9}}));  // a new track starts a new match
    EXPECT_EQ(frame(1), (Frame{0, 1, 0, {7, 8}}));
}

TEST_F(MatchEngineTest, RefusesWhatItCannotUse) {
    auto out = std::make_shared<rt::bytes::ByteBuffer>();
    EXPECT_THROW(engine->getFrameData(1, out), rt::NativeError);  // no track yet
    auto broken = std::make_shared<rt::bytes::ByteBuffer>(std::vector<std::uint8_t>(13, 0));
    EXPECT_THROW(engine->initRawData(broken), rt::NativeError);
    engine->initRawData(track({{1, 2, 3}}));
    EXPECT_THROW(engine->addRawData(broken), rt::NativeError);
    EXPECT_EQ(frame(1), (Frame{0, 1, 0, {1, 2}}));  // a refused piece changes nothing
}

}  // namespace
