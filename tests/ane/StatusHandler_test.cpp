#include "ane/events/ANEEvent.h"
#include "ane/sdk/SDKExtension.h"
#include "support/ane/BridgeFixture.h"
#include "support/ane/EventRecorder.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

namespace {

using ane::events::ANEEvent;
using nlohmann::json;

// Every event type the bridge may dispatch for a plain message, by its text.
const char* const kAllTypes[] = {
    "init_complete", "login_success", "login_fail", "usercenterclosed", "logout", "exit_game",
    "switch_account", "pay_success", "pay_cancel", "pay_deferred", "pay_fail", "pay_shop_init_success",
    "pay_shop_init_fail", "pay_asyn_sms_sent", "pay_request_submitted", "pay_return", "start_anti_addiction",
    "share_success", "device_sound_close", "device_sound_open", "share_cancel", "show_exit_window",
    "update_complete", "update_step_event", "get_deviceid_success", "chat_event", "on_get_facebook_data",
    "shot_screen", "ads_complete", "on_custom_video_finish", "on_get_product_info", "on_get_notice_popedom",
    "on_gyroscpe_change", "on_get_file_path", "on_web_opened", "on_web_closed", "version_info",
    "on_web_send_data"};

// A bridge that records what its status handler hands on instead of dispatching.
class ObservedBridge : public ane::sdk::SDKExtension {
public:
    using SDKExtension::SDKExtension;
    std::vector<std::string> baseMessages;
    std::vector<std::optional<std::string>> chatPayloads;

protected:
    void routeBaseMessage(const std::string& message) override { baseMessages.push_back(message); }
    void routeChatPayload(const std::optional<std::string>& payload) override { chatPayloads.push_back(payload); }
};

class StatusHandlerTest : public testing_support::BridgeFixture {
protected:
    StatusHandlerTest() { recorder_.listen(bridge_, kAllTypes); }
    std::vector<testing_support::SeenEvent> receive(const std::string& message) {
        recorder_.seen.clear();
        native_.post(message);
        deliver();
        return recorder_.seen;
    }

