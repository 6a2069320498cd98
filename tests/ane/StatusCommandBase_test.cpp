#include "support/ane/BridgeFixture.h"
#include "support/ane/StatusCommandRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct CommandCase {
    const char* text;
    const char* printed;
};

// Base messages and received chats print what the game hears, on the bridge or the context.
const CommandCase kCommandCases[] = {
    {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"GOOGLE","token":"t1"})",
     R"({"type":"login_success","data":{"sdkChannelName":"GOOGLE","sessionID":"t1","token":"t1","userID":"GoogleUser"}})" "\n"},
    {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":123}]})", R"({"type":"pay_success","data":"123"})" "\n"},
    {"kesh_base_reward_video_event{|}v", R"({"type":"kesh_base_reward_video_event","data":null})" "\n"},
    {"on_base_call_back_x", R"({"type":"on_base_call_back_x","data":null})" "\n"},
    {"kesh_base_sdk_pay_success{|}", ""},
    {R"(chat_event{|}{"chatType":2.9,"senderName":"Li","content":"hi"})",
     R"({"type":"chat_event","data":{"chatType":2,"content":"hi","senderName":"Li","teamLogo":0,"vipLevel":0}})" "\n"},
    {"chat_event{|}not json", ""},
};

class StatusCommandBaseTest : public testing_support::BridgeFixture {};

TEST_F(StatusCommandBaseTest, PrintsTheEventsOfBaseMessagesAndReceivedChats) {
    for (const auto& c : kCommandCases) {
        SCOPED_TRACE(c.text);
        const auto run = testing_support::runStatusCommand(c.text);
        EXPECT_EQ(run.exitCode, 0);
        EXPECT_EQ(run.out, c.printed);
    }
}

TEST_F(StatusCommandBaseTest, TheBaseTraceShowsTheKeyAndTheMaskedValue) {
    EXPECT_EQ(testing_support::runStatusCommand("kesh_base_get_push_token_success{|}tok-1").err,
              "收到底层消息:kesh_base_get_push_token_success{|}***\n进入到底层base分发处理\n"
              "收到事件KEY：kesh_base_get_push_token_success\n收到事件VALUE:***\n");
}

}  // namespace
