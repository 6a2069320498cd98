#include "rt/net/CurlHttpClient.h"

#include "rt/Runtime.h"
#include "rt/errors/ArgumentError.h"
#include "rt/net/support/ClosedPort.h"
#include "rt/net/support/LoopbackServer.h"
#include "rt/net/support/RawHttpServer.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <chrono>
#include <memory>
#include <optional>
#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

using namespace std::chrono_literals;
using rt::net::HttpOutcome;
using rt::net::HttpRequest;
using ::testing::ElementsAre;
using ::testing::StartsWith;

// Each char is converted to an unsigned byte, so '\xff' becomes 0xff and text can be compared with
// the byte vectors of requests and replies.
std::vector<std::uint8_t> bytes(std::string_view text) { return {text.begin(), text.end()}; }

// GoogleTest appends this name to the test's own, so a case's name has to be unique in its table
// and made of letters, digits and underscores.
template <class Case>
std::string caseName(const ::testing::TestParamInfo<Case>& tested) {
    return tested.param.name;
}

// A steady-clock runtime whose loop drives a curl client, with a loopback server beside it.
class CurlHttpClientTest : public ::testing::Test {
protected:
    // The client is bound to the runtime's loop; member initialisers run before this body, so
    // runtime_ already exists here.
    CurlHttpClientTest() { runtime_->setHttpClient(std::make_unique<rt::net::CurlHttpClient>(runtime_->loop())); }

    rt::loop::Loop& loop() { return runtime_->loop(); }

    // Posts and returns the request's index; its outcome lands in outcomes_[index].
    std::size_t send(HttpRequest request) {
        // Both vectors get their slot before post(), so the handler finds its place whenever it
        // runs. It captures the index and not a reference to the slot, because a later send() may
        // reallocate the vectors.
        const std::size_t index = outcomes_.size();
        outcomes_.emplace_back();
        answers_.push_back(0);
        runtime_->http().post(std::move(request), [this, index](const HttpOutcome& outcome) {
            outcomes_[index] = outcome;
            // Counted apart from the outcome: a second delivery would overwrite the optional
            // without a trace, while here it shows as 2.
            ++answers_[index];
        });
        return index;
    }
    // Short form without headers; the 5 s idle time-out is long enough to play no part in tests
    // that don't set their own.
    std::size_t send(const std::string& url, std::string_view body = "", std::chrono::milliseconds idle = 5s) {
        return send(HttpRequest{url, {}, bytes(body), idle});
    }

    bool answered(std::size_t index) const { return outcomes_[index].has_value(); }
    // True when nothing has been posted, so call it after the sends.
    bool allAnswered() const {
        for (const auto& outcome : outcomes_) {
            if (!outcome) return false;
        }
        return true;
    }
    // Runs the loop until every request posted so far has its outcome.
    const HttpOutcome& outcome(std::size_t index) {
        // Stops as soon as this one index is answered; other requests may still be in flight then.
        // The reference returned points into outcomes_, so a further send() can leave it dangling.
        EXPECT_TRUE(loop().runUntil([&] { return answered(index); }, 10s)) << "request #" << index << " had no outcome";
        // EXPECT_TRUE lets the function go on, so the throw keeps an empty optional from being
        // dereferenced below.
        if (!answered(index)) throw std::runtime_error("no outcome");
        return *outcomes_[index];
    }

    // Members are destroyed in reverse order: the server stops and joins its thread while the
    // runtime and its client still exist.
    std::unique_ptr<rt::Runtime> runtime_ = rt::Runtime::steady();
    net_testing::LoopbackServer server_;
    std::vector<std::optional<HttpOutcome>> outcomes_;
    // Deliveries per request, under the same index as outcomes_.
    std::vector<int> answers_;
};