    ObservedBridge bridge_{rt()};
    testing_support::EventRecorder recorder_;
};

// type: the event dispatched on the bridge, or none for nothing; data: its data (null = none).
struct StatusCase {
    const char* message;
    std::optional<std::string> type;
    json data;
};

const json none = nullptr;

const StatusCase kStatusCases[] = {
    // The 36 keys alone and with a payload: "none" rows drop it, "payload" rows hand it on.
    {"init_complete",                  "init_complete",          none},
    {"init_complete{|}p1",             "init_complete",          none},
    {"login_fail",                     "login_fail",             none},
    {"login_fail{|}p1",                "login_fail",             none},
    {"usercenterclosed",               "usercenterclosed",       none},
    {"usercenterclosed{|}p1",          "usercenterclosed",       none},
    {"logout",                         "logout",                 none},
    {"logout{|}p1",                    "logout",                 none},
    {"exit_game",                      "exit_game",              none},
    {"exit_game{|}p1",                 "exit_game",              none},
    {"switch_account",                 "switch_account",         none},
    {"switch_account{|}p1",            "switch_account",         none},
    {"pay_success",                    "pay_success",            none},
    {"pay_success{|}p1",               "pay_success",            "p1"},
    {"pay_cancel",                     "pay_cancel",             none},
    {"pay_cancel{|}p1",                "pay_cancel",             "p1"},
    {"pay_deferred",                   "pay_deferred",           none},
    {"pay_deferred{|}p1",              "pay_deferred",           none},
    {"pay_fail",                       "pay_fail",               none},
    {"pay_fail{|}p1",                  "pay_fail",               "p1"},
    {"pay_shop_init_success",          "pay_shop_init_success",  none},
    {"pay_shop_init_success{|}p1",     "pay_shop_init_success",  none},
    {"pay_shop_init_fail",             "pay_shop_init_fail",     none},
    {"pay_shop_init_fail{|}p1",        "pay_shop_init_fail",     none},
    {"pay_asyn_sms_sent",              "pay_asyn_sms_sent",      none},
    {"pay_asyn_sms_sent{|}p1",         "pay_asyn_sms_sent",      "p1"},
    {"pay_request_submitted",          "pay_request_submitted",  none},
    {"pay_request_submitted{|}p1",     "pay_request_submitted",  "p1"},
    {"pay_return",                     "pay_return",             none},
    {"pay_return{|}p1",                "pay_return",             none},
    {"start_anti_addiction",           "start_anti_addiction",   none},
    {"start_anti_addiction{|}p1",      "start_anti_addiction",   "p1"},
    {"share_success",                  "share_success",          none},
    {"share_success{|}p1",             "share_success",          none},
    {"device_sound_close",             "device_sound_close",     none},
    {"device_sound_close{|}p1",        "device_sound_close",     none},
    {"device_sound_open",              "device_sound_open",      none},
    {"device_sound_open{|}p1",         "device_sound_open",      none},
    {"share_cancel",                   "share_cancel",           none},
    {"share_cancel{|}p1",              "share_cancel",           none},
    {"show_exit_window",               "show_exit_window",       none},
    {"show_exit_window{|}p1",          "show_exit_window",       none},
    {"update_complete",                "update_complete",        none},
    {"update_complete{|}p1",           "update_complete",        "p1"},
    {"update_step_event",              "update_step_event",      none},
    {"update_step_event{|}p1",         "update_step_event",      "p1"},
    {"get_deviceid_success",           "get_deviceid_success",   none},
    {"get_deviceid_success{|}p1",      "get_deviceid_success",   "p1"},
    {"on_get_facebook_data",           "on_get_facebook_data",   none},
    {"on_get_facebook_data{|}p1",      "on_get_facebook_data",   "p1"},
    {"shot_screen",                    "shot_screen",            none},
    {"shot_screen{|}p1",               "shot_screen",            none},
    {"ads_complete",                   "ads_complete",           none},
    {"ads_complete{|}p1",              "ads_complete",           none},
    {"on_custom_video_finish",         "on_custom_video_finish", none},
    {"on_custom_video_finish{|}p1",    "on_custom_video_finish", none},
    {"on_get_product_info",            "on_get_product_info",    none},
    {"on_get_product_info{|}p1",       "on_get_product_info",    none},
    {"on_get_notice_popedom",          "on_get_notice_popedom",  none},
    {"on_get_notice_popedom{|}p1",     "on_get_notice_popedom",  "p1"},
    {"on_gyroscpe_change",             "on_gyroscpe_change",     none},
    {"on_gyroscpe_change{|}p1",        "on_gyroscpe_change",     "p1"},
    {"on_get_file_path",               "on_get_file_path",       none},
    {"on_get_file_path{|}p1",          "on_get_file_path",       "p1"},
    {"on_web_opened",                  "on_web_opened",          none},
    {"on_web_opened{|}p1",             "on_web_opened",          none},
    {"on_web_closed",                  "on_web_closed",          none},
    {"on_web_closed{|}p1",             "on_web_closed",          none},
    // Log-in hands on its payload parsed, any JSON value; without one, or unparsable, nothing.
    {"login_success{|}{\"userID\":\"u1\"}", "login_success",     json{{"userID", "u1"}}},
    {"login_success{|}[1,2]",          "login_success",          json::array({1, 2})},
    {"login_success{|} 7 ",            "login_success",          7},
    {"login_success",                  std::nullopt,             none},
    {"login_success{|}",               std::nullopt,             none},
    {"login_success{|}{\"userID\":",   std::nullopt,             none},
    {"login_success{|}u1",             std::nullopt,             none},
    // Chat goes to the chat receiver, never to the bridge.
    {"chat_event",                     std::nullopt,             none},
    {"chat_event{|}{\"chatType\":1}",  std::nullopt,             none},
    // The separator rule: empty payload, payload cut at a second separator.
    {"pay_success{|}",                 "pay_success",            ""},
    {"pay_success{|}a{|}b",            "pay_success",            "a"},
    {"pay_success{|}{|}b",             "pay_success",            ""},
    {"pay_successpay_fail",            "pay_success",            none},
    // Keys match anywhere, in their fixed order: an earlier key inside the payload wins.
    {"pay_fail{|}logout",              "logout",                 none},
    {"xx_init_complete_yy",            "init_complete",          none},
    {"pay_fail{|}init_complete{|}e1",  "init_complete",          none},
    // "kesh_base" later than the first character is no base message.
    {"xkesh_base_sdk_pay_success{|}o1", "pay_success",           "o1"},
    // Types that no plain message dispatches, and texts holding no key.
    {"version_info",                   std::nullopt,             none},
    {"version_info{|}1.0",             std::nullopt,             none},
    {"on_web_send_data{|}d1",          std::nullopt,             none},
    {"",                               std::nullopt,             none},
    {"something_else{|}p1",            std::nullopt,             none},
};

TEST_F(StatusHandlerTest, EachPlainMessageGivesItsEventAndData) {
    for (const auto& c : kStatusCases) {
        SCOPED_TRACE(c.message);
        testing_support::expectEventOrNone(receive(c.message), c.type, c.data);
    }
}

TEST_F(StatusHandlerTest, PlainMessagesAreTracedThenTakeTheTableRoad) {
    receive("something_else{|}p1");
    EXPECT_EQ(traceLines(), (std::vector<std::string>{"收到底层消息:something_else{|}p1", "走原始逻辑处理分发处理"}));
    EXPECT_TRUE(bridge_.baseMessages.empty());
}

TEST_F(StatusHandlerTest, ChatPayloadsGoToTheChatReceiverAsTheyCame) {
    receive("chat_event{|}{\"chatType\":1}{|}rest");
    receive("chat_event");
    receive("chat_event{|}");
    EXPECT_EQ(bridge_.chatPayloads,
              (std::vector<std::optional<std::string>>{"{\"chatType\":1}", std::nullopt, ""}));
}

TEST_F(StatusHandlerTest, BaseMessagesGoWholeToTheBaseTranslatorAndNeverToTheTable) {
    const std::vector<std::string> base = {
        "kesh_base_sdk_pay_success{|}{\"orderList\":[]}", "kesh_base_sdk_logout_success", "on_base_call_back_x{|}init_complete",
        "kesh_base"};
    for (const auto& message : base) {
        SCOPED_TRACE(message);
        rt().trace().clear();
        EXPECT_TRUE(receive(message).empty());
        EXPECT_EQ(traceLines().at(1), "进入到底层base分发处理");
        EXPECT_EQ(std::count(traceLines().begin(), traceLines().end(), "走原始逻辑处理分发处理"), 0);
    }
    EXPECT_EQ(bridge_.baseMessages, base);
}

TEST_F(StatusHandlerTest, MessagesArriveInTheOrderPostedEachAsItsOwnTask) {
    native_.post("pay_success{|}o1");
    native_.post("logout");
    native_.post("pay_fail{|}e1");
    deliver();
    ASSERT_EQ(recorder_.seen.size(), 3u);
    EXPECT_EQ(recorder_.seen[0].type, "pay_success");
    EXPECT_EQ(recorder_.seen[1].type, "logout");
    EXPECT_EQ(recorder_.seen[2].data, "e1");
}

TEST_F(StatusHandlerTest, AFailingListenerEndsOnlyItsOwnMessage) {
    bridge_.addEventListener("logout", [](rt::events::Event&) { throw std::runtime_error("listener broke"); });
    native_.post("logout");
    native_.post("pay_fail{|}e1");
    deliver();
    EXPECT_EQ(std::count(traceLines().begin(), traceLines().end(), "Uncaught error: listener broke"), 1);
    ASSERT_EQ(recorder_.seen.size(), 2u);
    EXPECT_EQ(recorder_.seen[1].type, "pay_fail");
}

}  // namespace
