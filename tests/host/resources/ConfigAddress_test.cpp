// One rule for the launcher addresses, held by the reader and by the build's check of the file it
// writes from its settings.
#include "resources/ConfigReader.h"
#include "resources/GeneratedConfigCheck.h"
#include "host/resources/ScratchDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>

namespace {

using host::resources::checkGeneratedConfig;
using host::resources::ConfigReader;
using ::testing::ElementsAre;

struct AddressCase {
    const char* address;
    bool valid;
    const char* why;
};

const AddressCase kAddresses[] = {
    {"https://launcher.example.com/",            true,  "a host and the closing slash"},
    {"https://launcher.example.com:8443/api/v1/", true, "a port and a path"},
    {"https://[::1]:8443/",                      true,  "an IPv6 host"},
    {"https://l.example.com/a%20b/",             true,  "an escaped blank"},
    {"https://:80/x?y/",                         false, "no host, and a query that would swallow request paths"},
    {"https://l.example.com/?y/",                false, "a query"},
    {"https://l.example.com/#y/",                false, "a fragment"},
    {"https://user:secret@l.example.com/",       false, "credentials"},
    {"https://l.example.com",                    false, "no closing slash"},
    {"http://l.example.com/",                    false, "plain http"},
    {"HTTPS://l.example.com/",                   false, "an upper-case scheme"},
    {"https:/l.example.com/",                    false, "one slash, which curl would mend"},
    {"https:///l.example.com/",                  false, "three slashes, which curl would mend"},
    {"https://l.example.com:/",                  false, "an empty port, which curl drops"},
    {"https://l.example.com/a/../",              false, "a dot segment, which curl resolves"},
    {"https://0x7f.1/",                          false, "a number form, which curl rewrites"},
    {"https://l.example.com:0/",                 false, "port 0"},
    {"https://l.example.com:99999/",             false, "a port past 65535"},
    {"https://l.example.com/a b/",               false, "a blank"},
    {"https://l.example.com/a<b>/",              false, "markup"},
    {"https://l.example.com/a\"b/",              false, "a quote"},
    {"https://例子.测试/",                       false, "a host not in its ASCII form"},
    {"",                                         false, "nothing"},
};

TEST(ConfigAddress, FollowsCurlsReadingOfTheAddress) {
    for (const auto& c : kAddresses) {
        EXPECT_EQ(ConfigReader::isHttpsBase(c.address), c.valid) << c.address << ": " << c.why;
    }
    EXPECT_FALSE(ConfigReader::isHttpsBase(std::string_view("https://l.example.com/\0/", 24))) << "a NUL";
}

// The template as it ships, filled the way the build fills it, in a scratch folder.
class GeneratedConfig : public ::testing::Test {
protected:
    std::filesystem::path write(std::map<std::string, std::string> settings) {
        std::ifstream in(kTemplate);
        std::string text{std::istreambuf_iterator<char>(in), {}};
        for (const auto& [name, value] : settings) {
            const auto at = text.find("@" + name + "@");
            text.replace(at, name.size() + 2, value);
        }
        const auto path = dir_.path() / "plk_config.xml";
        std::ofstream(path) << text;
        return path;
    }

    std::map<std::string, std::string> good_{
        {"TOUCHLINE_SERVER_IP", "https://launcher.example.com/"},
        {"TOUCHLINE_ACCOUNT_SERVER", "https://a.example.com/"},
        {"TOUCHLINE_SERVER_ID", "ABC"},
        {"TOUCHLINE_CHANNEL_ID", "store"},
        {"TOUCHLINE_CHANNE_INFO", "AB"},
        {"TOUCHLINE_DATAEYE_ID", std::string(32, '0')}};
    const std::filesystem::path kTemplate =
        std::filesystem::path(TOUCHLINE_SOURCE_DIR) / "resource" / "plk_config.xml.in";
    resources_test::ScratchDir dir_;
};

TEST_F(GeneratedConfig, PassesGoodSettings) {
    EXPECT_THAT(checkGeneratedConfig(write(good_), kTemplate), ElementsAre());
}

TEST_F(GeneratedConfig, NamesTheSettingOfAWrongAddress) {
    auto settings = good_;
    settings["TOUCHLINE_SERVER_IP"] = "https://:80/x?y/";
    const auto path = write(settings);
    EXPECT_THAT(checkGeneratedConfig(path, kTemplate),
                ElementsAre("build setting TOUCHLINE_SERVER_IP: " + path.string() +
                            ":4: `server_ip` must be an https address ending in \"/\" with no credentials, query or "
                            "fragment, found \"https://:80/x?y/\""));
}

TEST_F(GeneratedConfig, NamesEverySettingAtFault) {
    auto settings = good_;
    settings["TOUCHLINE_ACCOUNT_SERVER"] = "http://a.example.com/";
    settings["TOUCHLINE_CHANNE_INFO"] = "abc";
    const auto problems = checkGeneratedConfig(write(settings), kTemplate);
    ASSERT_EQ(problems.size(), 2u);
    EXPECT_THAT(problems[0], ::testing::StartsWith("build setting TOUCHLINE_ACCOUNT_SERVER: "));
    EXPECT_THAT(problems[1], ::testing::StartsWith("build setting TOUCHLINE_CHANNE_INFO: "));
}

TEST_F(GeneratedConfig, AMissingFileIsAProblemOfNoSetting) {
    const auto missing = dir_.path() / "absent.xml";
    EXPECT_THAT(checkGeneratedConfig(missing, kTemplate), ElementsAre(missing.string() + ":0: no such file"));
}

}  // namespace