TEST_F(CurlHttpClientTest, SendsAPostWithItsHeadersInOrderAndItsBodyBytesUnchanged) {
    // The literal turns into a string that ends at its first zero byte, so this reply body holds
    // none; the request body below does.
    net_testing::RawHttpServer raw("HTTP/1.1 200 OK\r\nContent-Length: 3\r\nConnection: close\r\n\r\n\x01\x7f\x02");
    // A zero, 0xff and a CR LF pair: bytes that would be lost or changed if the body were handled
    // as text.
    const std::vector<std::uint8_t> body{0x08, 0x00, 0xff, 0x0d, 0x0a, 0x2a};
    const auto index = send(HttpRequest{raw.url("/serverC/gameServers"),
                                        {{"Content-Type", "application/x-protobuf"},
                                         {"Accept", "application/x-protobuf"},
                                         {"X-Trace", "7"}},
                                        body,
                                        10s});

    ASSERT_TRUE(outcome(index).completed()) << outcome(index).errorText();
    EXPECT_EQ(outcome(index).reply(), (std::vector<std::uint8_t>{0x01, 0x7f, 0x02}));

    // Complete by now, since the raw server stores the request before it sends the reply that the
    // outcome came from.
    const std::string seen = raw.received();
    const auto headEnd = seen.find("\r\n\r\n");
    ASSERT_NE(headEnd, std::string::npos) << seen;
    // The cut leaves out the last header's line end. getline removes only the '\n', so the request
    // line keeps its '\r' and the last header has none, which is why the loop below tests for it.
    std::istringstream head(seen.substr(0, headEnd));
    std::string requestLine;
    std::getline(head, requestLine);
    EXPECT_EQ(requestLine, "POST /serverC/gameServers HTTP/1.1\r");
    // Curl adds Host and Content-Length of its own; the ones we set come in our order, and
    // curl's default Accept and Content-Type are not sent beside them.
    std::vector<std::string> ours;
    for (std::string line; std::getline(head, line);) {
        if (line.ends_with('\r')) line.pop_back();
        if (line.starts_with("Content-Type:") || line.starts_with("Accept:") || line.starts_with("X-Trace:")) {
            ours.push_back(line);
        }
    }
    EXPECT_THAT(ours, ElementsAre("Content-Type: application/x-protobuf", "Accept: application/x-protobuf", "X-Trace: 7"));
    // The 4 skips the blank line's "\r\n\r\n"; all that follows must be the body and nothing more.
    EXPECT_EQ(bytes(seen.substr(headEnd + 4)), body);
}

// errorText is empty exactly for the cases that complete.
struct ReplyCase {
    const char* name;
    int status;
    std::string body;
    bool completes;
    const char* errorText;
};

// The explicit length 3 in the first case keeps the bytes from the zero on, which a plain literal
// would drop. 299 is the upper edge of the range that completes.
const ReplyCase kReplyCases[] = {
    {"OkWithBinaryBody",   200, std::string("\x0a\x00\xff", 3), true,  ""},
    {"OkWithEmptyBody",    200, "",                             true,  ""},
    {"NoContent",          204, "",                             true,  ""},
    {"LastSuccessStatus",  299, "z",                            true,  ""},
    {"RedirectNotFollowed", 302, "moved",                       false, "HTTP status 302"},
    {"NotFound",           404, "none",                         false, "HTTP status 404"},
    {"ServerError",        500, "oops",                         false, "HTTP status 500"},
};

class ReplyStatusTest : public CurlHttpClientTest, public ::testing::WithParamInterface<ReplyCase> {};

TEST_P(ReplyStatusTest, OnlyStatuses200To299CompleteWithTheReplyBytes) {
    const ReplyCase& c = GetParam();
    server_.routes().Post("/reply", [&c](const httplib::Request&, httplib::Response& res) {
        res.status = c.status;
        // No route exists for /elsewhere, so a client that followed the redirect would report 404
        // and not 302.
        if (c.status == 302) res.set_header("Location", "/elsewhere");
        // A 204 reply has no body by the rules of HTTP, so none is set.
        if (c.status != 204) res.set_content(c.body, "application/x-protobuf");
    });
    server_.start();

    const HttpOutcome& got = outcome(send(server_.url("/reply"), "ask"));
    EXPECT_EQ(got.completed(), c.completes);
    EXPECT_EQ(got.errorText(), c.errorText);
    // A failed status leaves the reply empty even though the server sent a body, such as "none"
    // with the 404.
    EXPECT_EQ(got.reply(), c.completes ? bytes(c.body) : std::vector<std::uint8_t>{});
}

