#include "cli/CommandLine.h"
#include "cli/ExitCode.h"
#include "cli/Input.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <streambuf>
#include <string>
#include <vector>

namespace {

using host::cli::kBadUsage;
using host::cli::kDone;
using host::cli::kFailed;
using ::testing::HasSubstr;
using ::testing::StartsWith;

constexpr const char* kSubcommands = "demo, check-resources, status, skins, play, decode, encode, servers, serve";

class CommandLineTest : public ::testing::Test {
protected:
    int run(std::vector<const char*> args, std::istream& in) {
        args.insert(args.begin(), "touchline");
        host::cli::Output output{out_, err_, in};
        return host::cli::runCommandLine(static_cast<int>(args.size()), args.data(), output);
    }
    int run(std::vector<const char*> args, const std::string& input = "") {
        std::istringstream in(input);
        return run(std::move(args), in);
    }

    std::ostringstream out_, err_;
};

TEST_F(CommandLineTest, VersionPrintsTheProjectsVersion) {
    EXPECT_EQ(run({"--version"}), kDone);
    EXPECT_EQ(out_.str(), "touchline " TOUCHLINE_PROJECT_VERSION "\n");
    EXPECT_EQ(err_.str(), "");
}

TEST_F(CommandLineTest, HelpNamesTheExitCodes) {
    EXPECT_EQ(run({"--help"}), kDone);
    EXPECT_THAT(out_.str(), HasSubstr("Exit codes: 0 done, 1 the work failed, 2 bad usage."));
}

struct UsageCase {
    const char* name;
    std::vector<const char*> args;
    int exitCode;
    std::string err;  // what standard error starts with
};

const UsageCase kUsageCases[] = {
    {"NoSubcommand", {}, kBadUsage, std::string("touchline: a subcommand is required; one of: ") + kSubcommands + "\n"},
    {"UnknownSubcommand", {"bogus"}, kBadUsage,
     std::string("touchline: unknown subcommand \"bogus\"; one of: ") + kSubcommands + "\n"},
    {"UnknownOption", {"--bogus"}, kBadUsage, "The following argument was not expected: --bogus"},
    {"MissingArgument", {"status"}, kBadUsage, "TEXT is required"},
    {"ArgumentTooMany", {"status", "a", "b"}, kBadUsage, "The following argument was not expected: b"},
    {"PortOutOfRange", {"serve", "--port", "65536"}, kBadUsage, "--port: Value 65536 not in range"},
    {"UnknownMessageToDecode", {"decode", "NoSuchRes"}, kBadUsage, "unknown message \"NoSuchRes\"; one of: "},
    {"UnknownMessageToEncode", {"encode", "NoSuchReq", "-"}, kBadUsage, "unknown message \"NoSuchReq\"; one of: "},
    {"BaseAddressWithoutItsSlash", {"servers", "http://127.0.0.1:1"}, kBadUsage, "the base address must end in"},
    {"UnknownSkinLibrary", {"play", "Nowhere", "Skin_X"}, kBadUsage, "touchline play: unknown skin library \"Nowhere\""},
    {"TickThatIsNoNumber", {"play", "Game", "Skin_Game_Start_Animation", "--at", "x=play"}, kBadUsage,
     "touchline play: \"x=play\" is not TICK=ACTION"},
    {"FileThatIsNot", {"decode", "ActivationRes", "/nonexistent/reply.bin"}, kFailed,
     "cannot open \"/nonexistent/reply.bin\""},
    {"FileThatIsADirectory", {"encode", "ActivationReq", "/"}, kFailed, "\"/\" is a directory"},
    {"BytesThatDoNotDecode", {"decode", "GameServerRes", "-"}, kFailed, "Invalid message length: 5"},
    {"TextThatIsNotJson", {"encode", "ActivationReq"}, kFailed, "not JSON: "},
};

class CommandLineUsage : public CommandLineTest, public ::testing::WithParamInterface<UsageCase> {};

TEST_P(CommandLineUsage, AnswersItsExitCodeAndSaysWhy) {
    // A server-list entry longer than the input, for the cases that read standard input.
    EXPECT_EQ(run(GetParam().args, "\x12\x05"), GetParam().exitCode);
    EXPECT_THAT(err_.str(), StartsWith(GetParam().err));
    EXPECT_EQ(out_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Cases, CommandLineUsage, ::testing::ValuesIn(kUsageCases),
                         [](const auto& param) { return std::string(param.param.name); });

// Where a subcommand takes a file or a text, "-" is standard input.
struct InputCase {
    const char* name;
    std::vector<const char*> args;
    std::string input;
    std::string printed;
};

const std::string kDecodedRet = "{\n  \"ret\": -2\n}\n";
const std::string kEncodedReq = std::string("\x0A\x03" "abc" "\x10\x8A\x89\x7A", 9);

const InputCase kInputCases[] = {
    {"DecodeOfADash", {"decode", "ActivationRes", "-"}, "\x08\x03", kDecodedRet},
    {"DecodeWithoutAFile", {"decode", "ActivationRes"}, "\x08\x03", kDecodedRet},
    {"EncodeOfADash", {"encode", "GameServerReq", "-"}, R"({"version": 1000005, "operation": "abc"})", kEncodedReq},
    {"EncodeWithoutAFile", {"encode", "GameServerReq"}, R"({"version": 1000005, "operation": "abc"})", kEncodedReq},
    {"StatusWithoutTheLineEndThatEchoAdds", {"status", "-"}, "pay_success{|}o1\r\n", R"({"type":"pay_success","data":"o1"})" "\n"},
    {"StatusKeepsAnyOtherLineEnd", {"status", "-"}, "pay_success{|}o1\n\n", R"({"type":"pay_success","data":"o1\n"})" "\n"},
};

class StandardInput : public CommandLineTest, public ::testing::WithParamInterface<InputCase> {};

TEST_P(StandardInput, IsReadForADash) {
    EXPECT_EQ(run(GetParam().args, GetParam().input), kDone);
    EXPECT_EQ(out_.str(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Cases, StandardInput, ::testing::ValuesIn(kInputCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST_F(CommandLineTest, FilesAreReadAsStandardInputIs) {
    const auto dir = std::filesystem::temp_directory_path() / "touchline_command_line_test";
    std::filesystem::create_directories(dir);
    const std::string bytes = (dir / "res.bin").string();
    const std::string json = (dir / "req.json").string();
    std::ofstream(bytes, std::ios::binary) << "\x08\x03";
    std::ofstream(json) << R"({"version": 1000005, "operation": "abc"})";

    EXPECT_EQ(run({"decode", "ActivationRes", bytes.c_str()}), kDone);
    EXPECT_EQ(run({"encode", "GameServerReq", json.c_str()}), kDone);
    EXPECT_EQ(out_.str(), kDecodedRet + kEncodedReq);
    EXPECT_EQ(err_.str(), "");
    std::filesystem::remove_all(dir);
}

TEST_F(CommandLineTest, DeepJsonIsRefusedBeforeItIsParsed) {
    EXPECT_EQ(run({"encode", "GameServerRes", "-"}, std::string(100'000, '[')), kFailed);
    EXPECT_THAT(err_.str(), StartsWith("not JSON: "));
    EXPECT_THAT(err_.str(), HasSubstr("nested deeper"));
    EXPECT_EQ(out_.str(), "");
}

// Standard input that never ends: only the input limit stops the read.
class EndlessInput : public std::streambuf {
public:
    EndlessInput() { std::fill(std::begin(buffer_), std::end(buffer_), '['); }

protected:
    int_type underflow() override {
        setg(buffer_, buffer_, buffer_ + sizeof buffer_);
        return traits_type::to_int_type(buffer_[0]);
    }

private:
    char buffer_[4096];
};

class EndlessStandardInput : public CommandLineTest, public ::testing::WithParamInterface<std::vector<const char*>> {};

TEST_P(EndlessStandardInput, IsCutAtTheLimitAndFails) {
    EndlessInput endless;
    std::istream in(&endless);
    EXPECT_EQ(run(GetParam(), in), kFailed);
    EXPECT_EQ(err_.str(), "standard input is larger than 64 MiB\n");
    EXPECT_EQ(out_.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Subcommands, EndlessStandardInput,
                         ::testing::Values(std::vector<const char*>{"decode", "GameServerRes"},
                                           std::vector<const char*>{"encode", "GameServerReq", "-"},
                                           std::vector<const char*>{"status", "-"}),
                         [](const auto& param) { return std::string(param.param.front()); });

TEST(InputLimit, TakesInputUpToTheLimitAndRefusesOneByteMore) {
    std::ostringstream out, err;
    std::istringstream exact("abcd"), over("abcde");
    host::cli::Output output{out, err};
    EXPECT_EQ(host::cli::readAll(exact, "standard input", output, 4), "abcd");
    EXPECT_EQ(err.str(), "");
    EXPECT_EQ(host::cli::readAll(over, "\"x.bin\"", output, 4), std::nullopt);
    EXPECT_EQ(err.str(), "\"x.bin\" is larger than 4 bytes\n");
}

}  // namespace
