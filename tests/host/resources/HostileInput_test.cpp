// Files an attacker or a broken export could ship: every one must end as findings with a line,
// never as a crash, an exception or a silent pass.
#include "resources/BannedWordsReader.h"
#include "resources/CollectionGroupReader.h"
#include "resources/PanelReader.h"
#include "resources/ResourceChecker.h"
#include "resources/ResourceError.h"
#include "resources/TextFile.h"
#include "resources/VersionTableReader.h"
#include "host/resources/BigPanelTable.h"
#include "host/resources/ResourcePaths.h"
#include "host/resources/ScratchDir.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

namespace {

using namespace host::resources;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::StartsWith;

std::vector<std::string> texts(const Findings& findings) {
    std::vector<std::string> lines;
    for (const auto& violation : findings.violations()) {
        lines.push_back(violation.text());
    }
    return lines;
}

std::string nested(std::size_t levels) { return std::string(levels, '[') + std::string(levels, ']'); }

const std::string kBom = "\xEF\xBB\xBF";

// --- the two JSON tables

using JsonParse = std::function<void(std::string_view, Findings&)>;
const JsonParse kVersions = [](std::string_view text, Findings& f) { VersionTableReader::parse(text, f); };
const JsonParse kGroups = [](std::string_view text, Findings& f) { CollectionGroupReader::parse(text, f); };

std::string versionTable(const std::string& version) {
    return kBom + "[\n{\"name\":\"CAREER\",\"dsc\":\"x\",\"version\":\"202401010000\"},\n" +
           "{\"name\":\"ITEM\",\"dsc\":\"x\",\"version\":" + version + "}\n]";
}

std::string groupTable(const std::string& type) {
    return "[\n{\"name\":\"bglist\",\"type\":1,\"list\":[]},\n{\"name\":\"bglist\",\"type\":" + type +
           ",\"list\":[]}\n]";
}

struct JsonCase {
    const char* name;
    JsonParse parse;
    std::string text;
    std::vector<std::string> violations;
};

class HostileJson : public ::testing::TestWithParam<JsonCase> {};

TEST_P(HostileJson, EndsAsFindings) {
    Findings findings("t.json");
    GetParam().parse(GetParam().text, findings);
    EXPECT_THAT(texts(findings), ::testing::ElementsAreArray(GetParam().violations));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, HostileJson,
    ::testing::Values(
        JsonCase{"DeepVersionLabelIsRefusedBeforeParsing", kVersions, versionTable(nested(100000)),
                 {"t.json:3: JSON nested deeper than 64 levels"}},
        JsonCase{"DeepBackgroundTypeIsRefusedBeforeParsing", kGroups, groupTable(nested(100000)),
                 {"t.json:3: JSON nested deeper than 64 levels"}},
        // within the bound a bad value is echoed, and only its head
        JsonCase{"NestedVersionLabelWithinTheBoundIsEchoedShort", kVersions, versionTable(nested(60)),
                 {"t.json:3: row 2: \"version\" must be a string, found " + std::string(60, '[') +
                  "]]]]… (120 bytes)"}},
        JsonCase{"NestedTypeWithinTheBoundIsEchoedShort", kGroups, groupTable("[[1]]"),
                 {"t.json:3: row 2: \"type\" must be an integer from 1 to 6, found [[1]]"}},
        JsonCase{"VersionNumberPastTheLargestDouble", kVersions, versionTable("1e999"),
                 {"t.json:3: JSON number \"1e999\" is out of range"}},
        JsonCase{"TypeNumberPastTheLargestDouble", kGroups, groupTable("-1e999"),
                 {"t.json:3: JSON number \"-1e999\" is out of range"}},
        JsonCase{"FourHundredDigitsPassTheLargestDoubleToo", kGroups, groupTable("1" + std::string(400, '0')),
                 {"t.json:3: JSON number \"1" + std::string(63, '0') + "…\" (401 bytes) is out of range"}},
        JsonCase{"ATinyNumberIsNoOverflowButZero", kGroups, groupTable("1e-999"),
                 {"t.json:3: row 2: \"type\" must be an integer from 1 to 6, found 0.0"}},
        JsonCase{"AnOverflowInsideAStringIsText", kGroups, groupTable("\"1e999\""),
                 {"t.json:3: row 2: \"type\" must be an integer from 1 to 6, found \"1e999\""}},
        JsonCase{"DoubledByteOrderMarkInTheVersionTable", kVersions, kBom + versionTable("\"202401010000\""),
                 {"t.json:1: the byte-order mark stands twice"}},
        JsonCase{"DoubledByteOrderMarkInTheGroupTable", kGroups, kBom + kBom + groupTable("2"),
                 {"t.json:1: must not begin with a byte-order mark", "t.json:1: the byte-order mark stands twice"}}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(HostileWords, ADoubledByteOrderMarkDoesNotHideInTheFirstEntry) {
    Findings findings("w.txt");
    EXPECT_THAT(BannedWordsReader::parse(kBom + kBom + "外挂\n代练\n", findings), ElementsAre("外挂", "代练"));
    EXPECT_THAT(texts(findings),
                ElementsAre("w.txt:1: must not begin with a byte-order mark",
                            "w.txt:1: the byte-order mark stands twice"));
}

// --- entity references in the XML tables

std::string panelNamed(const std::string& name) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n<panel><name>" + name +
           "</name><openLevel>1</openLevel></panel>\n</config>\n";
}

struct ReferenceCase {
    const char* name;
    std::string text;        // of `name`, as written
    std::string read;        // what the reader takes, when it conforms
    std::string violation;   // after "p.xml:3: the text of `name` holds "
};

const std::string kReferenceRule =
    ": an `&` must begin a character reference or one of the entities amp, lt, gt, apos and quot";

class References : public ::testing::TestWithParam<ReferenceCase> {};

TEST_P(References, AreDecodedOrReported) {
    Findings findings("p.xml");
    const auto panels = PanelReader::parse(panelNamed(GetParam().text), findings);
    if (GetParam().violation.empty()) {
        EXPECT_THAT(texts(findings), ElementsAre());
        ASSERT_EQ(panels.size(), 1u);
        EXPECT_EQ(panels[0].name, GetParam().read);
    } else {
        EXPECT_THAT(texts(findings),
                    ElementsAre("p.xml:3: the text of `name` holds " + GetParam().violation + kReferenceRule));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Cases, References,
    ::testing::Values(
        ReferenceCase{"PredefinedAndCharacterReferencesAreDecoded", "&amp;&lt;&gt;&apos;&quot;&#65;&#x42;&#x4E2D;",
                      "&<>'\"AB中", ""},
        ReferenceCase{"CharacterDataHoldsNoReferences", "<![CDATA[AT&T&nbsp;]]>", "AT&T&nbsp;", ""},
        ReferenceCase{"AnUndeclaredEntityIsNotTakenAsText", "训练&nbsp;", "", "\"&nbsp;\""},
        ReferenceCase{"ABareAmpersand", "AT&T", "", "\"&T\""},
        ReferenceCase{"AReferenceWithoutItsSemicolon", "&lt b", "", "\"&lt\""},
        ReferenceCase{"ACharacterReferenceToNul", "a&#0;", "", "\"&#0;\""},
        ReferenceCase{"ACharacterReferenceToASurrogate", "&#xD800;", "", "\"&#xD800;\""},
        ReferenceCase{"ACharacterReferencePastUnicode", "&#x110000;", "", "\"&#x110000;\""}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(References, AnEntityThatADocumentTypeDeclaresIsReportedNotTakenLiterally) {
    Findings findings("p.xml");
    auto text = panelNamed("&x;");
    text.insert(text.find("<config>"), "<!DOCTYPE config [<!ENTITY x \"y\">]>");
    PanelReader::parse(text, findings);
    EXPECT_THAT(texts(findings), ElementsAre("p.xml:3: the text of `name` holds \"&x;\"" + kReferenceRule));
}

// --- big files

TEST(BigPanelTable, FourMegabytesAreReadWholeWithTheRightLines) {
    constexpr std::size_t kPanels = 30000;
    auto text = resources_test::bigPanelTable(kPanels);
    text += "\t<panel>\n\t\t<name>x</name>\n\t\t<openLevel>high</openLevel>\n\t</panel>\n</config>\n";
    ASSERT_GT(text.size(), 4u << 20);
    Findings findings("p.xml");
    const auto panels = PanelReader::parse(text, findings);
    EXPECT_EQ(panels.size(), kPanels + 1);
    const auto line = std::to_string(2 + kPanels * resources_test::kLinesPerBigPanel + 3);
    EXPECT_THAT(texts(findings),
                ElementsAre("p.xml:" + line + ": `openLevel` must be a decimal integer from 0 up, found \"high\""));
}

// --- files that cannot be read

TEST(UnreadableFiles, AReadErrorIsAFindingOfTheWholeFile) {
    // reading the process's own memory from its start fails part-way, as a failing disk would
    const resources_test::ScratchDir dir;
    const auto link = dir.path() / "panel.xml";
    std::filesystem::create_symlink("/proc/self/mem", link);
    auto files = resources_test::shippedFiles();
    files.panels = link;
    const auto report = ResourceChecker::check(files);
    ASSERT_EQ(report.violations.size(), 1u);
    EXPECT_EQ(report.violations[0].file, link.string());
    EXPECT_EQ(report.violations[0].line, 0u);
    EXPECT_THAT(report.violations[0].what, StartsWith("cannot be"));
    EXPECT_THROW(PanelReader::read(link), ResourceError);
}

TEST(UnreadableFiles, ADirectoryIsNoFile) {
    const resources_test::ScratchDir dir;
    Findings findings("d");
    EXPECT_EQ(loadText(dir.path(), findings), std::nullopt);
    EXPECT_THAT(texts(findings), ElementsAre("d:0: not a regular file"));
}

}  // namespace
