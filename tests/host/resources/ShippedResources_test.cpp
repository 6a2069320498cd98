/*
 * Reads the shipped resource files through their readers and pins what they hold: fixed values,
 * row counts, list order and the odd cases other code might trip over. It complements tests on
 * made-up input, so a deliberate change to the shipped data has to be repeated here. Values that
 * may differ from build to build are checked for their shape only. ASSERT guards the places where
 * a later line would index or dereference what was read.
 */
#include "resources/BannedWordsReader.h"
#include "resources/CollectionGroupReader.h"
#include "resources/ConfigReader.h"
#include "resources/PanelReader.h"
#include "resources/VersionTableReader.h"
#include "host/resources/ResourcePaths.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <map>
#include <set>

namespace {

using namespace host::resources;
using resources_test::shippedFiles;
using ::testing::ElementsAre;

TEST(ShippedConfig, HoldsTheDesignValuesAndTheBuildSettings) {
    const auto config = ConfigReader::read(shippedFiles().config);
    EXPECT_EQ(config.displayVersion, "10.7.0");
    EXPECT_EQ(config.readLangType, "BIN_TYPE");
    EXPECT_EQ(config.lang, "zh-cn");
    EXPECT_EQ(config.versionName, "China");
    // The address, `server_id` and `channe_info` are checked for form and length, which leaves
    // their actual values free.
    EXPECT_TRUE(config.server_ip.starts_with("https://"));
    EXPECT_TRUE(config.server_ip.ends_with("/"));
    EXPECT_EQ(config.server_id.size(), 3u);
    EXPECT_EQ(config.channe_info.size(), 2u);
}

TEST(ShippedConfig, CarriesTheAnalyticsIdOnlyInsideAComment) {
    std::ifstream in(shippedFiles().config);
    const std::string text{std::istreambuf_iterator<char>(in), {}};
    const auto comment = text.find("<!--<dataeyeID>");
    // Must stop here if the comment is absent: npos is the largest size_t, so the first order
    // check below would pass by itself.
    ASSERT_NE(comment, std::string::npos);
    EXPECT_LT(text.find("</displayVersion>"), comment);
    EXPECT_LT(comment, text.find("<channe_info>"));
    // the reader sees no such element: a tenth element would be reported as unknown
    Findings findings("plk_config.xml");
    ConfigReader::parse(text, findings);
    EXPECT_TRUE(findings.clean());
}

TEST(ShippedVersionTable, HoldsTheKeysInOrderWithTheTellingLabels) {
    const auto rows = VersionTableReader::read(shippedFiles().versionTable);
    ASSERT_EQ(rows.size(), 81u);
    std::map<std::string, std::string> labels;
    for (const auto& row : rows) {
        labels[row.name] = row.version;
    }
    EXPECT_EQ(rows[57].version, "202101221613");
    EXPECT_EQ(labels.at("COACHSHADOW_IMG"), "2019103018");
    for (const char* key : {"LEAGUE_IMG", "TOUR_GAME", "COMPETITION_GAME", "USER_AGREEMENT", "EUROPA_IMG",
                            "EXCHANGE_COIN_IMG"}) {
        EXPECT_EQ(labels.at(key), "2019-8-3-18-13") << key;
    }
    // Two keys that differ by one letter, and both have to stay; merging them as a spelling
    // correction would break this.
    EXPECT_TRUE(labels.contains("OPRATE_EVENT_IMG") && labels.contains("OPERATE_EVENT_IMG"));
    std::size_t twelveDigits = 0;
    std::string latest;
    for (const auto& row : rows) {
        // The length alone is not enough, since a dash label such as `2019-8-3-1-1` also has 12
        // characters. With equal length and the year in front, comparing the strings gives the
        // order in time, so std::max finds the latest label.
        if (row.version.size() == 12 && row.version.find('-') == std::string::npos) {
            ++twelveDigits;
            latest = std::max(latest, row.version);
        }
    }
    // The 81 rows split into 74 labels of twelve digits, one of ten (`COACHSHADOW_IMG`) and the
    // six dash labels checked above.
    EXPECT_EQ(twelveDigits, 74u);
    EXPECT_EQ(latest, "202412241101");
    EXPECT_EQ(labels.at("POKEDEX_INFO_DATA"), latest);
}

// Counts characters by skipping UTF-8 continuation bytes, whose top two bits are 10. Two Chinese
// characters of three bytes each take 6 bytes and count as 2. The input must be valid UTF-8.
std::size_t characters(const std::string& utf8) {
    return static_cast<std::size_t>(
        std::count_if(utf8.begin(), utf8.end(), [](char c) { return (static_cast<unsigned char>(c) & 0xC0) != 0x80; }));
}

// Holds for our list and for the release list a build may name instead.
TEST(ShippedBannedWords, BeginsWithTwoCharacterEntries) {
    const auto words = BannedWordsReader::read(shippedFiles().bannedWords);
    ASSERT_GE(words.size(), 2u);
    EXPECT_EQ(characters(words[0]), 2u) << words[0];
    EXPECT_EQ(characters(words[1]), 2u) << words[1];
}

TEST(ShippedPanels, HoldEveryEntryShapeAndTheOpenLevels) {
    const auto panels = PanelReader::read(shippedFiles().panels);
    std::set<std::string> shapes;
    std::set<int> levels;
    bool someClosed = false;
    for (const auto& panel : panels) {
        // one letter per optional element that stands, "-" where it does not
        std::string shape;
        shape += panel.systemId ? 's' : '-';
        shape += panel.isclosed ? 'c' : '-';
        shape += panel.openSpeakArr ? 'o' : '-';
        shape += panel.needCleanUnlockMark ? 'n' : '-';
        shape += panel.bottomBarType ? 'b' : '-';
        shape += panel.lockTips ? 'l' : '-';
        shapes.insert(shape);
        levels.insert(panel.openLevel);
        someClosed = someClosed || panel.isclosed == true;
    }
    // The letters keep the order of the checks above, so `sco-bl` is a panel with everything but
    // `needCleanUnlockMark`, and six dashes mean `name` and `openLevel` alone. Further shapes may
    // occur without failing the test.
    for (const char* shape : {"sconbl", "sconb-", "sco-bl", "sc-nb-", "------"}) {
        EXPECT_TRUE(shapes.contains(shape)) << shape;
    }
    for (int level : {0, 3, 5, 6, 8, 15, 18, 28, 30, 32, 40, 41}) {
        EXPECT_TRUE(levels.contains(level)) << level;
    }
    EXPECT_TRUE(someClosed);
}

TEST(ShippedCollectionGroups, HoldTheSixBackgroundListsAsGiven) {
    const auto table = CollectionGroupReader::read(shippedFiles().collectionGroups);
    // ElementsAre compares the order too, and the lists are not sorted: list 3 ends in 33, 6, 38.
    // Together they hold 38 of the 42 groups.
    EXPECT_THAT(table.backgrounds.at(1), ElementsAre(10, 11, 12, 17, 23, 32));
    EXPECT_THAT(table.backgrounds.at(2), ElementsAre(1, 2, 3, 4, 7, 9, 26, 39, 40, 41, 42));
    EXPECT_THAT(table.backgrounds.at(3), ElementsAre(13, 18, 20, 22, 24, 25, 33, 6, 38));
    EXPECT_THAT(table.backgrounds.at(4), ElementsAre(14, 16, 19));
    EXPECT_THAT(table.backgrounds.at(5), ElementsAre(15, 28, 29));
    EXPECT_THAT(table.backgrounds.at(6), ElementsAre(30, 34, 35, 31, 36, 37));
}

TEST(ShippedCollectionGroups, HoldFortyTwoGroupsWithTheirOddCases) {
    const auto table = CollectionGroupReader::read(shippedFiles().collectionGroups);
    ASSERT_EQ(table.groups.size(), 42u);
    for (int id = 1; id <= 42; ++id) {
        const auto* group = table.group(id);
        ASSERT_NE(group, nullptr) << id;
        const bool empty = id == 5 || id == 21 || id == 27;
        EXPECT_EQ(group->pos.empty(), empty) << id;
        if (!empty) {
            EXPECT_GE(group->pos.size(), 2u) << id;
            EXPECT_LE(group->pos.size(), 8u) << id;
        }
        // The four groups in no list are 5, 21 and 27, which have no players, and 8, which has
        // players but no background.
        EXPECT_EQ(table.backgroundOf(id).has_value(), !empty && id != 8) << id;
    }
    std::size_t threes = 0;
    std::size_t sevens = 0;
    bool negativeX = false;
    for (const auto& group : table.groups) {
        for (std::size_t at = 0; at < group.pos.size(); ++at) {
            const auto& entry = group.pos[at];
            // The counters are named after the numbers in an entry: a player id and one point make
            // three, an id and three points make seven. The single three must be followed directly
            // by the entry of player 220834, which is the single seven.
            if (entry.points.size() == 1) {
                ++threes;
                EXPECT_EQ(entry.playerId, 230963);
                ASSERT_LT(at + 1, group.pos.size());
                EXPECT_EQ(group.pos[at + 1].playerId, 220834);
                EXPECT_THAT(group.pos[at + 1].points,
                            ElementsAre(CollectionGroupTable::Point{30, 145}, CollectionGroupTable::Point{39, 396},
                                        CollectionGroupTable::Point{695, 379}));
            }
            sevens += entry.points.size() == 3 ? 1u : 0u;
            negativeX = negativeX || entry.points.front().x < 0;
        }
    }
    EXPECT_EQ(threes, 1u);
    EXPECT_EQ(sevens, 1u);
    EXPECT_TRUE(negativeX);
}

}  // namespace
