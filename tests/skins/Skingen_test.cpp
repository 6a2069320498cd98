/*
 * Runs the skingen tool as a separate process on faulty catalogues and checks how it refuses them.
 * A table gives each fault as the JSON of a skins array, with the message expected for it. The
 * test wraps that array in a full catalogue, writes it to a temporary directory, starts the tool
 * through the shell with its error stream sent to a file, and then checks the exit status, the
 * text and the output directory.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace {

namespace fs = std::filesystem;

// A catalogue that skingen must refuse, and what its message says after "<file>: ".
struct RefusedCase {
    // Names the test and its temporary directory, so it must be unique, alphanumeric and usable in
    // a file name.
    const char* name;
    const char* skins;  // the "skins" array of a library "Bad" with button class TouchButton_Bad
    const char* message;
};

// Places count from 0, so the second of two children is children[1], while frames count from 1:
// frame 11 is refused for a skin of 10. The two faults about timeline clip classes are reported by
// class name without an index; there, "Skin_B" exists but lacks "timeline": true.
const RefusedCase kRefused[] = {
    {"MisspelledMember", R"([{"class": "Skin_A", "frames": 1, "children": [{"name": "okBtn", "kind": "button", "paramAt": "frame1"}]}])",
     R"(skins[0] "Skin_A" children[0] "okBtn": unknown member "paramAt")"},
    {"UnknownKind", R"([{"class": "Skin_A", "children": [{"name": "t", "kind": "txt"}]}])",
     R"(skins[0] "Skin_A" children[0] "t": unknown kind "txt" (text, clip, button or art))"},
    {"SecondChildOfOneName", R"([{"class": "Skin_A", "children": [{"name": "t", "kind": "text"}, {"name": "t", "kind": "clip"}]}])",
     R"(skins[0] "Skin_A" children[1] "t": a second child named "t")"},
    {"ScriptPastTheLastFrame", R"([{"class": "Skin_A", "frames": 10, "frameScripts": [{"frame": 11, "actions": ["stop"]}]}])",
     R"(skins[0] "Skin_A" frameScripts[0]: frame 11 is past the skin's frames (10))"},
    {"PlayOfATextField", R"([{"class": "Skin_A", "frames": 2, "children": [{"name": "t", "kind": "text"}], "frameScripts": [{"frame": 2, "actions": ["play t"]}]}])",
     R"(skins[0] "Skin_A" frameScripts[0] actions[0]: "play t": "t" is not a clip)"},
    {"ParamsOfAButtonNotMarked", R"([{"class": "Skin_A", "children": [{"name": "b", "kind": "button"}], "frameScripts": [{"frame": 1, "actions": ["params b"]}]}])",
     R"(skins[0] "Skin_A" frameScripts[0] actions[0]: "params b": the button's params are not marked "paramsAt": "frame1")"},
    {"UnknownAction", R"([{"class": "Skin_A", "frameScripts": [{"frame": 1, "actions": ["gotoAndPlay"]}]}])",
     R"(skins[0] "Skin_A" frameScripts[0] actions[0]: "gotoAndPlay" needs a frame number)"},
    {"ClipClassThatIsNoTimelineClip", R"([{"class": "Skin_A", "children": [{"name": "c", "kind": "clip", "class": "Skin_B"}]}, {"class": "Skin_B"}])",
     R"(skin "Skin_A": child "c": "Skin_B" is no timeline clip of this library)"},
    {"TimelineClipHoldingItself", R"([{"class": "Bad_LoopClip", "timeline": true, "children": [{"name": "c", "kind": "clip", "class": "Bad_LoopClip"}]}])",
     R"(timeline clip "Bad_LoopClip" contains itself)"},
    {"MotionWithATargetAndUnnamed", R"([{"class": "Skin_A", "frames": 2, "children": [{"name": "c", "kind": "clip"}], "motion": [{"target": "c", "unnamed": true, "from": 1, "to": 2, "keyframes": [{"frame": 1}]}]}])",
     R"(skins[0] "Skin_A" motion[0]: a motion has a target or is unnamed, not both)"},
    {"MotionUnnamedFalse", R"([{"class": "Skin_A", "frames": 2, "motion": [{"unnamed": false, "from": 1, "to": 2, "keyframes": [{"frame": 1}]}]}])",
     R"(skins[0] "Skin_A" motion[0]: unnamed must be true)"},
    {"ArtWithoutClass", R"([{"class": "Skin_A", "children": [{"name": "coin", "kind": "art"}]}])",
     R"(skins[0] "Skin_A" children[0] "coin": an art child needs its "class")"},
    {"ChildNamedLikeTheChildTable", R"([{"class": "Skin_A", "children": [{"name": "kChildren", "kind": "text"}]}])",
     R"(skins[0] "Skin_A" children[0] "kChildren": the name "kChildren" is taken by the generated class)"},
    {"ChildNamedLikeAMotionPart", R"([{"class": "Skin_A", "children": [{"name": "motionPart0", "kind": "clip"}]}])",
     R"(skins[0] "Skin_A" children[0] "motionPart0": the name "motionPart0" is taken by the generated class)"},
    {"ChildNamedLikeTheRuntime", R"([{"class": "Skin_A", "children": [{"name": "skinRuntime", "kind": "clip"}]}])",
     R"(skins[0] "Skin_A" children[0] "skinRuntime": the name "skinRuntime" is taken by the generated class)"},
};

class Skingen : public ::testing::TestWithParam<RefusedCase> {};

TEST_P(Skingen, RefusesWithTheFileAndThePlace) {
    // One directory per case, so cases run at the same time do not overwrite each other's files.
    const fs::path dir = fs::temp_directory_path() / ("skingen_test_" + std::string(GetParam().name));
    fs::create_directories(dir);
    const fs::path catalogue = dir / "catalogue.json";
    // The stream is a temporary and closes at the end of this statement, so the whole text is
    // written out before the tool starts.
    std::ofstream(catalogue) << R"({"library": "Bad", "identifier": "Bad", "buttonClass": "TouchButton_Bad", "skins": )"
                             << GetParam().skins << "}";
    const fs::path errors = dir / "errors.txt";
    const std::string command = std::string(TOUCHLINE_BINARY_DIR) + "/tools/skingen/skingen " + (dir / "out").string() +
                                " Table " + catalogue.string() + " 2> " + errors.string();
    // A tool that could not be started would also give a nonzero status; the exact text below is
    // what ties the failure to this fault.
    EXPECT_NE(std::system(command.c_str()), 0);
    std::ifstream in(errors);
    std::stringstream text;
    text << in.rdbuf();
    // The whole error output has to match, final newline included, so one extra line fails the
    // case.
    EXPECT_EQ(text.str(), "skingen: " + catalogue.string() + ": " + GetParam().message + "\n");
    // A refused catalogue must leave no output behind, not even an empty directory.
    EXPECT_FALSE(fs::exists(dir / "out"));
    fs::remove_all(dir);
}

INSTANTIATE_TEST_SUITE_P(Catalogues, Skingen, ::testing::ValuesIn(kRefused),
                         [](const auto& param) { return std::string(param.param.name); });

}  // namespace
