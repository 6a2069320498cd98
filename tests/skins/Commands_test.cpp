#include "skins/BuiltLibraries.h"
#include "skins/FixtureLibraries.h"
#include "skins/SkinListing.h"
#include "skins/SkinPlay.h"

#include <gtest/gtest.h>

#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

TEST(SkinListing, JsonGivesChildrenByKindAndScriptsInCatalogueOrder) {
    const auto listing = host::skins::listingJson(skins::fixtureLibraries());
    ASSERT_EQ(listing["libraries"].size(), 2u);
    EXPECT_EQ(listing["libraries"][1].dump(),
              R"({"name":"FixtureB","buttonClass":null,"skins":[{"class":"Skin_Shared_Pop","timeline":false,)"
              R"("children":{"text":[],"clip":["bg","closeBtn"],"button":[],"art":[]},)"
              R"("frameScripts":[{"frame":3,"actions":["stop","dispatch complete"]}]}]})");
    const auto& first = listing["libraries"][0];
    EXPECT_EQ(first["name"], "1stFixture");
    EXPECT_EQ(first["buttonClass"], "TouchButton_FirstFixture");
    EXPECT_EQ(first["skins"][0]["children"]["button"].dump(), R"(["okBtn","plainBtn"])");
    EXPECT_EQ(first["skins"][2]["timeline"], true);
    EXPECT_EQ(first["skins"][3]["children"]["art"].dump(), R"([{"name":"coin","class":"Skin_Fixture_Coin"}])");
    EXPECT_EQ(first["skins"][1]["frameScripts"].dump(), R"([{"frame":1,"actions":["params getOldAwardBtn"]}])");
}

struct PlayCase {
    const char* name;
    host::skins::PlayRequest request;
    const char* printed;
};

const PlayCase kPlayCases[] = {
    {"RunsTheSkinsOwnFramesByDefault", {"FixtureB", "Skin_Shared_Pop", {}, {}, {}}, "3 complete\nend 3 stopped\n"},
    {"StopThenDispatchLetsAListenerPlayOn",
     {"FixtureB", "Skin_Shared_Pop", 5, {{"complete", "play"}}, {}},
     "3 complete\nend 2 playing\n"},
    {"AListenerJumpsAndPlays",
     {"FixtureB", "Skin_Shared_Pop", 4, {{"complete", "2"}}, {}},
     "3 complete\n3 complete\nend 2 playing\n"},
    {"AListenerOfAnEventNeverSentDoesNothing",
     {"FixtureB", "Skin_Shared_Pop", 1, {{"ready", "stop"}}, {}},
     "end 1 playing\n"},
    {"TheGameActsRightAfterItsTick", {"1stFixture", "Skin_Fixture_Holder", 4, {}, {{2, "stop"}}}, "end 2 stopped\n"},
    {"ActsOnOneTickAreDoneInTheOrderGiven",
     {"1stFixture", "Skin_Fixture_Holder", 4, {}, {{2, "stop"}, {2, "play"}}},
     "end 4 playing\n"},
    {"ActsAreDoneInTickOrderWhateverTheirOrderGiven",
     {"1stFixture", "Skin_Fixture_Holder", 6, {}, {{4, "play"}, {1, "stop"}}},
     "end 3 playing\n"},
    {"AnActAfterTheEndReplaysTheClipToItsEndAgainByDefault",
     {"FixtureB", "Skin_Shared_Pop", {}, {}, {{3, "1"}}},
     "3 complete\n3 complete\nend 3 stopped\n"},
};

class SkinPlay : public ::testing::TestWithParam<PlayCase> {};

TEST_P(SkinPlay, PrintsFrameEventsAndTheEnd) {
    std::ostringstream out, err;
    host::skins::playSkin(GetParam().request, skins::fixtureLibraries(), out, err);
    EXPECT_EQ(out.str(), GetParam().printed);
    EXPECT_EQ(err.str(), "");
}

INSTANTIATE_TEST_SUITE_P(Fixtures, SkinPlay, ::testing::ValuesIn(kPlayCases),
                         [](const auto& param) { return std::string(param.param.name); });

TEST(SkinPlayErrors, NameWhatIsWrong) {
    std::ostringstream out, err;
    const auto message = [&](host::skins::PlayRequest request) {
        try {
            host::skins::playSkin(request, skins::fixtureLibraries(), out, err);
        } catch (const std::exception& e) {
            return std::string(e.what());
        }
        return std::string("no error");
    };
    EXPECT_EQ(message({"FixtureB", "Skin_Shared_Pop", {}, {{"complete", "9"}}, {}}), "frame 9 is outside 1..3");
    EXPECT_EQ(message({"FixtureB", "Skin_Shared_Pop", {}, {{"complete", "jump"}}, {}}),
              "action \"jump\" is not play, stop or a frame number");
    EXPECT_EQ(message({"FixtureB", "Skin_Shared_Pop", {}, {}, {{1, "0"}}}), "frame 0 is outside 1..3");
    EXPECT_EQ(message({"FixtureB", "Skin_Shared_Pop", 5, {}, {{6, "play"}}}), "tick 6 is after the last tick, 5");
    EXPECT_EQ(message({"FixtureB", "Skin_Other", {}, {}, {}}), "unknown class \"Skin_Other\" of library \"FixtureB\"");
    EXPECT_EQ(message({"Nowhere", "Skin_Shared_Pop", {}, {}, {}}), "unknown skin library \"Nowhere\"");
    EXPECT_EQ(out.str(), "");
    EXPECT_THROW(host::skins::parseListener("complete"), std::invalid_argument);
    EXPECT_EQ(host::skins::parseListener("state1=47").action, "47");
}

TEST(SkinPlayErrors, ATickIsAWholeNumberFromZero) {
    for (const char* text : {"play", "=play", "x=play", "-1=play", "1.5=play", "2x=stop"}) {
        SCOPED_TRACE(text);
        EXPECT_THROW(host::skins::parseTickAction(text), std::invalid_argument);
    }
    const auto act = host::skins::parseTickAction("130=129");
    EXPECT_EQ(act.tick, 130);
    EXPECT_EQ(act.action, "129");
}

// The match start animation holds on frame 1 until the game plays it, and holds again on 128
// until a second play takes it through 129 to 146.
struct StartAnimationCase {
    const char* name;
    std::vector<host::skins::TickAction> acts;
    const char* printed;
};

const StartAnimationCase kStartAnimationCases[] = {
    {"WithoutTheGameItHoldsOnItsFirstFrame", {}, "end 1 stopped\n"},
    {"PlayedBeforeItsFirstTickItsOwnStopWins", {{0, "play"}}, "end 1 stopped\n"},
    {"PlayedAfterItsFirstTickItRunsToItsHold", {{1, "play"}}, "110 state1\nend 128 stopped\n"},
    {"PlayedAgainAfterTheHoldItReachesItsEnd", {{1, "play"}, {130, "play"}}, "110 state1\nend 146 stopped\n"},
};

class StartAnimationPreview : public ::testing::TestWithParam<StartAnimationCase> {};

TEST_P(StartAnimationPreview, FollowsTheGamesActs) {
    std::ostringstream out, err;
    host::skins::playSkin({"Game", "Skin_Game_Start_Animation", {}, {}, GetParam().acts}, skins::builtLibraries(), out,
                          err);
    EXPECT_EQ(out.str(), GetParam().printed);
}

INSTANTIATE_TEST_SUITE_P(Acts, StartAnimationPreview, ::testing::ValuesIn(kStartAnimationCases),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
