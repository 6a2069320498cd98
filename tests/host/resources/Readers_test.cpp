/*
 * Runs the five resource readers on small inputs and checks the values they return and the exact
 * wording of what they refuse. A test goes in by one of two ways: parse takes the text and a
 * Findings that collects violations under a given file label, while read takes a path and, where
 * failure is expected here, throws a ResourceError. Inputs for parse are built in place, so the
 * expected line numbers can be counted off in the literals; inputs for read are fixtures on disk.
 */
#include "resources/BannedWordsReader.h"
#include "resources/CollectionGroupReader.h"
#include "resources/ConfigReader.h"
#include "resources/PanelReader.h"
#include "resources/ResourceError.h"
#include "resources/VersionTableReader.h"
#include "host/resources/ResourcePaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using namespace host::resources;
using resources_test::fixture;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Point = CollectionGroupTable::Point;

// Keeps the order in which the violations were recorded, so one ElementsAre pins file label, line,
// wording, order and number at once.
std::vector<std::string> texts(const Findings& findings) {
    std::vector<std::string> lines;
    for (const auto& violation : findings.violations()) {
        lines.push_back(violation.text());
    }
    return lines;
}

// --- launcher configuration

std::string config(const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n" + body + "</config>\n";
}

const std::string kGoodBody =
    "<server_ip>https://l.test.invalid/</server_ip>\n"           // line 3
    "<account_server>https://a.test.invalid/</account_server>\n"
    "<server_id>ABC</server_id>\n"
    "<channel_id>store</channel_id>\n"
    "<displayVersion>10.7.0</displayVersion>\n"
    "<!--<dataeyeID>0123456789ABCDEF0123456789ABCDEF</dataeyeID>-->\n"
    "<channe_info>AB</channe_info>\n"
    "<readLangType>BIN_TYPE</readLangType>\n"
    "<lang>zh-cn</lang>\n"
    "<versionName>China</versionName>\n";

TEST(ConfigReader, ReadsTheNineElementsAndSkipsComments) {
    Findings findings("c.xml");
    const auto read = ConfigReader::parse(config(kGoodBody), findings);
    EXPECT_THAT(texts(findings), ElementsAre());
    EXPECT_EQ(read.server_ip, "https://l.test.invalid/");
    EXPECT_EQ(read.channe_info, "AB");
    EXPECT_EQ(read.versionName, "China");
}

// One whole document and the first violation it must give. The name ends up in the test's name, so
// it has to be unique and free of blanks and punctuation.
struct ConfigFault {
    const char* name;
    std::string text;
    std::string violation;
};

// Changes the first match only. The pattern must occur: otherwise find gives npos and replace
// throws std::out_of_range, so a case whose pattern no longer fits cannot run on unchanged text.
std::string replaced(std::string text, const std::string& from, const std::string& to) {
    return text.replace(text.find(from), from.size(), to);
}

class ConfigFaults : public ::testing::TestWithParam<ConfigFault> {};

