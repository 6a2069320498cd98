#include "support/ane/BridgeFixture.h"
#include "support/ane/StatusCommandRun.h"

#include <gtest/gtest.h>

#include <string>

namespace {

// Every secret below holds "LEAK" and nothing else in the messages does, so no trace line may.
constexpr std::string_view kSecret = "LEAK";

struct SecretCase {
    const char* message;
    bool gameHearsIt;  // the event the game hears carries the secret unchanged
};

const SecretCase kSecretCases[] = {
    // A base message without a separator is all key: the key trace holds the payload.
    {R"(kesh_base_sdk_login_success{"sdkChannelName":"GOOGLE","token":"LEAK-TOKEN"})", false},
    {R"(kesh_base_sdk_pay_success{"orderList":[{"orderId":1,"extraInfo":{"signedData":"LEAK-D","signature":"LEAK-S"}}]})",
     false},
    {R"(kesh_base_get_push_token_success[{"token":"LEAK-PUSH"}])", true},
    {"kesh_base_get_push_token_success LEAK-PUSH", true},
    // JSON that does not parse, under keys that are not secret.
    {R"(pay_fail{|}{"token":"LEAK", })", true},
    {R"(update_step_event{|}{"access_token":"LEAK")", true},
    {R"(pay_fail{|}{"sessionID":"LEAK","x":"\ud800"})", true},
    {R"(pay_fail{|}{"token":"abc{|}LEAK"})", false},
    {R"(kesh_base_sdk_pay_fail{|}{"signature":"LEAK",})", true},
    {R"(pay_fail{|}{"token":"LEAK","n":1e999})", true},
    // Under keys that carry secrets, values whatever their member name or shape.
    {R"(pay_success{|}["LEAK"])", true},
    {R"(pay_success{|}{"orderInfo":"LEAK"})", true},
    {R"(login_success{|}{"uid":"LEAK","n":12})", true},
    {R"(login_success{|}{"uid":"LEAK","n":1e999})", false},
    // A purchase token inside a text member, on both pay-success roads and under another key.
    {R"(pay_success{|}{"originalJson":"{\"purchaseToken\":\"LEAK\"}"})", true},
    {R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":1,"extraInfo":{"originalJson":"{\"purchaseToken\":\"LEAK\"}"}}]})",
     true},
    {R"(pay_fail{|}{"detail":"{\"purchaseToken\":\"LEAK\"}"})", true},
    {R"(pay_fail{|}{"url":"https://h/?token=LEAK"})", true},
};

class SecretTracesTest : public testing_support::BridgeFixture {};

TEST_F(SecretTracesTest, NoTraceLineOfTheStatusCommandShowsASecret) {
    for (const auto& c : kSecretCases) {
        SCOPED_TRACE(c.message);
        const auto run = testing_support::runStatusCommand(c.message);
        ASSERT_EQ(run.exitCode, 0);
        const auto lines = run.traceLines();
        ASSERT_GE(lines.size(), 2u);
        for (const auto& line : lines) EXPECT_EQ(line.find(kSecret), std::string::npos) << line;
        EXPECT_EQ(run.out.find(kSecret) != std::string::npos, c.gameHearsIt) << run.out;
    }
}

}  // namespace