INSTANTIATE_TEST_SUITE_P(Statuses, ReplyStatusTest, ::testing::ValuesIn(kReplyCases), caseName<ReplyCase>);

TEST_F(CurlHttpClientTest, ARefusedConnectionIsAConnectFailure) {
    // Nothing listens on the port, so the system refuses the connection at once and the idle
    // time-out is not reached.
    const HttpOutcome& got = outcome(send("http://127.0.0.1:" + std::to_string(net_testing::closedPort()) + "/x"));
    EXPECT_FALSE(got.completed());
    EXPECT_THAT(got.errorText(), StartsWith("Connection failed: "));
}

TEST_F(CurlHttpClientTest, AReplyCutShortIsATransferFailureNotACompletion) {
    server_.routes().Post("/cut", [](const httplib::Request&, httplib::Response& res) {
        // Declares 10 bytes and writes 4. The next call comes with offset 4 and returns false,
        // which closes the connection with 10 - 4 = 6 bytes owed.
        res.set_content_provider(10, "application/x-protobuf", [](std::size_t offset, std::size_t, httplib::DataSink& sink) {
            if (offset > 0) return false;  // drops the connection 6 bytes short
            sink.write("abcd", 4);
            return true;
        });
    });
    server_.start();

    const HttpOutcome& got = outcome(send(server_.url("/cut")));
    EXPECT_FALSE(got.completed());
    EXPECT_THAT(got.errorText(), StartsWith("Transfer failed: "));
    // The 4 bytes that did arrive are not handed out as a reply.
    EXPECT_TRUE(got.reply().empty());
}

TEST_F(CurlHttpClientTest, HttpsToAPlainServerIsATlsFailure) {
    server_.routes().Post("/plain", [](const httplib::Request&, httplib::Response& res) { res.set_content("x", "text/plain"); });
    server_.start();

    // Put together by hand because url() would give this server's own scheme, http.
    const HttpOutcome& got = outcome(send("https://127.0.0.1:" + std::to_string(server_.port()) + "/plain"));
    EXPECT_FALSE(got.completed());
    EXPECT_THAT(got.errorText(), StartsWith("TLS failure: "));
}

TEST_F(CurlHttpClientTest, AServerCertificateThatDoesNotVerifyIsATlsFailure) {
    // The paths start at the source tree, so the test doesn't depend on the working directory;
    // LoopbackServer throws if the pair can't be loaded.
    const std::string fixtures = std::string(TOUCHLINE_SOURCE_DIR) + "/tests/rt/net/fixtures/";
    net_testing::LoopbackServer selfSigned(fixtures + "self-signed-cert.pem", fixtures + "self-signed-key.pem");
    // Stays false only if the client gives up before its request reaches the handler; the error
    // text alone would not show that.
    bool served = false;
    selfSigned.routes().Post("/x", [&served](const httplib::Request&, httplib::Response& res) {
        served = true;
        res.set_content("x", "text/plain");
    });
    selfSigned.start();

    const HttpOutcome& got = outcome(send(selfSigned.url("/x")));
    EXPECT_FALSE(got.completed());
    EXPECT_THAT(got.errorText(), StartsWith("TLS failure: "));
    EXPECT_FALSE(served);
}

struct StallCase {
    const char* name;
    const char* path;
};