// Only the first violation is compared, because one edit can cause several. The ASSERT has to come
// first, since front() on an empty vector is undefined.
TEST_P(ConfigFaults, AreNamedWithTheirLine) {
    Findings findings("c.xml");
    ConfigReader::parse(GetParam().text, findings);
    ASSERT_FALSE(findings.clean());
    EXPECT_EQ(texts(findings).front(), GetParam().violation);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ConfigFaults,
    ::testing::Values(
        ConfigFault{"PlainHttp", config(replaced(kGoodBody, "https://l", "http://l")),
                    "c.xml:3: `server_ip` must be an https address ending in \"/\" with no credentials, query or "
                    "fragment, found \"http://l.test.invalid/\""},
        ConfigFault{"NoClosingSlash", config(replaced(kGoodBody, "a.test.invalid/", "a.test.invalid")),
                    "c.xml:4: `account_server` must be an https address ending in \"/\" with no credentials, query "
                    "or fragment, found \"https://a.test.invalid\""},
        ConfigFault{"LowerCaseServerId", config(replaced(kGoodBody, ">ABC<", ">abc<")),
                    "c.xml:5: `server_id` must be three upper-case letters, found \"abc\""},
        ConfigFault{"MissingElement", config(replaced(kGoodBody, "<lang>zh-cn</lang>\n", "")),
                    "c.xml:2: `config` lacks `lang`"},
        ConfigFault{"ElementTwice", config(kGoodBody + "<lang>en</lang>\n"),
                    "c.xml:13: `lang` stands twice in `config`"},
        ConfigFault{"DataeyeAsElement", config(replaced(kGoodBody, "<!--<dataeyeID>0123456789ABCDEF0123456789ABCDEF</dataeyeID>-->", "<dataeyeID>0</dataeyeID>")),
                    "c.xml:8: unknown element `dataeyeID` in `config`"},
        // also reported: `config` lacks `channe_info`
        ConfigFault{"MisspelledName", config(replaced(kGoodBody, "channe_info>AB</channe_info", "channel_info>AB</channel_info")),
                    "c.xml:9: unknown element `channel_info` in `config`"},
        ConfigFault{"ChildElement", config(replaced(kGoodBody, ">store<", "><b>store</b><")),
                    "c.xml:6: `channel_id` must hold text only, found element `b`"},
        ConfigFault{"BlanksAround", config(replaced(kGoodBody, ">China<", "> China<")),
                    "c.xml:12: the text of `versionName` has blanks around it"},
        ConfigFault{"OtherRoot", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<settings/>\n",
                    "c.xml:2: the document must have the one root element `config`"},
        ConfigFault{"NoDeclaration", replaced(config(kGoodBody), "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", ""),
                    "c.xml:1: missing the XML declaration <?xml version=\"1.0\" encoding=\"UTF-8\"?>"},
        ConfigFault{"Truncated", config(kGoodBody).substr(0, 120),
                    "c.xml:4: not well-formed XML: Start-end tags mismatch"}),
    [](const auto& param) { return std::string(param.param.name); });

TEST(ConfigReader, OutOfOrderElementNamesTheOneItMustPrecede) {
    Findings findings("c.xml");
    const auto moved = replaced(kGoodBody, "<server_id>ABC</server_id>\n", "") + "<server_id>ABC</server_id>\n";
    ConfigReader::parse(config(moved), findings);
    EXPECT_THAT(texts(findings), ElementsAre("c.xml:12: `server_id` is out of order: it must come before `versionName`"));
}

TEST(ConfigReader, ReadThrowsTheFirstViolationAndNamesAMissingFile) {
    // The inner catch checks the message, then rethrows so that EXPECT_THROW can check the type.
    // HasSubstr leaves the folder part of the path open.
    EXPECT_THROW(
        {
            try {
                ConfigReader::read(fixture("config_attribute.xml"));
            } catch (const ResourceError& error) {
                EXPECT_THAT(error.what(), HasSubstr("config_attribute.xml:8: `channe_info` must have no attributes, "
                                                    "found `secret`"));
                throw;
            }
        },
        ResourceError);
    try {
        ConfigReader::read(fixture("no_such_file.xml"));
        // Without this, a read that returned normally would skip the catch and pass.
        FAIL() << "read a missing file";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.violation().line, 0u);
        EXPECT_EQ(error.violation().what, "no such file");
    }
}

// --- data-version table

TEST(VersionTableReader, SkipsTheByteOrderMarkAndKeepsLabelsAsText) {
    const auto rows = VersionTableReader::read(fixture("version_bom.json"));
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(rows[0].name, "POKEDEX_INFO_DATA");
    EXPECT_EQ(rows[0].version, "202412241101");  // past the range of a 32-bit int
    EXPECT_EQ(rows[1].version, "2019-8-3-18-13");
    EXPECT_EQ(rows[2].version, "2019103018");
    EXPECT_EQ(rows[1].line, 2u);
    EXPECT_EQ(rows[2].dsc, "教练剪影");
}

