#include "ane/sdk/SecretMask.h"

#include "ane/events/ANEEvent.h"
#include "support/ane/BridgeFixture.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using ane::sdk::SecretMask;

struct MaskCase {
    const char* message;
    const char* traced;
};

const MaskCase kMaskCases[] = {
    // Secret members of JSON payloads, at any depth; keys, shape and other values stay.
    {R"(login_success{|}{"userID":"u1","token":"t-1"})",
     R"(login_success{|}{"token":"***","userID":"u1"})"},
    {R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"FACEBOOK","access_token":"a-1","sessionID":"s-1"})",
     R"(kesh_base_sdk_login_success{|}{"access_token":"***","sdkChannelName":"FACEBOOK","sessionID":"***"})"},
    {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":7,"extraInfo":{"signedData":{"r":1},"signature":"g"}}]})",
     R"(kesh_base_sdk_pay_success{|}{"orderList":[{"extraInfo":{"signature":"***","signedData":"***"},"orderId":7}]})"},
    {R"(pay_success{|}{"receipt":"r-1","Sign":"x","sid":"q","session_id":null})",
     R"(pay_success{|}{"Sign":"***","receipt":"***","session_id":null,"sid":"***"})"},
    // Free-text payloads of secret-bearing keys are masked whole, in every piece.
    {"kesh_base_get_push_token_success{|}tok-1", "kesh_base_get_push_token_success{|}***"},
    {"pay_success{|}receipt-bytes{|}more", "pay_success{|}***{|}***"},
    {"login_success{|}not json", "login_success{|}***"},
    // Everything else is traced as it came.
    {"update_step_event{|}50", "update_step_event{|}50"},
    {"pay_fail{|}e1", "pay_fail{|}e1"},
    {R"(on_get_file_path{|}{"path":"/a"})", R"(on_get_file_path{|}{"path":"/a"})"},
    {"pay_success{|}", "pay_success{|}"},
    {"logout", "logout"},
    // Without a separator the whole text is the key: JSON in it is masked all the same.
    {R"(login_success {"token":"abcdefghij"})", R"(login_success {"token":"***"})"},
    {R"({"token":"abcdefghij","userID":"u"})", R"({"token":"***","userID":"u"})"},
    {R"(login_success {"token":"abcdefghij")", "login_success ***"},
    {R"(chat {"content":"hi"})", R"(chat {"content":"hi"})"},
    {"", ""},
};

TEST(SecretMaskTest, MasksSecretValuesAndKeepsTheShape) {
    for (const auto& c : kMaskCases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(SecretMask::message(c.message), c.traced);
    }
}

TEST(SecretMaskTest, JsonTooDeepToWalkIsMaskedWhole) {
    const std::string deep = std::string(40, '[') + R"({"token":"t"})" + std::string(40, ']');
    EXPECT_EQ(SecretMask::value("x", deep).find("\"t\""), std::string::npos);
}

class SecretTraceTest : public testing_support::BridgeFixture {};

TEST_F(SecretTraceTest, ALoginTokenReachesTheGameButNoTraceLine) {
    ane::sdk::SDKExtension bridge(rt());
    std::vector<std::string> received;
    bridge.addEventListener("login_success", [&received](rt::events::Event& event) {
        received.push_back(dynamic_cast<ane::events::ANEEvent&>(event).data.value.at("token"));
    });
    native_.post(R"(login_success{|}{"userID":"u1","token":"SECRET-TOKEN-1"})");
    native_.post(R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"GOOGLE","token":"SECRET-TOKEN-2"})");
    native_.post("kesh_base_get_push_token_success{|}SECRET-TOKEN-3");
    deliver();
    EXPECT_EQ(received, (std::vector<std::string>{"SECRET-TOKEN-1", "SECRET-TOKEN-2"}));
    ASSERT_FALSE(traceLines().empty());
    for (const auto& line : traceLines()) EXPECT_EQ(line.find("SECRET"), std::string::npos) << line;
}

}  // namespace