// Routes for transfers that stall before the reply, stall within the body, or don't stall. /silent
// uses holdUntilReleased() so that tests can count arrivals with waiting(); no test here releases
// it, so its handlers return when the server is destroyed.
class StallTest : public CurlHttpClientTest, public ::testing::WithParamInterface<StallCase> {
protected:
    void SetUp() override {
        server_.routes().Post("/silent", [this](const httplib::Request&, httplib::Response& res) {
            server_.holdUntilReleased();
            res.set_content("late", "text/plain");
        });
        server_.routes().Post("/quick", [](const httplib::Request&, httplib::Response& res) {
            res.set_content("done", "text/plain");
        });
        server_.routes().Post("/halfway", [this](const httplib::Request&, httplib::Response& res) {
            // Sends 2 of 8 declared bytes, then blocks at offset 2 until the server stops;
            // returning false then ends the handler without the remaining 6.
            res.set_content_provider(8, "application/x-protobuf", [this](std::size_t offset, std::size_t, httplib::DataSink& sink) {
                if (offset == 0) return sink.write("ab", 2);
                server_.holdUntilStopped();
                return false;
            });
        });
        server_.start();
    }
};

TEST_P(StallTest, NoDataForTheIdleTimeOutEndsTheTransfer) {
    // 200 ms is far below the 10 s that outcome() waits, so the client's own time-out has to end
    // the transfer.
    const HttpOutcome& got = outcome(send(server_.url(GetParam().path), "", 200ms));
    EXPECT_FALSE(got.completed());
    EXPECT_EQ(got.errorText(), "Idle time-out: no data for 200 ms");
}

INSTANTIATE_TEST_SUITE_P(Stalls, StallTest,
                         ::testing::Values(StallCase{"BeforeTheReplyStarts", "/silent"},
                                           StallCase{"InTheMiddleOfTheBody", "/halfway"}),
                         caseName<StallCase>);

TEST_F(StallTest, AStalledTransferHoldsBackNeitherOtherRequestsNorTimers) {
    bool timerRan = false;
    // Posted first, and with an idle time-out beyond the test's normal run, so the timer and the
    // quick request have to get past a transfer that is still open.
    const auto stalled = send(server_.url("/silent"), "", 10s);
    loop().setTimeout(20ms, [&] { timerRan = true; });
    const auto quick = send(server_.url("/quick"));

    EXPECT_EQ(outcome(quick).reply(), bytes("done"));
    EXPECT_TRUE(loop().runUntil([&] { return timerRan; }, 5s));
    EXPECT_FALSE(answered(stalled));
}

TEST_F(CurlHttpClientTest, HeaderBytesThatTrickleInKeepTheTransferAlive) {
    // Built without a reply, this server sends only what feed() gives it and keeps the connection
    // open between feeds.
    net_testing::RawHttpServer raw;
    const auto index = send(raw.url("/slow"), "", 400ms);
    const std::string head = "HTTP/1.1 200 OK\r\nContent-Length: 2\r\n\r\n";
    // A byte every 50 ms: the first header line takes 850 ms, twice the time-out.
    constexpr std::size_t kTrickled = 20;
    // Twenty bytes cover the 17 of the status line and 3 of the next header, about 1 s in all
    // against a time-out of 400 ms. No full header line has arrived for the first 17 steps, so
    // single bytes have to count as progress.
    for (std::size_t i = 0; i < kTrickled; ++i) {
        raw.feed(head.substr(i, 1));
        // A condition that is never true makes runUntil() run the loop for the whole span; other
        // tests use it the same way to let time pass.
        loop().runUntil([] { return false; }, 50ms);
        // The message is evaluated only when the assertion fails, and then the outcome exists, so
        // the dereference holds.
        ASSERT_FALSE(answered(index)) << "after byte " << i << ": " << outcomes_[index]->errorText();
    }
    raw.feed(head.substr(kTrickled) + "ok");

    ASSERT_TRUE(outcome(index).completed()) << outcome(index).errorText();
    EXPECT_EQ(outcome(index).reply(), bytes("ok"));
}

