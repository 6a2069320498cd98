/*
 * Feeds base messages, a key and an optional value parted by "{|}", to KeshBaseANEEvent and checks
 * the event, its data and the trace. Most tests call the translator directly through Recipient,
 * which supplies its own dispatcher and trace; the last one sends a signed purchase through a
 * whole bridge. The case table separates three outcomes: an event with data, an event without
 * data, and no event. Secrets must reach the game in the event but be masked in the trace.
 */
#include "ane/events/KeshBaseANEEvent.h"

#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "ane/sdk/StatusKeys.h"
#include "rt/events/EventDispatcher.h"
#include "rt/trace/Trace.h"
#include "support/ane/BridgeFixture.h"
#include "support/ane/EventRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <optional>
#include <set>
#include <string>
#include <vector>

namespace {

using ane::events::ANEEvent;
using ane::events::KeshBaseANEEvent;
using nlohmann::json;

// Stands for an event without data; a message that gives no event is marked by an empty type
// instead.
const json none = nullptr;

// Hears every type a base message could give: the bridge's fixed types, the base keys and the
// raw types the cases expect.
class Recipient {
public:
    // Listeners are added per type, so a type missing from this set would go unheard. That is why
    // all types expected by the cases must be known before the recipient is made.
    explicit Recipient(const std::set<std::string>& rawTypes) {
        std::set<std::string> types(rawTypes);
        for (const auto& key : ane::sdk::kStatusKeys) types.emplace(key.type);
        types.emplace(ANEEvent::VERSION_INFO);
        types.emplace(ANEEvent::ON_WEB_SEND_DATA);
        recorder.listen(dispatcher, types);
    }
    // Clears events and trace first, so both describe only this message and one recipient can
    // serve many cases. The events are returned as a copy, which the next call cannot clear.
    std::vector<testing_support::SeenEvent> translate(const std::string& message) {
        recorder.seen.clear();
        trace.clear();
        KeshBaseANEEvent::hanlderMessage(message, dispatcher, trace);
        return recorder.seen;
    }

