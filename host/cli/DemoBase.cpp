/*
 * Drives the bridge and the match-frame engine against simulated natives on one manually clocked
 * runtime. demoBase installs the simulated phone SDK, opens the bridge on it and posts status
 * messages, whose resulting events a tap prints. It then calls two of the bridge's sub-interfaces
 * and ends with showMatchFrames, which feeds ball samples to the engine and reads frames back from
 * a byte buffer.
 */
#include "ane/chat/ChatAPI.h"
#include "ane/events/ANEEvent.h"
#include "ane/events/KeshBaseANEEvent.h"
#include "ane/gamelib/GameLib.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/umeng/GameAnalytics.h"
#include "cli/DemoRoads.h"
#include "rt/Runtime.h"
#include "sim/BridgeEventTap.h"
#include "sim/ChannelSdk.h"
#include "sim/MatchEngine.h"

#include <memory>
#include <string>

namespace host::cli {
namespace {

void showBaseMessages(rt::Runtime& runtime, ane::sdk::SDKExtension& bridge, sim::ChannelSdk& sdk, Output& output) {
    int events = 0;
    // The callback holds events by reference; the tap is declared after the counter and so is
    // destroyed before it.
    sim::BridgeEventTap tap(bridge, sdk.context(), [&output, &events](const ane::events::ANEEvent& event) {
        ++events;
        output.out << "  event " << sim::BridgeEventTap::line(event) << '\n';
    });
    tap.hear(ane::events::KeshBaseANEEvent::CALLBACK_GET_PUSH_TOKEN_SUCCESS);
    // Each message is a code, the separator {|} and a payload, which may be JSON or plain text
    // such as the push token.
    const std::string messages[] = {
        R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"FACEBOOK","userID":"fb-77","access_token":"sim-fb-token-9c2d"})",
        R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":"order-2002","extraInfo":{"signedData":{"productId":"gem_60","purchaseToken":"sim-purchase-4b7a"},"signature":"sim-signature-77e0"}}]})",
        "kesh_base_get_push_token_success{|}sim-push-token-31",
        R"(chat_event{|}{"chatType":3,"senderName":"Coach Li","content":"good game"})",
    };
    for (const auto& message : messages) {
        output.out << "status " << message << '\n';
        // Zeroed before the post and read after runDue, so the count covers this message alone,
        // whichever of the two steps delivers its events.
        events = 0;
        sdk.post(message);
        runtime.loop().runDue();
        if (events == 0) output.out << "  no event\n";
    }
}

void showMatchFrames(rt::Runtime& runtime, Output& output) {
    // The simulated engine has to be among the runtime's natives before GameLib is opened on that
    // runtime; hasExtension then tells whether the opening worked, and without it no frames are
    // asked for.
    sim::MatchEngine::install(runtime.natives());
    ane::gamelib::GameLib engine(runtime);
    output.out << "opened \"" << ane::gamelib::GameLib::EXTENSION_ID << "\": " << (engine.hasExtension() ? "yes" : "no")
               << '\n';
    if (!engine.hasExtension()) return;
    auto track = std::make_shared<rt::bytes::ByteBuffer>();
    const float samples[][3] = {{52.5f, 34.0f, 0.0f}, {55.0f, 30.5f, 1.2f}, {60.25f, 28.0f, 2.5f}};
    // The track is flat: nine floats, sample after sample, with no count or separator between
    // them.
    for (const auto& sample : samples)
        for (float value : sample) track->writeFloat(value);
    engine.setKickOffTeam(1);
    engine.setCalc3D(true);
    engine.initRawData(track);
    // One buffer serves all three frames; getFrameData is called before each round of reads.
    auto frame = std::make_shared<rt::bytes::ByteBuffer>();
    for (int step = 0; step < 3; ++step) {
        engine.getFrameData(33.0, frame);
        // The reads follow the frame's layout: int, float, int, then three floats. Separate
        // statements fix their order; swapping two would give wrong values without an error.
        const auto index = frame->readInt();
        const auto time = frame->readFloat();
        const auto team = frame->readInt();
        const auto x = frame->readFloat();
        const auto y = frame->readFloat();
        const auto height = frame->readFloat();
        output.out << "  frame " << index << " at " << time << " ms: kick-off team " << team << ", ball " << x << ", "
                   << y << ", height " << height << '\n';
        engine.readNextFrame();
    }
}

}  // namespace

// Base callbacks, a received chat and the sub-interfaces on the simulated phone SDK, then a few
// frames of the simulated match-frame engine.
void demoBase(Output& output) {
    output.out << "== base callbacks, chat and match frames\n";
    auto runtime = rt::Runtime::manual();
    // Trace lines go to err, which keeps out to the demo's own lines.
    runtime->trace().setSink([&output](std::string_view line) { output.err << line << '\n'; });
    auto sdk = sim::ChannelSdk::install(runtime->natives());
    {
        // The inner block ends the bridge's life while the simulated SDK and the runtime still
        // exist.
        ane::sdk::SDKExtension bridge(*runtime);
        showBaseMessages(*runtime, bridge, *sdk, output);
        bridge.chatAPI->sendRoomChat("room-1", "hello");
        bridge.gameAnalytics->pay(60);
        output.out << "sent a room chat and a payment record\n";
        showMatchFrames(*runtime, output);
    }
}

}  // namespace host::cli