TEST_F(StallTest, AWaitOnTheSocketsThatFailsEndsEveryTransferInFlightOnce) {
    const auto first = send(server_.url("/silent"), "", 10s);
    const auto second = send(server_.url("/silent"), "", 10s);
    // Both handlers must have been reached before the limit drops, so that two transfers are in
    // flight when the wait fails.
    ASSERT_TRUE(loop().runUntil([&] { return server_.waiting() == 2; }, 10s));

    // Waiting on more sockets than the process may open is refused by the system.
    rlimit saved{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit lowered = saved;
    // poll() fails with EINVAL when given more descriptors than the soft limit, and two sockets
    // exceed 1. Descriptors already open keep working, and the untouched hard limit lets the old
    // value be restored.
    lowered.rlim_cur = 1;
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &lowered), 0);
    loop().runDue();
    // The limit holds for the whole process, the server's threads included, so it is lowered for a
    // single runDue() and restored before anything else opens a socket.
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &saved), 0);
    // Time for a second delivery to turn up, were there one; the counts below must still be 1.
    loop().runUntil([] { return false; }, 30ms);

    for (const auto index : {first, second}) {
        ASSERT_TRUE(answered(index)) << index;
        EXPECT_EQ(answers_[index], 1) << index;
        EXPECT_EQ(outcomes_[index]->errorText(), "Transfer failed: waiting on sockets: Invalid argument");
    }
    // The failed wait ends the transfers but not the client: a new request still completes.
    EXPECT_EQ(outcome(send(server_.url("/quick"))).reply(), bytes("done"));
}

TEST_F(CurlHttpClientTest, ManyRequestsInFlightOnOneLoopEachReachTheirOwnOutcome) {
    server_.routes().Post(R"(/item/(\d+))", [](const httplib::Request& req, httplib::Response& res) {
        const int n = std::stoi(req.matches[1]);
        // Multiples of 5 fail: 0, 5, up to 60, which makes 13 failures among 51 successes in the
        // same batch.
        if (n % 5 == 0) {
            res.status = 503;
            return;
        }
        res.set_content("item " + req.matches[1].str() + " " + req.body, "text/plain");
    });
    server_.start();

    constexpr int kRequests = 64;
    for (int n = 0; n < kRequests; ++n) send(server_.url("/item/" + std::to_string(n)), "body" + std::to_string(n));
    ASSERT_TRUE(loop().runUntil([&] { return allAnswered(); }, 20s));

    for (int n = 0; n < kRequests; ++n) {
        // These are the fixture's first sends, so request n has index n.
        const auto i = static_cast<std::size_t>(n);
        EXPECT_EQ(answers_[i], 1) << n;
        if (n % 5 == 0) {
            EXPECT_EQ(outcomes_[i]->errorText(), "HTTP status 503") << n;
        } else {
            // The reply repeats both the path's number and the body, "item 7 body7" for n = 7, so
            // a reply or body that went to the wrong request would show.
            EXPECT_EQ(outcomes_[i]->reply(), bytes("item " + std::to_string(n) + " body" + std::to_string(n))) << n;
        }
    }
}

TEST_F(CurlHttpClientTest, AThrowingHandlerIsOneUncaughtErrorAndTheLoopGoesOn) {
    server_.routes().Post("/ok", [](const httplib::Request&, httplib::Response& res) { res.set_content("fine", "text/plain"); });
    server_.start();
    bool thrown = false;
    // Posted directly because the handler made by send() never throws.
    runtime_->http().post(HttpRequest{server_.url("/ok"), {}, {}, 5s}, [&](const HttpOutcome&) {
        // Set before the throw, or the wait below would never see that the handler ran.
        thrown = true;
        throw std::runtime_error("reply handler broke");
    });
    ASSERT_TRUE(loop().runUntil([&] { return thrown; }, 10s));

    EXPECT_EQ(outcome(send(server_.url("/ok"))).reply(), bytes("fine"));
    EXPECT_THAT(runtime_->trace().lines(), ElementsAre("Uncaught error: reply handler broke"));
    // The count and the single trace line together show that the error was reported once and that
    // the second request added none.
    EXPECT_EQ(loop().uncaughtErrors(), 1u);
}

// limit becomes the request's maxReplyBytes, and its number appears in the expected error.
struct SizeCase {
    const char* name;
    std::string reply;
    std::size_t limit;
    bool completes;
};

