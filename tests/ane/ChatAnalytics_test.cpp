/*
 * Exercises the chat and analytics objects of an SDKExtension in both directions. Outgoing calls
 * are recorded by the fixture's native side and compared as parsed JSON; incoming messages are
 * posted there as text and come back as chat events whose ChatVO is compared as JSON. The native
 * side is told to open nothing or to fail before a bridge is constructed, and its recorded calls
 * pile up until they are cleared.
 */
#include "ane/chat/ChatAPI.h"
#include "ane/chat/ChatVO.h"
#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/umeng/GameAnalytics.h"
#include "rt/errors/NativeError.h"
#include "support/ane/BridgeFixture.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace {

using ane::chat::ChatVO;
using ane::sdk::SDKExtension;
using nlohmann::json;

class SubInterfaceTest : public testing_support::BridgeFixture {
protected:
    // The one JSON argument of the single call made, parsed.
    json onlyJsonSent(const std::string& function) {
        // EXPECT only notes a failure, and ASSERT cannot be used in a function that returns a
        // value, so the plain check below is what keeps calls()[0] from indexing an empty list.
        // The JSON null returned then equals no expected object, so the comparison in the caller
        // fails as well.
        EXPECT_EQ(native_.calls().size(), 1u);
        if (native_.calls().size() != 1) return nullptr;
        const auto& call = native_.calls()[0];
        EXPECT_EQ(call.function, function);
        EXPECT_EQ(call.args.size(), 1u);
        // An argument that is not text is parsed as "null" instead of raising, so the test reports
        // a mismatch and goes on to its next case.
        const auto text = call.args.at(0).asText();
        EXPECT_TRUE(text.has_value());
        return json::parse(text.value_or("null"));
    }
};

struct SendCase {
    const char* name;
    const char* function;
    std::function<void(SDKExtension&)> send;
    // The whole object expected: a missing or additional member fails the comparison, while member
    // order does not matter. A braced list of name and value pairs becomes a JSON object, so
    // {{"type", 1}, {"gem", 60}} is {"type":1,"gem":60}.
    json sent;
};

