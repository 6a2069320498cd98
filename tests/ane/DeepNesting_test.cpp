/*
 * Sends payloads nested around and far beyond the runtime's JSON depth bound through the status
 * command and the event tap. Payloads the layer must parse are refused past the bound, texts meant
 * for the game pass unchanged, and the trace stays short in both cases. The message texts come
 * from arrays(), while deepValue() builds the same nesting as a JSON value for the tests that skip
 * parsing.
 */
#include "ane/events/ANEEvent.h"
#include "rt/json/BoundedJson.h"
#include "sim/BridgeEventTap.h"
#include "support/ane/BridgeFixture.h"
#include "support/ane/StatusCommandRun.h"

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include <memory>
#include <string>
#include <vector>

namespace {

using ane::events::ANEEvent;
using nlohmann::json;

// arrays(3) is "[[[]]]": the innermost array is empty and counts as a level.
std::string arrays(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

// Built in place: copying or comparing a value this deep would recurse as far.
json deepValue(std::size_t levels) {
    // The root is already the first level, so the loop adds levels - 1 more; 0 and 1 both give a
    // single empty array. Each array gets just one child, so its storage does not move again after
    // `at` points into it.
    json root = json::array();
    json* at = &root;
    for (std::size_t i = 1; i < levels; ++i) {
        at->push_back(json::array());
        at = &at->back();
    }
    return root;
}

constexpr std::size_t kDeep = 60000;

struct DeepCase {
    const char* name;
    std::string message;
    std::string printed;  // what touchline status prints: the events the game hears
};

// The runtime's bound decides what the layer reads as JSON; deeper payloads are refused like
// text that is no JSON, and a payload the game gets as text reaches it unchanged.
std::vector<DeepCase> deepCases() {
    // An enclosing object counts as a level: {"n":...} around arrays(limit - 1) is exactly limit
    // deep and is read, around arrays(limit) it is one too deep. The plain login_success payload
    // has no such object, so there arrays(limit) is the last one accepted. The object the tap
    // prints around the data is not counted.
    const std::size_t limit = rt::json::kMaxDepth;
    const std::string deep = arrays(kDeep);
    return {
        {"SignedDataTooDeepGivesNoPurchase",
         R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":1,"extraInfo":{"signedData":)" + deep + "}}]}", ""},
        {"AnOrderTooDeepGivesNoPurchase",
         R"(kesh_base_sdk_pay_success{|}{"orderList":[{"orderId":1,"extraInfo":{"x":)" + deep + "}}]}", ""},
        {"ABaseLogInTooDeepGivesNoLogIn",
         R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"QQ","n":)" + deep + "}", ""},
        {"ABaseLogInAtTheLimitIsRead",
         R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"QQ","n":)" + arrays(limit - 1) + "}",
         R"({"type":"login_success","data":{"n":)" + arrays(limit - 1) + R"(,"sdkChannelName":"QQ","sessionID":null}})" "\n"},
        {"ABaseLogInOneLevelDeeperIsRefused",
         R"(kesh_base_sdk_login_success{|}{"sdkChannelName":"QQ","n":)" + arrays(limit) + "}", ""},
        {"ALogInAtTheLimitIsRead", "login_success{|}" + arrays(limit),
         R"({"type":"login_success","data":)" + arrays(limit) + "}\n"},
        {"ALogInOneLevelDeeperIsRefused", "login_success{|}" + arrays(limit + 1), ""},
        {"ALogInTooDeepIsRefused", "login_success{|}" + deep, ""},
        {"AChatTooDeepGivesNoChatEvent", R"(chat_event{|}{"content":)" + deep + "}", ""},
        {"APaymentTextReachesTheGameAsItCame", "pay_success{|}" + deep,
         R"({"type":"pay_success","data":")" + deep + "\"}\n"},
        {"WebDataReachesTheGameAsItCame", "on_base_call_back_new_web_send_data{|}" + deep,
         R"({"type":"on_web_send_data","data":")" + deep + "\"}\n"},
    };
}

class DeepNestingTest : public testing_support::BridgeFixture {};

TEST_F(DeepNestingTest, DeepPayloadsAreRefusedOrHandedOnAndTheTraceStaysShort) {
    for (const auto& c : deepCases()) {
        SCOPED_TRACE(c.name);
        const auto run = testing_support::runStatusCommand(c.message);
        ASSERT_EQ(run.exitCode, 0);
        // A plain == keeps a failure from printing well over 100,000 brackets; the first 200
        // characters are enough to tell the cases apart.
        EXPECT_TRUE(run.out == c.printed) << run.out.substr(0, 200);
        const auto lines = run.traceLines();
        // Makes sure the length check below has lines to look at.
        EXPECT_GE(lines.size(), 2u);
        for (const auto& line : lines) EXPECT_LT(line.size(), 120u) << line;
    }
}

TEST_F(DeepNestingTest, TheTraceOfAPurchaseTooDeepIsItsKeyAndMasks) {
    // Uses the first entry of deepCases(), so that entry has to stay the signed purchase. A value
    // too deep to parse cannot be masked member by member and is replaced by *** as a whole.
    EXPECT_EQ(testing_support::runStatusCommand(deepCases().front().message).err,
              "收到底层消息:kesh_base_sdk_pay_success{|}***\n进入到底层base分发处理\n"
              "收到事件KEY：kesh_base_sdk_pay_success\n收到事件VALUE:***\n");
}

// A typed object whose JSON is as deep as a test wants.
class DeepObject : public ANEEvent::DataObject {
public:
    explicit DeepObject(std::size_t levels) : levels_(levels) {}
    // Built on request, so the tap meets the depth only once it asks the object for its JSON.
    json toJson() const override { return deepValue(levels_); }

private:
    std::size_t levels_;
};

TEST(BridgeEventTapTest, WritesDataUpToTheBoundAndSaysSoBeyondIt) {
    // The end of the line shared by the refused cases: the event is still written with its type,
    // with null as data and the reason beside it.
    const std::string refused = R"(,"data":null,"error":"data nested deeper than 64 levels"})";
    EXPECT_EQ(host::sim::BridgeEventTap::line(ANEEvent("x", ANEEvent::Data::parsed(deepValue(rt::json::kMaxDepth)))),
              R"({"type":"x","data":)" + arrays(rt::json::kMaxDepth) + "}");
    EXPECT_EQ(host::sim::BridgeEventTap::line(ANEEvent("x", ANEEvent::Data::parsed(deepValue(rt::json::kMaxDepth + 1)))),
              R"({"type":"x")" + refused);
    EXPECT_EQ(host::sim::BridgeEventTap::line(ANEEvent("x", ANEEvent::Data::parsed(deepValue(kDeep)))),
              R"({"type":"x")" + refused);
    // The bound holds for typed objects as well, not just for data that was parsed.
    EXPECT_EQ(host::sim::BridgeEventTap::line(ANEEvent("x", ANEEvent::Data::of(std::make_shared<DeepObject>(kDeep)))),
              R"({"type":"x")" + refused);
}

}  // namespace
