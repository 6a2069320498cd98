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
    // Under a key that is not secret, JSON has its secret members masked at any depth; keys,
    // shape and other values stay.
    {R"(pay_fail{|}{"receipt":"r-1","Sign":"x","sid":"q","session_id":null,"code":3})",
     R"(pay_fail{|}{"Sign":"***","code":3,"receipt":"***","session_id":null,"sid":"***"})"},
    {R"(on_get_file_path{|}{"path":"/a","list":[{"pushToken":{"t":1}}]})",
     R"(on_get_file_path{|}{"list":[{"pushToken":"***"}],"path":"/a"})"},
    // Under a key that carries secrets every text and number is masked, whatever its member name
    // or shape; only names, Booleans and nulls stay.
    {R"(login_success{|}{"userID":"u1","token":"t-1","ok":true,"n":null,"v":2})",
     R"(login_success{|}{"n":null,"ok":true,"token":"***","userID":"***","v":"***"})"},
    {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":7,"extraInfo":{"signedData":{"r":1},"signature":"g"}}]})",
     R"(kesh_base_sdk_pay_success{|}{"orderList":[{"extraInfo":{"signature":"***","signedData":"***"},"orderId":"***"}]})"},
    {R"(pay_success{|}["o-1",{"orderInfo":"o-2"}])", R"(pay_success{|}["***",{"orderInfo":"***"}])"},
    {R"(xkesh_base_x{|}{"a":"b"}pay_success)", "xkesh_base_x{|}***"},  // the handler reads it as a pay success
    // Free text of a key that carries secrets is masked whole, in every piece.
    {"kesh_base_get_push_token_success{|}tok-1", "kesh_base_get_push_token_success{|}***"},
    {"pay_success{|}receipt-bytes{|}more", "pay_success{|}***{|}***"},
    {"login_success{|}not json", "login_success{|}***"},
    {"kesh_base_sdk_login_fail{|}reason", "kesh_base_sdk_login_fail{|}***"},
    // JSON inside a text member is masked as JSON; a text member that names a secret is cut there.
    {R"(pay_fail{|}{"detail":"{\"b\":[1,{\"purchaseToken\":\"p\"}]}"})",
     R"(pay_fail{|}{"detail":"{\"b\":[1,{\"purchaseToken\":\"***\"}]}"})"},
    {R"(pay_fail{|}{"url":"https://h/?token=t&x=1","code":"c1"})", R"(pay_fail{|}{"code":"c1","url":"https://h/?token***"})"},
    // Text that is not JSON but names a secret is masked from that name on, to the end of the
    // message: the secret may run on past a separator.
    {R"(pay_fail{|}{"token":"S", })", R"(pay_fail{|}{"token***)"},
    {R"(pay_fail{|}{"token":"abc{|}S"}{|})", R"(pay_fail{|}{"token***{|}***{|})"},
    {R"(update_step_event{|}{"access_token":"S")", R"(update_step_event{|}{"access_token***)"},
    {"pay_fail{|}sid=4{|}x", "pay_fail{|}sid***{|}***"},
    // Short names count only as whole words; other text of keys that are not secret stays.
    {"pay_fail{|}e1 inside design{|}x", "pay_fail{|}e1 inside design{|}x"},
    {"update_step_event{|}50", "update_step_event{|}50"},
    {R"(update_step_event{|}"quoted")", R"(update_step_event{|}"quoted")"},
    {"pay_success{|}", "pay_success{|}"},
    {"logout", "logout"},
    {"", ""},
    // Without a separator the whole text is the key: its name stays and what follows is masked
    // as a payload of that name.
    {R"(login_success {"token":"abcdefghij"})", R"(login_success {"token":"***"})"},
    {R"(kesh_base_sdk_login_success{"sdkChannelName":"GOOGLE","token":"t"})",
     R"(kesh_base_sdk_login_success{"sdkChannelName":"***","token":"***"})"},
    {R"({"token":"abcdefghij","userID":"u"})", R"({"token":"***","userID":"u"})"},
    {R"(login_success {"token":"abcdefghij")", "login_success ***"},
    {"kesh_base_get_push_token_success tok-1", "kesh_base_get_push_token_success ***"},
    {"pay_fail token=9{|}x", "pay_fail token***{|}***"},
    {R"(chat {"content":"hi"})", R"(chat {"content":"hi"})"},
};

TEST(SecretMaskTest, MasksSecretValuesAndKeepsTheShape) {
    for (const auto& c : kMaskCases) {
        SCOPED_TRACE(c.message);
        EXPECT_EQ(SecretMask::message(c.message), c.traced);
    }
}

TEST(SecretMaskTest, KeyAndValueAreMaskedAsInTheWholeMessage) {
    EXPECT_EQ(SecretMask::key(R"(kesh_base_x [{"token":"t"}])"), R"(kesh_base_x [{"token":"***"}])");
    EXPECT_EQ(SecretMask::value("kesh_base_sdk_pay_fail", R"({"code":"c","signature":"g"})"),
              R"({"code":"c","signature":"***"})");
    // A secret named in the key runs on into the value.
    EXPECT_EQ(SecretMask::key("kesh_base_x sid=1"), "kesh_base_x sid***");
    EXPECT_EQ(SecretMask::value("kesh_base_x sid=1", "rest"), "***");
}

std::string nested(std::size_t levels, const std::string& inner) {
    return std::string(levels - 1, '[') + "{" + inner + "}" + std::string(levels - 1, ']');
}

TEST(SecretMaskTest, WalksThirtyTwoLevelsAndMasksDeeperTextWhole) {
    const std::string inner = R"("code":"c","token":"t")";
    EXPECT_EQ(SecretMask::message("pay_fail{|}" + nested(32, inner)),
              "pay_fail{|}" + nested(32, R"("code":"c","token":"***")"));
    EXPECT_EQ(SecretMask::message("pay_fail{|}" + nested(33, inner)), "pay_fail{|}***");
    // Not JSON, or JSON inside a text member: the levels count all the same.
    EXPECT_EQ(SecretMask::message("pay_fail{|}x" + std::string(33, '[')), "pay_fail{|}***");
    // What it held may run on past a separator.
    EXPECT_EQ(SecretMask::message("pay_fail{|}" + std::string(33, '[') + R"("token":"a{|}S"{|}e1)"),
              "pay_fail{|}***{|}***{|}***");
    const std::string member = R"({"detail":")" + std::string(31, '[') + std::string(31, ']') + R"("})";
    EXPECT_EQ(SecretMask::message("pay_fail{|}" + member), "pay_fail{|}" + member);
    const std::string deeper = R"({"detail":")" + std::string(32, '[') + std::string(32, ']') + R"("})";
    EXPECT_EQ(SecretMask::message("pay_fail{|}" + deeper), R"(pay_fail{|}{"detail":"***"})");
}

TEST(SecretMaskTest, ANumberOutOfRangeIsNoJsonAndIsMaskedByTheTextRules) {
    EXPECT_EQ(SecretMask::message(R"(pay_fail{|}{"token":"S","n":1e999})"), R"(pay_fail{|}{"token***)");
    EXPECT_EQ(SecretMask::message(R"(login_success{|}{"n":1e999})"), "login_success{|}***");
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