TEST_F(SubInterfaceTest, EachSendIsOneJsonTextWithExactlyItsMembers) {
    // An absent text must go out as JSON null, not be left out and not become "". The second
    // log-in case sends both kinds: account and roomID are null, groupID stays "".
    const std::optional<std::string> noText;
    // The lowest int is spelled -2147483647 - 1 because 2147483648 alone does not fit an int, so
    // negating it would not be an int expression.
    const SendCase cases[] = {
        {"chat log-in", "chat", [](SDKExtension& b) { b.chatAPI->chatUserLogin("acc-1", "g-1", "r-1"); },
         {{"type", 80}, {"account", "acc-1"}, {"groupID", "g-1"}, {"roomID", "r-1"}}},
        {"private", "chat", [](SDKExtension& b) { b.chatAPI->sendPrivateChat("u-2", "hi"); },
         {{"type", 1}, {"content", "hi"}, {"receiverID", "u-2"}}},
        {"group", "chat", [](SDKExtension& b) { b.chatAPI->sendGroupChat("g-1", "hi"); },
         {{"type", 2}, {"content", "hi"}, {"receiverID", "g-1"}}},
        {"room", "chat", [](SDKExtension& b) { b.chatAPI->sendRoomChat("r1", "hi"); },
         {{"type", 3}, {"content", "hi"}, {"receiverID", "r1"}}},
        {"room, texts that need escaping", "chat", [](SDKExtension& b) { b.chatAPI->sendRoomChat("r\"1", "他说\n\"好\""); },
         {{"type", 3}, {"content", "他说\n\"好\""}, {"receiverID", "r\"1"}}},
        {"private, none as null", "chat", [noText](SDKExtension& b) { b.chatAPI->sendPrivateChat(noText, noText); },
         {{"type", 1}, {"content", nullptr}, {"receiverID", nullptr}}},
        {"log-in, none as null", "chat", [noText](SDKExtension& b) { b.chatAPI->chatUserLogin(noText, "", noText); },
         {{"type", 80}, {"account", nullptr}, {"groupID", ""}, {"roomID", nullptr}}},
        {"pay", "umeng_game_analytics", [](SDKExtension& b) { b.gameAnalytics->pay(60); }, {{"type", 1}, {"gem", 60}}},
        {"pay, negative", "umeng_game_analytics", [](SDKExtension& b) { b.gameAnalytics->pay(-2147483647 - 1); },
         {{"type", 1}, {"gem", -2147483647 - 1}}},
        {"start", "umeng_game_analytics", [](SDKExtension& b) { b.gameAnalytics->startLevel("L1"); },
         {{"type", 2}, {"step", "start"}, {"level", "L1"}}},
        {"finish", "umeng_game_analytics", [](SDKExtension& b) { b.gameAnalytics->finishLevel("L1"); },
         {{"type", 2}, {"step", "finish"}, {"level", "L1"}}},
        {"fail", "umeng_game_analytics", [](SDKExtension& b) { b.gameAnalytics->failLevel("L 2"); },
         {{"type", 2}, {"step", "fail"}, {"level", "L 2"}}},
        {"fail, none as null", "umeng_game_analytics", [noText](SDKExtension& b) { b.gameAnalytics->failLevel(noText); },
         {{"type", 2}, {"step", "fail"}, {"level", nullptr}}},
    };
    SDKExtension bridge(rt());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // The helper insists on exactly one recorded call, so what earlier cases left behind has
        // to go first.
        native_.clearCalls();
        c.send(bridge);
        EXPECT_EQ(onlyJsonSent(c.function), c.sent);
    }
}

TEST_F(SubInterfaceTest, OnlyTheFirstBridgeHasSubInterfacesEvenWithoutAContext) {
    // Has to come before the bridges are made, since the context is opened while they are
    // constructed.
    native_.openNothing();
    SDKExtension first(rt());
    SDKExtension second(rt());
    // No context, yet both sub-interfaces exist: they depend on being the first bridge, not on the
    // native side having opened.
    EXPECT_FALSE(first.hasExtension());
    ASSERT_TRUE(first.chatAPI);
    ASSERT_TRUE(first.gameAnalytics);
    EXPECT_FALSE(second.chatAPI);
    EXPECT_FALSE(second.gameAnalytics);
}

TEST_F(SubInterfaceTest, ChatRaisesWithoutAContextOrOnAFailingCallAndAnalyticsSaysNothing) {
    {
        // The inner block ends this bridge's life before freshRuntime() replaces the runtime it
        // was built on.
        native_.openNothing();
        SDKExtension bridge(rt());
        EXPECT_THROW(bridge.chatAPI->sendRoomChat("r1", "hi"), rt::NativeError);
        EXPECT_THROW(bridge.chatAPI->chatUserLogin("a", "g", "r"), rt::NativeError);
        EXPECT_NO_THROW(bridge.gameAnalytics->pay(60));
        EXPECT_NO_THROW(bridge.gameAnalytics->startLevel("L1"));
        // Without a context neither the raising chat calls nor the silent analytics calls get as
        // far as the native side.
        EXPECT_TRUE(native_.calls().empty());
        // Receiving does not need a context, so the same object that raises on sending takes a
        // message quietly.
        EXPECT_NO_THROW(bridge.chatAPI->onReceiveData(R"({"chatType":1})"));
    }
    freshRuntime();
    native_.failEverything("native side broke");
    SDKExtension bridge(rt());
    EXPECT_THROW(bridge.chatAPI->sendPrivateChat("u", "hi"), rt::NativeError);
    EXPECT_NO_THROW(bridge.gameAnalytics->finishLevel("L1"));
    EXPECT_NO_THROW(bridge.gameAnalytics->pay(60));
    EXPECT_EQ(native_.calls().size(), 3u);  // each was tried once
}