    rt::events::EventDispatcher dispatcher;
    rt::trace::Trace trace;
    testing_support::EventRecorder recorder;
};

struct BaseCase {
    std::string message;
    std::optional<std::string> type;  // none: nothing dispatched
    // For pay_success this is one of three shapes. An order without extraInfo gives its id as
    // text, 123 becoming "123", or null when it has none. With extraInfo but no signedData inside,
    // the order itself is the data. With signedData, it is one text of signedData as JSON,
    // signature and order id: {"a":1}{||}g{||}7, where a missing part reads null and a text as
    // signedData keeps its quotes. Only the first order of the list is used.
    json data;
};

// Each entry serves as the key sent and as the event type expected, since these keys are not
// translated.
const char* const kPassedThrough[] = {
    "kesh_base_init_sdk_success",       "kesh_base_init_sdk_fail",          "kesh_base_sdk_init_pay_success",
    "kesh_base_sdk_init_pay_fail",      "kesh_base_sdk_exit_success",       "kesh_base_get_push_token_success",
    "kesh_base_copy_file_2_path_state", "kesh_base_sdk_app_not_installed",  "kesh_base_call_im_sdk_event",
    "kesh_base_reward_video_event",     "kesh_base_display_size_changed",   "kesh_base_call_module_callback",
    "kesh_base_get_media_files_success", "kesh_base_get_media_files_fail",  "kesh_base_music_player_state",
    "kesh_base_sdk_gyroscope_change",
    // Base keys outside the table, of both families.
    "kesh_base_unknown", "kesh_base", "on_base_call_back", "on_base_call_back_x"};

// The pass-through keys are tried twice, alone and with a value, and expect null data both times;
// the keys with a translation of their own follow in `fixed`.
std::vector<BaseCase> baseCases() {
    std::vector<BaseCase> cases;
    // Passed through: the key is the type, the value is dropped.
    for (const char* key : kPassedThrough) {
        cases.push_back({key, key, none});
        cases.push_back({std::string(key) + "{|}v1", key, none});
    }
    // In the log-in rows a channel containing FACEBOOK replaces userID "u" by "FacebookUser" and
    // takes sessionID from access_token, "a1". GOOGLE gives "GoogleUser" and takes it from token,
    // so 42 becomes "42". GOOGLE_FACEBOOK follows the first rule. The match is case-sensitive:
    // "facebook" and "QQ" keep their userID but get a null sessionID, even where the message
    // brought "s". Other members go through unchanged, and a missing or null channel name gives no
    // event.
    const std::vector<BaseCase> fixed = {
        // Keys with a fixed translation and no data, with or without a value.
        {"kesh_base_sdk_login_fail{|}e1", "login_fail", none},
        {"kesh_base_sdk_logout_success", "logout", none},
        {"kesh_base_sdk_share_success{|}s", "share_success", none},
        {"kesh_base_sdk_share_fail{|}s", "share_cancel", none},
        // The key is tested by containing, the value never.
        {"kesh_base_sdk_logout_success_v2", "logout", none},
        {"on_base_call_back_x{|}kesh_base_sdk_logout_success", "on_base_call_back_x", none},
        {"on_base_call_back_x{|}init_complete", "on_base_call_back_x", none},

        // Log-in: the channel decides userID and where sessionID comes from; FACEBOOK wins.
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"FACEBOOK","access_token":"a1","token":"t1","userID":"u","n":[1]})",
         "login_success",
         {{"sdkChannelName", "FACEBOOK"}, {"access_token", "a1"}, {"token", "t1"}, {"userID", "FacebookUser"},
          {"sessionID", "a1"}, {"n", {1}}}},
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"IOS_FACEBOOK_2","access_token":"a1"})", "login_success",
         {{"sdkChannelName", "IOS_FACEBOOK_2"}, {"access_token", "a1"}, {"userID", "FacebookUser"}, {"sessionID", "a1"}}},
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"GOOGLE","access_token":"a1","token":"t1"})", "login_success",
         {{"sdkChannelName", "GOOGLE"}, {"access_token", "a1"}, {"token", "t1"}, {"userID", "GoogleUser"}, {"sessionID", "t1"}}},
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"GOOGLE_FACEBOOK","access_token":"a1","token":"t1"})",
         "login_success",
         {{"sdkChannelName", "GOOGLE_FACEBOOK"}, {"access_token", "a1"}, {"token", "t1"}, {"userID", "FacebookUser"},
          {"sessionID", "a1"}}},
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"QQ","userID":"u","sessionID":"s"})", "login_success",
         {{"sdkChannelName", "QQ"}, {"userID", "u"}, {"sessionID", nullptr}}},
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"facebook","userID":"u"})", "login_success",
         {{"sdkChannelName", "facebook"}, {"userID", "u"}, {"sessionID", nullptr}}},
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"FACEBOOK"})", "login_success",
         {{"sdkChannelName", "FACEBOOK"}, {"userID", "FacebookUser"}, {"sessionID", nullptr}}},
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"GOOGLE","token":42})", "login_success",
         {{"sdkChannelName", "GOOGLE"}, {"token", 42}, {"userID", "GoogleUser"}, {"sessionID", "42"}}},
        // Log-in that cannot be read: nothing.
        {"kesh_base_sdk_login_success", std::nullopt, none},
        {"kesh_base_sdk_login_success{|}", std::nullopt, none},
        {"kesh_base_sdk_login_success{|}{\"sdkChannelName\":", std::nullopt, none},
        {R"(kesh_base_sdk_login_success{|}{"userID":"u"})", std::nullopt, none},
        {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":null})", std::nullopt, none},
        {R"(kesh_base_sdk_login_success{|}["GOOGLE"])", std::nullopt, none},

        // Pay success: the order id, the order itself, or the signed purchase joined by "{||}".
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":123}]})", "pay_success", "123"},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":"o-1"},{"orderId":"o-2"}]})", "pay_success", "o-1"},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"price":6}]})", "pay_success", none},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":7,"extraInfo":{"signature":"g"}}]})", "pay_success",
         {{"orderId", 7}, {"extraInfo", {{"signature", "g"}}}}},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":7,"extraInfo":"x"}]})", "pay_success",
         {{"orderId", 7}, {"extraInfo", "x"}}},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":7,"extraInfo":{"signedData":{"a":1},"signature":"g"}}]})",
         "pay_success", R"({"a":1}{||}g{||}7)"},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":"o-1","extraInfo":{"signedData":"sd","signature":"g"}}]})",
         "pay_success", R"("sd"{||}g{||}o-1)"},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":7,"extraInfo":{"signedData":{"a":1}}}]})", "pay_success",
         R"({"a":1}{||}null{||}7)"},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"extraInfo":{"signedData":{"a":1},"signature":"g"}}]})",
         "pay_success", R"({"a":1}{||}g{||}null)"},
        // Pay success that cannot be read: nothing.
        {"kesh_base_sdk_pay_success", std::nullopt, none},
        {"kesh_base_sdk_pay_success{|}", std::nullopt, none},
        {"kesh_base_sdk_pay_success{|}order-1", std::nullopt, none},
        {R"(kesh_base_sdk_pay_success{|}{"orderId":1})", std::nullopt, none},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[]})", std::nullopt, none},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":{"orderId":1}})", std::nullopt, none},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[null]})", std::nullopt, none},
        {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":7,"extraInfo":null}]})", std::nullopt, none},

        // Pay failure and web data: a non-empty value as text, none otherwise.
        {"kesh_base_sdk_pay_fail", "pay_fail", none},
        {"kesh_base_sdk_pay_fail{|}", "pay_fail", none},
        {"kesh_base_sdk_pay_fail{|}e1", "pay_fail", "e1"},
        {"kesh_base_sdk_pay_fail{|}e1{|}e2", "pay_fail", "e1"},
        {"on_base_call_back_new_web_send_data{|}{\"a\":1}", "on_web_send_data", "{\"a\":1}"},
        {"on_base_call_back_new_web_send_data", "on_web_send_data", none},
    };
    cases.insert(cases.end(), fixed.begin(), fixed.end());
    return cases;
}

