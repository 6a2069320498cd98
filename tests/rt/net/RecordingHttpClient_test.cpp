/*
 * Checks the client that records requests in place of sending them. A test posts, answers a
 * request by its index with complete() or fail(), and runs the loop to have the outcome delivered.
 * The last test checks how a runtime hands out the client it was given.
 */
#include "support/net/RecordingHttpClient.h"

#include "support/RuntimeFixture.h"

#include <gtest/gtest.h>

#include <optional>
#include <stdexcept>

namespace {

using rt::net::HttpOutcome;
using rt::net::HttpRequest;

class RecordingHttpClientTest : public testing_support::RuntimeFixture {
protected:
    // The base fixture is built before this member, so its loop() can be used here.
    testing_support::RecordingHttpClient http_{loop()};
    std::vector<HttpOutcome> outcomes_;
    void send(std::string url) {
        http_.post(HttpRequest{std::move(url), {{"Accept", "a"}}, {1, 2}, std::chrono::milliseconds{10'000}},
                   [this](const HttpOutcome& outcome) { outcomes_.push_back(outcome); });
    }
};

TEST_F(RecordingHttpClientTest, KeepsRequestsAndDeliversEachAnswerAsALoopTask) {
    send("http://a/1");
    send("http://a/2");
    ASSERT_EQ(http_.count(), 2u);
    EXPECT_EQ(http_.request(0).url, "http://a/1");
    EXPECT_EQ(http_.last().body, (std::vector<std::uint8_t>{1, 2}));

    // Answered in reverse on purpose: outcomes arrive in the order of the answers, not of the
    // posts.
    http_.fail(1, "Connection failed: x");
    http_.complete(0, {9});
    EXPECT_TRUE(outcomes_.empty());
    loop().runDue();

    ASSERT_EQ(outcomes_.size(), 2u);
    EXPECT_EQ(outcomes_[0].errorText(), "Connection failed: x");
    EXPECT_EQ(outcomes_[1].reply(), (std::vector<std::uint8_t>{9}));
    EXPECT_EQ(http_.unanswered(), 0u);
}

TEST_F(RecordingHttpClientTest, RefusesASecondAnswerAndAnswersToNoRequest) {
    send("http://a/1");
    http_.complete(0, {});
    // The first answer counts from the call on, even before the loop has delivered it. Index 1
    // below was never posted.
    EXPECT_THROW(http_.fail(0, "late"), std::logic_error);
    EXPECT_THROW(http_.complete(1, {}), std::logic_error);
    loop().runDue();
    EXPECT_EQ(outcomes_.size(), 1u);
}

TEST_F(RecordingHttpClientTest, TheRuntimeHandsOutItsClientAndRaisesWithoutOne) {
    EXPECT_THROW(
        {
            try {
                // The inner catch checks the message, then rethrows so that EXPECT_THROW still
                // sees the type.
                rt().http();
            } catch (const std::logic_error& e) {
                EXPECT_STREQ(e.what(), "no HTTP client is set on this runtime");
                throw;
            }
        },
        std::logic_error);
    rt().setHttpClient(std::make_unique<testing_support::RecordingHttpClient>(loop()));
    rt().http().post(HttpRequest{"http://a/", {}, {}, std::chrono::milliseconds{1}}, [](const HttpOutcome&) {});
    EXPECT_EQ(dynamic_cast<testing_support::RecordingHttpClient&>(rt().http()).count(), 1u);
}

}  // namespace