// 38 bytes: 17 for the status line, 19 for the length line and 2 for the blank one. With "body"
// the reply is 42 bytes, so a limit of 42 passes and 41 fails. It must stay above kSizeCases,
// which reads it during initialisation in order of definition.
const std::string kHead = "HTTP/1.1 200 OK\r\nContent-Length: 4\r\n\r\n";

// Each padding line is 19 bytes, so 2000 of them make 38000, well past the case's limit of 4096.
// The declared body is empty, so the header lines alone have to trip the limit.
std::string paddedHead(int lines) {
    std::string head = "HTTP/1.1 200 OK\r\n";
    for (int i = 0; i < lines; ++i) head += "X-Pad: 0123456789\r\n";
    return head + "Content-Length: 0\r\n\r\n";
}

// The limit holds every byte of the reply: its header lines and its body.
const SizeCase kSizeCases[] = {
    {"HeadAndBodyExactlyAtTheLimit", kHead + "body",  kHead.size() + 4, true},
    {"OneByteOver",                  kHead + "body",  kHead.size() + 3, false},
    {"DeclaredLengthOverTheLimit",   "HTTP/1.1 200 OK\r\nContent-Length: 100000\r\n\r\nxy", 1000, false},
    {"HeaderLinesPastTheLimit",      paddedHead(2000), 4096,             false},
};

class ReplySizeTest : public CurlHttpClientTest, public ::testing::WithParamInterface<SizeCase> {};

TEST_P(ReplySizeTest, AReplyPastItsLimitEndsTheRequestWithTheSizeError) {
    const SizeCase& c = GetParam();
    net_testing::RawHttpServer raw(c.reply);
    HttpRequest request{raw.url("/big"), {}, {}, 5s};
    // Set by name after the braces, which leave it at its default.
    request.maxReplyBytes = c.limit;

    const HttpOutcome& got = outcome(send(std::move(request)));
    EXPECT_EQ(got.completed(), c.completes) << got.errorText();
    EXPECT_EQ(got.errorText(), c.completes ? "" : "Reply too large: over " + std::to_string(c.limit) + " bytes");
}

INSTANTIATE_TEST_SUITE_P(Limits, ReplySizeTest, ::testing::ValuesIn(kSizeCases), caseName<SizeCase>);

TEST_F(CurlHttpClientTest, AReplyThatNeverEndsStopsAtTheDefaultLimit) {
    server_.routes().Post("/endless", [](const httplib::Request&, httplib::Response& res) {
        // The provider never marks the content as done, so the client has to end the transfer. At
        // 64 KiB a call, 16 chunks make 1048576 bytes, and the header bytes already put that over
        // the limit.
        res.set_chunked_content_provider("application/octet-stream", [](std::size_t, httplib::DataSink& sink) {
            static const std::string kChunk(64 * 1024, 'e');
            return sink.write(kChunk.data(), kChunk.size());
        });
    });
    server_.start();

    const HttpOutcome& got = outcome(send(server_.url("/endless")));
    EXPECT_EQ(got.errorText(), "Reply too large: over 1048576 bytes");
    // Ties the number in the message to the default of the request's own field.
    EXPECT_EQ(HttpRequest{}.maxReplyBytes, 1'048'576u);
}