TEST(KeshBaseANEEventTest, EachBaseMessageGivesItsEventAndDataOrNothing) {
    const auto cases = baseCases();
    // Collected in a first pass because the recipient adds its listeners while it is constructed.
    std::set<std::string> rawTypes;
    for (const auto& c : cases)
        if (c.type) rawTypes.insert(*c.type);
    Recipient recipient(rawTypes);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.message);
        // An empty type demands that nothing was heard at all, not merely that the data was empty.
        testing_support::expectEventOrNone(recipient.translate(c.message), c.type, c.data);
    }
}

TEST(KeshBaseANEEventTest, TracesTheKeyAndTheMaskedValueAlsoWhenItStops) {
    // No raw types are needed: the keys with a fixed translation are listened to anyway.
    Recipient recipient({});
    recipient.translate(R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"GOOGLE","token":"t-secret"})");
    // The key line comes before the value line, and the value keeps its structure while sensitive
    // members turn into "***"; the channel name is among them.
    EXPECT_EQ(recipient.trace.lines(),
              (std::vector<std::string>{"收到事件KEY：kesh_base_sdk_login_success",
                                        R"(收到事件VALUE:{"sdkChannelName":"***","token":"***"})"}));
    // extraInfo is null, so translation stops without an event, yet both lines are written. The
    // members appear sorted by name, not in the order sent, because the masked value is written
    // out again from parsed JSON.
    recipient.translate(R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":7,"extraInfo":null,"signature":"g-1"}]})");
    EXPECT_TRUE(recipient.recorder.seen.empty());
    EXPECT_EQ(recipient.trace.lines(),
              (std::vector<std::string>{"收到事件KEY：kesh_base_sdk_pay_success",
                                        R"(收到事件VALUE:{"orderList":[{"extraInfo":null,"orderId":"***","signature":"***"}]})"}));
    // Masking goes by member name: "code" stays readable next to the masked signature. The same
    // rule covers values that are handed to the game as plain text.
    recipient.translate(R"(kesh_base_sdk_pay_fail{|}{"code":"c1","signature":"g-1"})");
    EXPECT_EQ(recipient.trace.lines(),
              (std::vector<std::string>{"收到事件KEY：kesh_base_sdk_pay_fail",
                                        R"(收到事件VALUE:{"code":"c1","signature":"***"})"}));
    // A message without a value still gets its second line, with nothing after the colon.
    recipient.translate("kesh_base_sdk_logout_success");
    EXPECT_EQ(recipient.trace.lines(),
              (std::vector<std::string>{"收到事件KEY：kesh_base_sdk_logout_success", "收到事件VALUE:"}));
    // Without a separator the key holds the payload: it is masked like one.
    recipient.translate(R"(kesh_base_get_push_token_success[{"token":"t-secret"}])");
    EXPECT_EQ(recipient.trace.lines(),
              (std::vector<std::string>{R"(收到事件KEY：kesh_base_get_push_token_success[{"token":"***"}])",
                                        "收到事件VALUE:"}));
}

TEST(KeshBaseANEEventTest, StartsWithOnlyAtTheVeryStart) {
    struct Case {
        const char* haystack;
        const char* needle;
        bool starts;
    };
    // Covers a needle equal to the haystack, one longer than it, one found later than the start,
    // and the empty needle, which matches even an empty haystack.
    const Case cases[] = {{"kesh_base_x", "kesh_base", true}, {"kesh_base", "kesh_base", true},
                          {"kesh_bas", "kesh_base", false}, {"xkesh_base", "kesh_base", false},
                          {"abc", "", true},                {"", "", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.haystack) + " / " + c.needle);
        EXPECT_EQ(KeshBaseANEEvent::startsWith(c.haystack, c.needle), c.starts);
    }
}

class BaseThroughBridgeTest : public testing_support::BridgeFixture {};

TEST_F(BaseThroughBridgeTest, ASignedPurchaseReachesTheGameWholeButNoTraceLineShowsItsSecrets) {
    ane::sdk::SDKExtension bridge(rt());
    std::vector<std::string> received;
    bridge.addEventListener("pay_success", [&received](rt::events::Event& event) {
        // The cast to a reference raises if the event is of another class, so a wrong event cannot
        // pass as an empty one.
        received.push_back(*dynamic_cast<ANEEvent&>(event).data.text());
    });
    native_.post(R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":"o-9","extraInfo":{"signedData":{"purchaseToken":"SECRET-P"},"signature":"SECRET-S"}}]})");
    deliver();
    // The joined text arrives unmasked, since masking applies to the trace alone: the game needs
    // the real signedData and signature.
    EXPECT_EQ(received, std::vector<std::string>{R"({"purchaseToken":"SECRET-P"}{||}SECRET-S{||}o-9)"});
    // Two lines from the bridge, for the message received and its hand-over to the base
    // translation, then the key and value lines. Stopping on another count also protects the index
    // below.
    ASSERT_EQ(traceLines().size(), 4u);
    EXPECT_EQ(traceLines()[1], "进入到底层base分发处理");
    // Both secrets begin with SECRET, so one search covers them, including the bridge's own line
    // about the raw message.
    for (const auto& line : traceLines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace
