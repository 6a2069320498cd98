#include "cli/Commands.h"
#include "support/ane/BridgeFixture.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace {

struct CommandCase {
    const char* text;
    const char* printed;
};

const CommandCase kCommandCases[] = {
    {R"(login_success{|}{"userID":"u1","n":[1,2]})", R"({"type":"login_success","data":{"n":[1,2],"userID":"u1"}})" "\n"},
    {"pay_success{|}o1", R"({"type":"pay_success","data":"o1"})" "\n"},
    {"pay_success", R"({"type":"pay_success","data":null})" "\n"},
    {"pay_fail{|}logout", R"({"type":"logout","data":null})" "\n"},
    {"no_such_key{|}x", ""},
    {"login_success{|}not json", ""},
};

class StatusCommandTest : public testing_support::BridgeFixture {
protected:
    std::string run(const char* text) {
        std::ostringstream out, err;
        host::cli::Output output{out, err};
        EXPECT_EQ(host::cli::runStatus(text, output), 0);
        err_ = err.str();
        return out.str();
    }
    std::string err_;
};

TEST_F(StatusCommandTest, PrintsOneJsonLinePerEventTheGameWouldReceive) {
    for (const auto& c : kCommandCases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(run(c.text), c.printed);
    }
}

TEST_F(StatusCommandTest, WritesTheMaskedTraceToStandardError) {
    run(R"(login_success{|}{"token":"SECRET-1"})");
    EXPECT_EQ(err_, "收到底层消息:login_success{|}{\"token\":\"***\"}\n走原始逻辑处理分发处理\n");
}

TEST_F(StatusCommandTest, EachRunStartsFromAFreshBridge) {
    EXPECT_EQ(run("logout"), R"({"type":"logout","data":null})" "\n");
    EXPECT_EQ(run("logout"), R"({"type":"logout","data":null})" "\n");
}

}  // namespace
