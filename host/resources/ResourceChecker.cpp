/*
 * Runs five readers over the shipped files and gathers their violations and entry counts in one
 * report. Each file gets its own Findings, filled first by loading, then by the reader's parse,
 * then by a callback that may add further rules, and copied to the report at the end. A violation
 * in one file does not keep the next from being checked. The further rules wait for findings that
 * are still clean, because a broken table would make them repeat faults already reported.
 */
#include "resources/ResourceChecker.h"

#include "resources/BannedWordsReader.h"
#include "resources/CollectionGroupReader.h"
#include "resources/ConfigReader.h"
#include "resources/PanelReader.h"
#include "resources/TextFile.h"
#include "resources/VersionTableReader.h"

#include <string>

namespace host::resources {

namespace {

// Reads one file with Reader, keeping every violation in report, and hands what was read to
// more, which may add the table's own rules.
template <class Reader, class More>
void checkFile(const std::filesystem::path& path, CheckReport& report, More&& more) {
    Findings findings(path.string());
    // A file that cannot be loaded skips both parse and more, so its count in the report is left
    // untouched. A file that loads reaches more even with violations, which is why the callbacks
    // ask clean() themselves.
    if (const auto text = loadText(path, findings)) {
        more(Reader::parse(*text, findings), findings);
    }
    report.violations.insert(report.violations.end(), findings.violations().begin(), findings.violations().end());
}

// Rows are matched by position, not looked up by name. If ITEM were missing from row 2, RULE would
// be reported in its place and the shift would carry on through the rows after it, besides the
// wrong count.
void checkVersionKeys(const std::vector<VersionRow>& rows, Findings& findings) {
    const auto& keys = ResourceChecker::versionKeys();
    for (std::size_t index = 0; index < rows.size() && index < keys.size(); ++index) {
        // Rows count from 1 and indices from 0, so index 57 is row 58, whose name is left free.
        if (index + 1 != ResourceChecker::kRemoteSkinRow && rows[index].name != keys[index]) {
            findings.add(rows[index].line, "row " + std::to_string(index + 1) + " must be \"" + std::string(keys[index]) +
                                               "\", found \"" + rows[index].name + "\"");
        }
    }
    if (rows.size() != keys.size()) {
        findings.add(rows.empty() ? 1 : rows.back().line,
                     "the table must hold " + std::to_string(keys.size()) + " rows, found " + std::to_string(rows.size()));
    }
}

void checkGroupsComplete(const CollectionGroupTable& table, Findings& findings) {
    for (int type = 1; type <= CollectionGroupReader::kBackgroundTypes; ++type) {
        if (!table.backgrounds.contains(type)) {
            findings.add(0, "no background list of type " + std::to_string(type));
        }
    }
    for (int id = 1; id <= CollectionGroupReader::kMaxGroupId; ++id) {
        if (table.group(id) == nullptr) {
            findings.add(0, "no player-position record for group " + std::to_string(id));
        }
    }
}

}  // namespace

CheckReport ResourceChecker::check(const ResourceFiles& files) {
    CheckReport report;
    checkFile<ConfigReader>(files.config, report, [](const LauncherConfig&, Findings&) {});
    checkFile<VersionTableReader>(files.versionTable, report, [&report](const std::vector<VersionRow>& rows, Findings& f) {
        // Keys are only compared on a table that read cleanly, lest one fault be reported twice.
        if (f.clean()) {
            checkVersionKeys(rows, f);
        }
        report.versionRows = rows.size();
    });
    checkFile<BannedWordsReader>(files.bannedWords, report, [&report](const std::vector<std::string>& words, Findings& f) {
        if (words.empty() && f.clean()) {
            f.add(0, "the list holds no entry");
        }
        report.bannedWords = words.size();
    });
    checkFile<PanelReader>(files.panels, report, [&report](const std::vector<Panel>& panels, Findings& f) {
        // PanelReader also returns no panels when the document fails to load, so emptiness is
        // reported only when nothing else was.
        if (panels.empty() && f.clean()) {
            f.add(0, "the table holds no panel");
        }
        report.panels = panels.size();
    });
    checkFile<CollectionGroupReader>(files.collectionGroups, report,
                                     [&report](const CollectionGroupTable& table, Findings& f) {
                                         if (f.clean()) {
                                             checkGroupsComplete(table, f);
                                         }
                                         report.collectionGroups = table.groups.size();
                                     });
    return report;
}

// A key's place in this list is its row number, so adding or removing one before row 58 means
// changing kRemoteSkinRow as well. Names are compared exactly, letter case included, and the
// length of the list is the number of rows the file must hold.
const std::vector<std::string_view>& ResourceChecker::versionKeys() {
    static const std::vector<std::string_view> keys{
        "CAREER", "ITEM", "RULE", "PLAYER_CHANGE", "CHARACTER_CHANGE", "VIP_R_C", "BOARD_MISSION",
        "CONTEXT_SHARE_JERSEY_CONTENT", "CONTEXT_PRELOADINFO", "CONTEXT_GLORY_VERSION",
        "CONTEXT_SEARCHPLAYERINFO_VERSION", "OPRATE_EVENT_IMG", "ACTIVITY_COACH_IMG", "STARWAY_IMG", "STARWAY_PLAYER",
        "LEAGUE_IMG", "ACTIVITY_IMG", "TEAMLOGO_IMG", "ITEM_IMG", "CLUB_IMG", "NATIONAL_FLAG_IMG", "SPF_IMG",
        "CLPS_IMG", "COACHSHADOW_IMG", "POKEDEXGROUP_IMG", "PLAYER_IMG", "TEAMLOGO_S_IMG", "OPERATE_EVENT_IMG",
        "RICH_BATTLE", "SERVERURL_BARCODE_IMG", "FRIEND_LOTTERY_RULE", "TOUR_GAME", "COMPETITION_GAME", "GLORY_IMG",
        "USER_AGREEMENT", "GUIDE_IMG", "CAREER_STAR_IMG", "CL_ITEM_HEAD", "TEAMPICTURE_JERSEY_IMG",
        "DRESSINGROOM_JERSEY_IMG", "STRIPETEXTURE_IMG", "NOTICE_BG_IMG", "CLUBLOGOS_IMG", "CONTEXT_LOADING_PAGE",
        "ACHIEVEMENT_IMG", "EUROPA_IMG", "EXCHANGE_COIN_IMG", "POPUP_IMG", "SALE_PLAYER", "ALLSTARGAME_PLAYER",
        "CROSSALLIANCE_IMG", "CHAMPION_IMG", "CHAMPIONSLEAGUE_IMG", "CHAMPIONSHIP_IMG", "COACH_CHALLENGE_IMG",
        "CSCHAMPIONSHIP_IMG", "SPECIALTRAINITEM_IMG",
        "REMOTE_SKIN_LIBRARY",  // row 58: ours to name
        "DAILYWELFARE_RULE", "FACEMAKER_SAVE_IMG", "LEGEND_PALACE_IMG", "CONTEXT_PLAYERPALACE_RULE_Version",
        "CONTEXT_PLAYEREXCHANGE_RULE_Version", "FOOTBALL_NEWSPAPER", "POKEDEX_INFO_DATA", "PAYMENT_CONFIG_Version",
        "COMBAT_STYLE_INFO", "SHOPPLAYER_INFO_DATA", "LEGNEDSHOPPLAYER_INFO_DATA", "YOUTH_TRAIN_RULE",
        "YOUTH_PLAYER_VERSION", "YOUTH_PLAYERINFO_VERSION", "CSCAMP_CHALLENGEALL_RULE_VERSION",
        "CONTEXT_TIMINGPLAYER_RULE_Version", "TIMINGPLAYER_IMG", "SUBTRAIN_LEVEL_RULE_VERSION",
        "CONTEXT_DRESS_VERSION", "CONTEXT_TITLE_VERSION", "SUBTRAIN_TITLE_RULE_VERSION", "PLAYER_SKIN_VERSION",
        "GENRERULE_VERSION"};
    return keys;
}

}  // namespace host::resources