TEST_F(CurlHttpClientTest, RequestsPastTheConnectionCapWaitTheirTurnAndAllComplete) {
    constexpr int kCap = 4;
    constexpr int kRequests = 10;
    // Replaces the fixture's client before anything is posted, so all ten requests share the cap
    // of 4.
    runtime_->setHttpClient(std::make_unique<rt::net::CurlHttpClient>(loop(), rt::net::CurlHttpClient::Settings{kCap}));
    server_.routes().Post(R"(/turn/(\d+))", [this](const httplib::Request& req, httplib::Response& res) {
        server_.holdUntilReleased();
        res.set_content("turn " + req.matches[1].str(), "text/plain");
    });
    server_.start();
    for (int n = 0; n < kRequests; ++n) send(server_.url("/turn/" + std::to_string(n)));

    for (int released = 0; released < kRequests;) {
        // The groups are 4, 4 and 2: the last is min(4, 10 - 8).
        const int group = std::min(kCap, kRequests - released);
        // Waits with >= and not ==, so a request beyond the cap fails the exact check below and
        // not this wait.
        ASSERT_TRUE(loop().runUntil([&] { return server_.waiting() >= group; }, 10s)) << released;
        // Time for a request past the cap to arrive, were it sent.
        loop().runUntil([] { return false; }, 50ms);
        EXPECT_EQ(server_.waiting(), group) << released;
        // Also sets waiting() back to 0, so the next round counts only new arrivals.
        server_.releaseHeld();
        released += group;
    }
    ASSERT_TRUE(loop().runUntil([&] { return allAnswered(); }, 10s));

    for (int n = 0; n < kRequests; ++n) {
        EXPECT_EQ(outcomes_[static_cast<std::size_t>(n)]->reply(), bytes("turn " + std::to_string(n))) << n;
    }
    // The peak over the whole run, which would also catch an excess that passed between two
    // checks.
    EXPECT_EQ(server_.mostHeldAtOnce(), kCap);
}

TEST_F(CurlHttpClientTest, ARequestWaitingItsTurnIsNotIdleTimedUntilItStarts) {
    runtime_->setHttpClient(std::make_unique<rt::net::CurlHttpClient>(loop(), rt::net::CurlHttpClient::Settings{1}));
    server_.routes().Post("/turn", [this](const httplib::Request&, httplib::Response& res) {
        server_.holdUntilReleased();
        res.set_content("served", "text/plain");
    });
    server_.start();
    const auto first = send(server_.url("/turn"), "", 5s);
    // Its 200 ms are counted from when it gets the connection; the first request's 5 s outlast the
    // pause below.
    const auto second = send(server_.url("/turn"), "", 200ms);

    ASSERT_TRUE(loop().runUntil([&] { return server_.waiting() == 1; }, 10s));
    // Twice the second one's time-out, spent waiting for the only connection.
    loop().runUntil([] { return false; }, 400ms);
    EXPECT_FALSE(answered(second));
    server_.releaseHeld();
    // The release set the count to 0, so a 1 here can only be the second request, which has now
    // reached the server.
    ASSERT_TRUE(loop().runUntil([&] { return server_.waiting() == 1; }, 10s));
    server_.releaseHeld();

    EXPECT_EQ(outcome(first).reply(), bytes("served"));
    EXPECT_EQ(outcome(second).reply(), bytes("served")) << outcome(second).errorText();
}

TEST_F(CurlHttpClientTest, ARequestAfterAnotherOnTheOnlyConnectionCarriesNothingOfIt) {
    // One connection, so the second request goes out on what the first one finished with.
    runtime_->setHttpClient(std::make_unique<rt::net::CurlHttpClient>(loop(), rt::net::CurlHttpClient::Settings{1}));
    // The reply is 42 bytes against the limit of 8 set below, so the first request ends in an
    // error and not in a clean finish.
    net_testing::RawHttpServer big(kHead + "body");
    net_testing::RawHttpServer plain("HTTP/1.1 200 OK\r\nContent-Length: 16\r\nConnection: close\r\n\r\nsixteen bytes ok");
    HttpRequest first{big.url("/first"), {{"X-Trace", "first"}}, bytes("first body"), 5s};
    first.maxReplyBytes = 8;
    const auto failed = send(std::move(first));
    // More header lines than the first had, and a declared length past the first one's limit.
    const auto second =
        send(HttpRequest{plain.url("/second"), {{"Accept", "text/plain"}, {"X-Second", "2"}, {"X-Third", "3"}}, {}, 5s});

    EXPECT_EQ(outcome(failed).errorText(), "Reply too large: over 8 bytes");
    ASSERT_TRUE(outcome(second).completed()) << outcome(second).errorText();
    EXPECT_EQ(outcome(second).reply(), bytes("sixteen bytes ok"));
    const std::string seen = plain.received();
    EXPECT_THAT(seen, StartsWith("POST /second HTTP/1.1\r\n"));
    // Content-Length: 0 shows that the empty body is announced as such and that nothing of "first
    // body" is carried over.
    for (const char* line : {"Accept: text/plain", "X-Second: 2", "X-Third: 3", "Content-Length: 0"}) {
        EXPECT_THAT(seen, ::testing::HasSubstr(std::string("\r\n") + line + "\r\n"));
    }
    EXPECT_THAT(seen, ::testing::Not(::testing::HasSubstr("X-Trace")));
}