TEST(VersionTableReader, RefusesANumericLabelRatherThanTruncatingIt) {
    // Row 2 of the fixture has its label as a bare number. 202412241101 is beyond 2147483647, the
    // largest 32-bit int, and the message must still show every digit.
    try {
        VersionTableReader::read(fixture("version_numeric_label.json"));
        FAIL() << "a numeric label was read";
    } catch (const ResourceError& error) {
        EXPECT_EQ(error.violation().line, 3u);
        EXPECT_EQ(error.violation().what, "row 2: \"version\" must be a string, found 202412241101");
    }
}

struct LabelCase {
    const char* label;
    bool valid;
};

TEST(VersionTableReader, AcceptsTheThreeLabelFormsOnly) {
    // Twelve digits read as yyyyMMddHHmm, ten as yyyyMMddHH, and the dash form needs all five
    // parts. Hence 11 and 13 digits fail, as does `2019-8-3-18` with four parts. Ranges count too:
    // month 13 and hour 24 fail, while hour 0 and minute 0 pass.
    const LabelCase cases[] = {
        {"202412241101", true},   {"2019103018", true},     {"2019-8-3-18-13", true}, {"2019-12-31-0-0", true},
        {"2019-08-3-18-13", false},  // the dash form has no leading zeros
        {"201912241101", true},   {"202413241101", false},  // month 13
        {"20241224110", false},   {"2024122411011", false}, {"2019-8-3-18", false}, {"", false},
        {"2019-8-3-24-0", false}, {"v202412241101", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(VersionTableReader::isLabel(c.label), c.valid) << c.label;
    }
}

TEST(VersionTableReader, NamesRowFaults) {
    const std::string bom = "\xEF\xBB\xBF";
    Findings findings("v.json");
    VersionTableReader::parse(bom +
                                  "[\n"
                                  "{\"name\":\"CAREER\",\"version\":\"202401010000\",\"dsc\":\"x\"},\n"
                                  "{\"name\":\"ITEM\",\"dsc\":\"x\",\"version\":\"1\",\"version\":\"202401010000\"},\n"
                                  "{\"name\":\"item_img\",\"dsc\":\"x\",\"version\":\"202401010000\"},\n"
                                  "{\"name\":\"PAYMENT_CONFIG_Version\",\"dsc\":\"x\",\"version\":\"2024\"}\n"
                                  "]",
                              findings);
    EXPECT_THAT(texts(findings),
                ElementsAre("v.json:2: row 1 must have the members \"name\", \"dsc\", \"version\" in this order, found "
                            "\"name\", \"version\", \"dsc\"",
                            "v.json:3: row 2 must have the members \"name\", \"dsc\", \"version\" in this order, found "
                            "\"name\", \"dsc\", \"version\", \"version\"",
                            "v.json:4: row 3: \"item_img\" is no key of upper-case words joined by \"_\"",
                            "v.json:5: row 4: \"2024\" is no version label (yyyyMMddHHmm, yyyyMMddHH or y-M-d-H-m)"));
}

TEST(VersionTableReader, ReportsBrokenJsonWithItsLineInsteadOfThrowingFromTheParser) {
    Findings findings("v.json");
    const auto rows = VersionTableReader::parse("\xEF\xBB\xBF[\n{\"name\":\"CAREER\",\n\"dsc\" \"x\"}]", findings);
    EXPECT_TRUE(rows.empty());
    ASSERT_EQ(findings.violations().size(), 1u);
    EXPECT_EQ(findings.violations()[0].line, 3u);
    EXPECT_THAT(findings.violations()[0].what, HasSubstr("not well-formed JSON: parse error"));
}

// --- banned words

TEST(BannedWordsReader, ReadsCrlfAndLfListsAlike) {
    // The carriage return belongs to the line end: left on the words, it would make this list
    // differ from its LF twin below.
    const auto crlf = BannedWordsReader::read(fixture("words_crlf.txt"));
    EXPECT_THAT(crlf, ElementsAre("外挂", "代练", "GM", "加QQ领奖"));
    EXPECT_EQ(BannedWordsReader::read(fixture("words_lf.txt")), crlf);  // its last line has no line feed
}

TEST(BannedWordsReader, NamesBlankLinesBlanksAndBadBytes) {
    Findings findings("w.txt");
    const auto words = BannedWordsReader::parse("外挂\n\n代练\n GM\nok\xC3\n", findings);
    EXPECT_THAT(words, ElementsAre("外挂", "代练"));
    EXPECT_THAT(texts(findings),
                ElementsAre("w.txt:2: blank line", "w.txt:4: blanks around the entry", "w.txt:5: not UTF-8"));
}

// --- feature panels

TEST(PanelReader, KeepsMissingAndEmptyElementsApart) {
    const auto panels = PanelReader::read(fixture("panel_edge.xml"));
    ASSERT_EQ(panels.size(), 3u);

    const auto& bare = panels[0];  // name and openLevel alone make a whole entry
    EXPECT_EQ(bare.name, "telegrame");
    EXPECT_EQ(bare.openLevel, 8);
    // This asks whether the elements stood in the file, not what they said: an `isclosed` holding
    // false would count as present.
    EXPECT_FALSE(bare.systemId || bare.isclosed || bare.openSpeakArr || bare.needCleanUnlockMark ||
                 bare.bottomBarType || bare.lockTips);

    const auto& full = panels[1];
    // Two levels of optional: the outer says that the element stands, the inner that it holds a
    // value. Spelling out the type makes the check cover both.
    EXPECT_EQ(full.systemId, std::optional<std::optional<int>>(6));
    EXPECT_EQ(full.isclosed, true);
    EXPECT_THAT(*full.openSpeakArr, ElementsAre(416, 417));
    EXPECT_EQ(full.needCleanUnlockMark, std::optional<std::optional<bool>>(false));
    EXPECT_EQ(full.bottomBarType, "rightBarOpen");
    EXPECT_THAT(*full.lockTips, ElementsAre(3, 2, 1));

    const auto& empty = panels[2];  // elements that stand with empty text
    ASSERT_TRUE(empty.systemId && empty.openSpeakArr && empty.needCleanUnlockMark && empty.bottomBarType);
    EXPECT_FALSE(empty.systemId->has_value());
    EXPECT_TRUE(empty.openSpeakArr->empty());
    EXPECT_FALSE(empty.needCleanUnlockMark->has_value());
    EXPECT_EQ(*empty.bottomBarType, "");
    // Checks that the element is missing, not that it says false. An empty `isclosed` is refused
    // as a fault, so the field needs no inner optional.
    EXPECT_FALSE(empty.isclosed);
    EXPECT_THAT(*empty.lockTips, ElementsAre(2, 4));
}

TEST(PanelReader, NamesEntryFaults) {
    Findings findings("p.xml");
    PanelReader::parse("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<config>\n"
                       "<panel><name>a</name></panel>\n"
                       "<panel><name>b</name><openLevel>-1</openLevel><lockTips>1_2_3_4</lockTips></panel>\n"
                       "<panel id=\"3\"><name>c</name><openLevel>1</openLevel><isclosed></isclosed></panel>\n"
                       "<panel><name>d</name><openLevel>1</openLevel><openSpeakArr>416, 417</openSpeakArr>"
                       "<bottomBarType>topBarOpen</bottomBarType></panel>\n"
                       "<tab/>\n"
                       "</config>\n",
                       findings);
    EXPECT_THAT(texts(findings),
                ElementsAre("p.xml:3: `panel` lacks `openLevel`",
                            "p.xml:4: `openLevel` must be a decimal integer from 0 up, found \"-1\"",
                            "p.xml:4: `lockTips` must be two or three decimal integers joined by \"_\", found \"1_2_3_4\"",
                            "p.xml:5: `panel` must have no attributes, found `id`",
                            "p.xml:5: `isclosed` must be \"true\" or \"false\", found \"\"",
                            "p.xml:6: `openSpeakArr` must be empty or decimal integers joined by \",\", found \"416, 417\"",
                            "p.xml:6: `bottomBarType` must be \"leftBarOpen\", \"rightBarOpen\" or empty, found "
                            "\"topBarOpen\"",
                            "p.xml:7: unknown element `tab` in `config`"));
}

// --- collection groups

TEST(CollectionGroupReader, ReadsTheOddEntriesAndUnsortedLists) {
    const auto table = CollectionGroupReader::read(fixture("groups_edge.json"));
    EXPECT_THAT(table.backgrounds.at(3), ElementsAre(4, 1));  // file order, not sorted
    EXPECT_TRUE(table.backgrounds.at(1).empty());
    ASSERT_EQ(table.groups.size(), 3u);
    const auto& first = table.groups[0];
    ASSERT_EQ(first.pos.size(), 3u);
    EXPECT_THAT(first.pos[0].points, ElementsAre(Point{-17, 36}, Point{7, 42}));
    EXPECT_EQ(first.pos[1].playerId, 230963);
    EXPECT_THAT(first.pos[1].points, ElementsAre(Point{606, 161}));
    EXPECT_THAT(first.pos[2].points, ElementsAre(Point{30, 145}, Point{39, 396}, Point{695, 379}));
    // Lookup goes by group id, not by index: id 4 is found below in a table of three groups. A
    // record with an empty `pos` is allowed.
    EXPECT_TRUE(table.group(2)->pos.empty());
    EXPECT_EQ(table.backgroundOf(2), std::nullopt);  // has a record, stands in no list
    EXPECT_EQ(table.backgroundOf(4), 3);
    EXPECT_EQ(table.group(4)->pos[1].playerId, 41);  // one player in two groups
}

TEST(CollectionGroupReader, NamesRecordFaults) {
    Findings findings("g.json");
    // Row n stands on line n + 1. In row 4 the second entry repeats player 7, `8:1:2:3` has an x
    // without its y, and -9 is no player id. Row 5 breaks two rules, record order and the range of
    // `type`, and gets both reported.
    CollectionGroupReader::parse(
        "[\n"
        "{\"name\":\"bglist\",\"type\":1,\"list\":[1,2]},\n"
        "{\"name\":\"bglist\",\"type\":2,\"list\":[2,43]},\n"
        "{\"name\":\"bglist\",\"type\":1,\"list\":[]},\n"
        "{\"name\":\"playerpos\",\"desc\":\"a\",\"id\":1,\"pos\":\"7:1:2:3:4|7:5:6:7:8|8:1:2:3|-9:1:2\"},\n"
        "{\"name\":\"bglist\",\"type\":7,\"list\":[]},\n"
        "{\"name\":\"playerpos\",\"desc\":\"b\",\"id\":1.5,\"pos\":\"\"},\n"
        "{\"name\":\"panel\"}\n"
        "]",
        findings);
    EXPECT_THAT(texts(findings),
                ElementsAre("g.json:3: row 2: group 2 stands in two background lists",
                            "g.json:3: row 2: \"list\" holds 43, which is no group id from 1 to 42",
                            "g.json:4: row 3: background 1 has a second list",
                            "g.json:5: row 4: player 7 stands twice in group 1",
                            "g.json:5: row 4: entry \"8:1:2:3\" must be a player id and x:y points joined by \":\"",
                            "g.json:5: row 4: entry \"-9:1:2\" must be a player id and x:y points joined by \":\"",
                            "g.json:6: row 5: background lists must all come before the player positions",
                            "g.json:6: row 5: \"type\" must be an integer from 1 to 6, found 7",
                            "g.json:7: row 6: \"id\" must be an integer from 1 to 42, found 1.5",
                            "g.json:8: row 7 must be an object whose \"name\" is \"bglist\" or \"playerpos\"",
                            "g.json:2: group 2 of a background list has no player positions"));
}

}  // namespace
