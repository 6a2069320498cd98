/*
 * Checks the resource files as a set, first through ResourceChecker::check and then through the
 * check-resources subcommand built on a fresh CLI app. The shipped files must pass. For the
 * failures, one path at a time is swapped for a broken fixture and the report must name that file
 * and line. The command tests capture the printed text and the exit code.
 */
#include "cli/Commands.h"
#include "resources/ResourceChecker.h"
#include "host/resources/ResourcePaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

namespace {

using namespace host::resources;
using resources_test::fixture;
using resources_test::shippedFiles;
using ::testing::Contains;

std::vector<std::string> texts(const CheckReport& report) {
    std::vector<std::string> lines;
    for (const auto& violation : report.violations) {
        lines.push_back(violation.text());
    }
    return lines;
}

TEST(ResourceChecker, PassesTheShippedFiles) {
    const auto report = ResourceChecker::check(shippedFiles());
    EXPECT_THAT(texts(report), ::testing::ElementsAre());
    EXPECT_EQ(report.versionRows, 81u);
    EXPECT_EQ(report.collectionGroups, 42u);
    // The number of banned words is left open, because a build may put another list in place of
    // this one.
    EXPECT_THAT(report.summary(), ::testing::MatchesRegex("5 files conform: 81 data-version rows, [0-9]+ banned words, "
                                                          "12 feature panels, 42 collection groups"));
}

// `file` is a pointer to member that picks which path of ResourceFiles the fixture replaces; the
// other paths stay the shipped ones.
struct BrokenFile {
    const char* name;
    std::filesystem::path ResourceFiles::*file;
    const char* fixture;
    std::string violation;  // after "<path>:"
};

class BrokenFiles : public ::testing::TestWithParam<BrokenFile> {};

TEST_P(BrokenFiles, AreNamedWithFileAndLine) {
    auto files = shippedFiles();
    files.*GetParam().file = fixture(GetParam().fixture);
    const auto report = ResourceChecker::check(files);
    EXPECT_FALSE(report.passed());
    // Contains, because one fixture can break several rules at once.
    EXPECT_THAT(texts(report), Contains(fixture(GetParam().fixture).string() + ":" + GetParam().violation));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, BrokenFiles,
    ::testing::Values(
        BrokenFile{"MissingByteOrderMark", &ResourceFiles::versionTable, "version_no_bom.json",
                   "1: missing the byte-order mark EF BB BF"},
        BrokenFile{"NumericLabel", &ResourceFiles::versionTable, "version_numeric_label.json",
                   "3: row 2: \"version\" must be a string, found 202412241101"},
        BrokenFile{"ShortVersionTable", &ResourceFiles::versionTable, "version_bom.json",
                   "1: row 1 must be \"CAREER\", found \"POKEDEX_INFO_DATA\""},
        BrokenFile{"DuplicateGroupId", &ResourceFiles::collectionGroups, "groups_duplicate_id.json",
                   "5: row 4: group id 2 stands twice"},
        BrokenFile{"IncompleteGroups", &ResourceFiles::collectionGroups, "groups_edge.json",
                   "0: no player-position record for group 3"},
        BrokenFile{"ElementOutOfOrder", &ResourceFiles::panels, "panel_out_of_order.xml",
                   "11: `systemId` is out of order: it must come before `isclosed`"},
        BrokenFile{"AttributeOnElement", &ResourceFiles::config, "config_attribute.xml",
                   "8: `channe_info` must have no attributes, found `secret`"},
        BrokenFile{"BlankLineInWords", &ResourceFiles::bannedWords, "words_blank_lines.txt", "2: blank line"},
        BrokenFile{"MissingFile", &ResourceFiles::panels, "absent.xml", "0: no such file"}),
    [](const auto& param) { return std::string(param.param.name); });

// The subcommand as main() adds it, with its output kept.
class CheckResourcesCommand : public ::testing::Test {
protected:
    // CLI11 takes a vector of arguments in reverse, so {dir, "check-resources"} stands for
    // `check-resources dir`. A parse error is not caught here and fails the test.
    int run(std::vector<std::string> argsLastToFirst) {
        CLI::App app;
        // Neither of the expected codes 0 and 1, so a command that never sets it is noticed.
        int exitCode = -1;
        host::cli::addCheckResourcesCommand(app, output_, exitCode);
        app.parse(argsLastToFirst);
        return exitCode;
    }

    std::ostringstream out_;
    std::ostringstream err_;
    host::cli::Output output_{out_, err_};
};

TEST_F(CheckResourcesCommand, ListsViolationsAndExitsOneOnADirWithoutTheFiles) {
    const auto dir = fixture("").string();
    EXPECT_EQ(run({dir, "check-resources"}), 1);
    EXPECT_THAT(out_.str(), ::testing::HasSubstr((std::filesystem::path(dir) / "plk_config.xml").string() +
                                                 ":0: no such file\n"));
}

// Without a folder argument the command must fall back to the shipped files and print the same
// summary as a direct check.
TEST_F(CheckResourcesCommand, PrintsOneSummaryLineForTheShippedFiles) {
    EXPECT_EQ(run({"check-resources"}), 0);
    EXPECT_EQ(out_.str(), ResourceChecker::check(shippedFiles()).summary() + "\n");
}

}  // namespace