TEST_F(CurlHttpClientTest, AClientWithoutConnectionsIsRefused) {
    // The constructor itself throws, so a cap of 0 can't leave requests queued for a connection
    // that never comes.
    EXPECT_THROW(rt::net::CurlHttpClient(loop(), rt::net::CurlHttpClient::Settings{0}), rt::ArgumentError);
}

struct RefusalCase {
    const char* name;
    HttpRequest request;
    const char* errorText;
};

// The values are URL, headers, body, idle time-out and, in the last case alone, the reply limit.
// Each case has one thing wrong: those about headers or limits use an acceptable http URL. A
// header error gives the name without the value.
const RefusalCase kRefusals[] = {
    {"FtpUrl",        {"ftp://127.0.0.1/x", {}, {}, 1s},                      "Unsupported URL: ftp://127.0.0.1/x"},
    {"FileUrl",       {"file:///etc/passwd", {}, {}, 1s},                     "Unsupported URL: file:///etc/passwd"},
    {"NoScheme",      {"127.0.0.1/x", {}, {}, 1s},                            "Unsupported URL: 127.0.0.1/x"},
    {"EmptyUrl",      {"", {}, {}, 1s},                                       "Unsupported URL: "},
    {"LineBreakInValue", {"http://127.0.0.1:1/x", {{"X-A", "1\r\nX-B: 2"}}, {}, 1s}, "Invalid header: X-A"},
    {"ColonInName",   {"http://127.0.0.1:1/x", {{"X:A", "1"}}, {}, 1s},       "Invalid header: X:A"},
    {"NoIdleTimeOut", {"http://127.0.0.1:1/x", {}, {}, 0ms},                  "Invalid idle time-out"},
    {"NoReplyBytes",  {"http://127.0.0.1:1/x", {}, {}, 1s, 0},                "Invalid reply-size limit"},
};

class RefusalTest : public CurlHttpClientTest, public ::testing::WithParamInterface<RefusalCase> {};

TEST_P(RefusalTest, IsAnIoErrorDeliveredLaterAsALoopTask) {
    // The parameter is const, so send() gets a copy and the table stays as it was.
    const auto index = send(GetParam().request);
    EXPECT_FALSE(answered(index));  // never from inside post()
    // A single pass over what is already due is enough, because a refusal waits for no socket and
    // no timer.
    loop().runDue();
    ASSERT_TRUE(answered(index));
    EXPECT_FALSE(outcomes_[index]->completed());
    EXPECT_EQ(outcomes_[index]->errorText(), GetParam().errorText);
}

INSTANTIATE_TEST_SUITE_P(BadRequests, RefusalTest, ::testing::ValuesIn(kRefusals), caseName<RefusalCase>);

TEST_F(StallTest, DestroyingTheClientAbandonsWhatIsInFlight) {
    const auto stalled = send(server_.url("/silent"), "", 10s);
    // Lets the transfer get under way, so that the client is destroyed with work open and not
    // merely queued.
    loop().runUntil([] { return false; }, 30ms);
    runtime_->setHttpClient(nullptr);
    // Further loop turns after the client is gone: anything it had left on the loop would run
    // here, and the handler must still not be called.
    loop().runUntil([] { return false; }, 30ms);
    EXPECT_FALSE(answered(stalled));
}

}  // namespace
