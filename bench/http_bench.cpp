// N requests at once against one loopback server: through rt::net::CurlHttpClient driven by the
// loop, and through plain libcurl multi code doing the same transfers, in one run. At 1,000 in
// flight both ends run with the limits a game server's would have: the client's connection cap
// and the process's descriptor limit raised to hold every transfer at once.
#include "rt/Runtime.h"
#include "rt/net/CurlHttpClient.h"
// The tests' loopback server; this target compiles no other test source.
#include "rt/net/support/LoopbackServer.cpp"

#include <benchmark/benchmark.h>
#include <curl/curl.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <memory>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

const std::string kReply(256, 'r');
const std::vector<std::uint8_t> kBody(128, 0x2a);
constexpr std::size_t kMostInFlight = 1000;

// Each transfer holds a descriptor at each end, and both ends live in this process.
void raiseDescriptorLimit() {
    constexpr rlim_t kNeeded = 2 * kMostInFlight + 256;
    rlimit limit{};
    if (::getrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur >= kNeeded) return;
    limit.rlim_cur = std::min(kNeeded, limit.rlim_max);
    // Short of it, the largest runs fail as "a request failed": say why before they start.
    if (::setrlimit(RLIMIT_NOFILE, &limit) != 0 || limit.rlim_cur < kNeeded) {
        std::fprintf(stderr, "descriptor limit below the %llu that %zu requests in flight need\n",
                     static_cast<unsigned long long>(kNeeded), kMostInFlight);
    }
}

net_testing::LoopbackServer& server() {
    static net_testing::LoopbackServer* running = [] {
        static net_testing::LoopbackServer instance;
        instance.routes().Post("/bench", [](const httplib::Request&, httplib::Response& res) {
            res.set_content(kReply, "application/x-protobuf");
        });
        instance.start();
        raiseDescriptorLimit();
        return &instance;
    }();
    return *running;
}

void ourClient(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string url = server().url("/bench");
    auto runtime = rt::Runtime::steady();
    rt::net::CurlHttpClient client(runtime->loop(), rt::net::CurlHttpClient::Settings{kMostInFlight});
    for (auto _ : state) {
        std::size_t done = 0;
        std::size_t completed = 0;
        for (std::size_t i = 0; i < count; ++i) {
            client.post(rt::net::HttpRequest{url,
                                             {{"Content-Type", "application/x-protobuf"}, {"Accept", "application/x-protobuf"}},
                                             kBody,
                                             std::chrono::milliseconds{10'000}},
                        [&](const rt::net::HttpOutcome& outcome) {
                            completed += outcome.completed() && outcome.reply().size() == kReply.size() ? 1u : 0u;
                            if (++done == count) runtime->loop().stop();
                        });
        }
        runtime->loop().run();
        if (completed != count) state.SkipWithError("a request failed");
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

std::size_t collect(char* data, std::size_t size, std::size_t count, void* reply) {
    static_cast<std::string*>(reply)->append(data, size * count);
    return size * count;
}

// What a caller of libcurl would write by hand for the same transfers.
void plainCurlMulti(benchmark::State& state) {
    const auto count = static_cast<std::size_t>(state.range(0));
    const std::string url = server().url("/bench");
    curl_global_init(CURL_GLOBAL_DEFAULT);
    CURLM* multi = curl_multi_init();
    curl_slist* headers = curl_slist_append(nullptr, "Content-Type: application/x-protobuf");
    headers = curl_slist_append(headers, "Accept: application/x-protobuf");
    headers = curl_slist_append(headers, "Expect:");
    for (auto _ : state) {
        std::vector<std::string> replies(count);
        std::vector<CURL*> easies;
        for (std::size_t i = 0; i < count; ++i) {
            CURL* easy = curl_easy_init();
            curl_easy_setopt(easy, CURLOPT_URL, url.c_str());
            curl_easy_setopt(easy, CURLOPT_POST, 1L);
            curl_easy_setopt(easy, CURLOPT_POSTFIELDS, kBody.data());
            curl_easy_setopt(easy, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(kBody.size()));
            curl_easy_setopt(easy, CURLOPT_HTTPHEADER, headers);
            curl_easy_setopt(easy, CURLOPT_NOSIGNAL, 1L);
            curl_easy_setopt(easy, CURLOPT_WRITEFUNCTION, &collect);
            curl_easy_setopt(easy, CURLOPT_WRITEDATA, static_cast<void*>(&replies[i]));
            curl_multi_add_handle(multi, easy);
            easies.push_back(easy);
        }
        int running = 0;
        std::size_t completed = 0;
        do {
            curl_multi_perform(multi, &running);
            int left = 0;
            while (CURLMsg* message = curl_multi_info_read(multi, &left)) {
                long status = 0;
                curl_easy_getinfo(message->easy_handle, CURLINFO_RESPONSE_CODE, &status);
                completed += message->data.result == CURLE_OK && status == 200 ? 1u : 0u;
            }
            if (running > 0) curl_multi_poll(multi, nullptr, 0, 100, nullptr);
        } while (running > 0);
        for (CURL* easy : easies) {
            curl_multi_remove_handle(multi, easy);
            curl_easy_cleanup(easy);
        }
        if (completed != count) state.SkipWithError("a request failed");
    }
    curl_slist_free_all(headers);
    curl_multi_cleanup(multi);
    curl_global_cleanup();
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * state.range(0));
}

}  // namespace

BENCHMARK(plainCurlMulti)->Name("http/plain_curl_multi")->Arg(1)->Arg(64)->Arg(kMostInFlight)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(ourClient)->Name("http/curl_http_client")->Arg(1)->Arg(64)->Arg(kMostInFlight)->UseRealTime()->Unit(benchmark::kMillisecond);

BENCHMARK_MAIN();