struct ReceivedCase {
    const char* message;
    // An empty optional means no event at all, which differs from an event whose members are null.
    std::optional<json> chat;  // the ChatVO as JSON; none: no chat event
};

TEST_F(SubInterfaceTest, AReceivedChatBecomesAChatVOOnTheNativeContextNeverOnTheBridge) {
    // teamLogo and vipLevel are fixed at 0 because received values for them are not taken over:
    // the first case sends 9 and 5 and still expects 0.
    const auto vo = [](json senderName, json content, int chatType) {
        return json{{"senderName", std::move(senderName)}, {"content", std::move(content)}, {"chatType", chatType},
                    {"teamLogo", 0}, {"vipLevel", 0}};
    };
    // chatType is converted to an int, not rejected: 2.9 gives 2 and -2.9 gives -2 (cut toward
    // zero), "7" gives 7, "seven" or a missing member gives 0, and 4294967297, which is 2^32 + 1,
    // wraps to 1. A number as senderName becomes its text, so 5 gives "5". A payload that is valid
    // JSON but no object, such as null or [1,2], gives no event.
    const ReceivedCase cases[] = {
        {R"(chat_event{|}{"chatType":3,"senderName":"Li","content":"hi","teamLogo":9,"vipLevel":5})", vo("Li", "hi", 3)},
        {R"(chat_event{|}{"chatType":2.9,"senderName":"Li","content":"hi"})", vo("Li", "hi", 2)},
        {R"(chat_event{|}{"chatType":-2.9})", vo(nullptr, nullptr, -2)},
        {R"(chat_event{|}{"senderName":"Li"})", vo("Li", nullptr, 0)},
        {R"(chat_event{|}{"chatType":"7","senderName":5,"content":null})", vo("5", nullptr, 7)},
        {R"(chat_event{|}{"chatType":"seven"})", vo(nullptr, nullptr, 0)},
        {R"(chat_event{|}{"chatType":4294967297})", vo(nullptr, nullptr, 1)},
        {R"(chat_event{|}{"content":"a"}{|}{"content":"b"})", vo(nullptr, "a", 0)},
        {R"(chat_event{|}{"content":"a{|}b"})", std::nullopt},  // cut at the second separator: no JSON
        {"chat_event", std::nullopt},
        {"chat_event{|}", std::nullopt},
        {"chat_event{|}not json", std::nullopt},
        {"chat_event{|}null", std::nullopt},
        {"chat_event{|}[1,2]", std::nullopt},
    };
    SDKExtension bridge(rt());
    std::vector<json> onContext;
    int onBridge = 0;
    native_.context()->addEventListener("chat_event", [&onContext](rt::events::Event& event) {
        const auto& ane = dynamic_cast<const ane::events::ANEEvent&>(event);
        EXPECT_FALSE(ane.bubbles());
        const auto chat = ane.data.objectAs<ChatVO>();
        // ASSERT leaves only this lambda, not the test; nothing is then recorded, and the size
        // check after delivery fails too.
        ASSERT_TRUE(chat);
        onContext.push_back(chat->toJson());
    });
    // Counts over all cases and is checked once at the end, so a single chat event on the bridge
    // fails the test.
    bridge.addEventListener("chat_event", [&onBridge](rt::events::Event&) { ++onBridge; });
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        onContext.clear();
        native_.post(c.message);
        deliver();
        if (!c.chat) {
            EXPECT_TRUE(onContext.empty());
            continue;
        }
        // Stops before onContext[0] is read from an empty list, and also catches one message
        // giving two events.
        ASSERT_EQ(onContext.size(), 1u);
        EXPECT_EQ(onContext[0], *c.chat);
    }
    EXPECT_EQ(onBridge, 0);
}

}  // namespace
