/*
 * Reads a skin catalogue from JSON into a Library and refuses it at the first error with a
 * CatalogueError that names the place. Control runs from readCatalogue through readSkin to the
 * children, frame scripts and motions, each step checking its own members before it stores them.
 * Children are read before the scripts and motions that refer to them, and the library's button
 * class before the skins. References between skins wait until every skin is in, and the search for
 * nesting cycles comes after those references are known to resolve. checkLibraries then compares
 * finished libraries with each other.
 */
#include "CatalogueReader.h"

#include "CppText.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <initializer_list>
#include <set>
#include <sstream>
#include <string>
#include <string_view>

namespace skingen {
namespace {

// Names the generated constructor gives its own locals, parameters and table, which a child's
// field of the same name would hide.
bool takenByGeneratedCode(const std::string& field) {
    if (field == "motionPlayback" || field == "kChildren" || field == "skinRuntime" || field == "skinClasses") return true;
    const std::string_view motionPart = "motionPart";
    // Only the prefix followed by nothing but digits is taken: "motionPart3" is refused,
    // "motionPartA" is free. The size test is needed because a search that starts at the end of
    // the text also returns npos, which would refuse a bare "motionPart" too.
    return field.starts_with(motionPart) && field.size() > motionPart.size() &&
           field.find_first_not_of("0123456789", motionPart.size()) == std::string::npos;
}

using json = nlohmann::ordered_json;

// Where in the file a value sits, for messages: `skins[2] "Skin_X" children[0] "bg"`.
class Place {
public:
    explicit Place(std::string path) : path_(std::move(path)) {}
    // Returns an extended copy, so one outer place serves all its siblings. Steps are joined by a
    // space, and the first one gets none in front.
    Place at(const std::string& step) const {
        Place inner = *this;
        inner.where_ += (inner.where_.empty() ? "" : " ") + step;
        return inner;
    }
    // Does not return, so code after a failed check may rely on what was checked. At the top of
    // the file the message is just path and text; further in, the steps stand between them.
    [[noreturn]] void fail(const std::string& what) const {
        throw CatalogueError(path_ + ": " + (where_.empty() ? "" : where_ + ": ") + what);
    }

private:
    std::string path_;
    std::string where_;
};

// Runs before the item has been validated, so it must cope with an item that is no object or whose
// name is missing or not a text. Such an item is named by its index alone, as in `children[3]`.
std::string indexed(const std::string& member, std::size_t index, const json& item, const char* nameKey) {
    std::string step = member + "[" + std::to_string(index) + "]";
    if (item.is_object() && item.contains(nameKey) && item[nameKey].is_string()) {
        step += " \"" + item[nameKey].get<std::string>() + "\"";
    }
    return step;
}

// Refuses members outside the known list. Without this a misspelt optional member would count as
// absent and its default would be used silently. Callers check that the value is an object first,
// since items() also walks arrays, with their indexes as keys.
void onlyMembers(const json& object, const Place& place, std::initializer_list<const char*> known) {
    for (const auto& item : object.items()) {
        const std::string& key = item.key();
        if (std::none_of(known.begin(), known.end(), [&key](const char* k) { return key == k; })) {
            place.fail("unknown member \"" + key + "\"");
        }
    }
}

// Fetches a required member as a reference into the parsed document. The contains test has to come
// first, because the const operator[] must not be called with a missing key. A member that is
// present but null passes; judging the value is left to the caller.
const json& member(const json& object, const char* key, const Place& place) {
    if (!object.contains(key)) place.fail(std::string("missing member \"") + key + "\"");
    return object[key];
}

std::string text(const json& value, const Place& place, const char* what) {
    if (!value.is_string() || value.get<std::string>().empty()) place.fail(std::string(what) + " must be a non-empty text");
    return value.get<std::string>();
}

std::string identifier(const json& value, const Place& place, const char* what) {
    std::string out = text(value, place, what);
    if (!isIdentifier(out)) place.fail(std::string(what) + " \"" + out + "\" is not an identifier");
    return out;
}

// Accepts least..1000000. A number written as 2.0 is refused, since JSON parsing makes it a
// floating value. The value is read as long long and narrowed only after the range test, so
// 5000000000 is reported in full instead of being cut to an int first.
int whole(const json& value, const Place& place, const char* what, int least) {
    if (!value.is_number_integer()) place.fail(std::string(what) + " must be a whole number");
    const auto n = value.get<long long>();
    if (n < least || n > 1000000) place.fail(std::string(what) + " " + std::to_string(n) + " is out of range");
    return static_cast<int>(n);
}

// Takes whole numbers as well as fractions, so both 3 and 3.5 are accepted.
double real(const json& value, const Place& place, const std::string& what) {
    if (!value.is_number()) place.fail(what + " must be a number");
    return value.get<double>();
}

// Reads an object whose members are all optional numbers. Members not given stay out of the map
// instead of becoming 0, so later code can tell "not given" from zero. An empty object yields an
// empty map.
Numbers numbers(const json& object, const Place& place, std::initializer_list<const char*> known) {
    if (!object.is_object()) place.fail("must be an object");
    onlyMembers(object, place, known);
    Numbers out;
    for (const auto& [key, value] : object.items()) out[key] = real(value, place, "\"" + key + "\"");
    return out;
}

// The only values a motion's blendMode may have; the comparison is exact, so "Add" is refused. A
// motion without the member keeps an empty text.
const std::set<std::string> kBlendModes = {"normal", "layer", "multiply", "screen", "lighten",
                                           "darken", "difference", "add", "subtract", "invert",
                                           "alpha", "erase", "overlay", "hardlight"};

// Reads one child. The kind is settled early because it decides which of the other members are
// allowed. The library is needed only for its button class; whether a clip's class exists cannot
// be judged here, as the skin it names may come later in the file.
Child readChild(const json& item, const Place& place, const Library& library) {
    if (!item.is_object()) place.fail("a child must be an object");
    onlyMembers(item, place,
                {"name", "kind", "frames", "class", "stopped", "x", "y", "width", "params", "paramsAt", "place3d"});
    Child child;
    child.name = identifier(member(item, "name", place), place, "name");
    child.field = isKeyword(child.name) ? child.name + "_" : child.name;
    const std::string kind = text(member(item, "kind", place), place, "kind");
    if (kind == "text") child.kind = Kind::Text;
    else if (kind == "clip") child.kind = Kind::Clip;
    else if (kind == "button") child.kind = Kind::Button;
    else if (kind == "art") child.kind = Kind::Art;
    else place.fail("unknown kind \"" + kind + "\" (text, clip, button or art)");

    // Fails when the member is present on a child of a kind not listed, so "frames" on a text
    // child is an error and not ignored. It captures child.kind by reference and must therefore be
    // called after the kind has been set.
    const auto only = [&](const char* key, std::initializer_list<Kind> kinds) {
        if (item.contains(key) && std::find(kinds.begin(), kinds.end(), child.kind) == kinds.end()) {
            place.fail(std::string("\"") + key + "\" does not apply to a " + kind + " child");
        }
    };
    only("frames", {Kind::Clip});
    only("stopped", {Kind::Clip});
    only("class", {Kind::Clip, Kind::Art});
    for (const char* key : {"x", "y", "width", "params", "paramsAt"}) only(key, {Kind::Button});

    if (item.contains("frames")) child.frames = whole(item["frames"], place, "frames", 1);
    if (item.contains("stopped")) {
        if (!item["stopped"].is_boolean()) place.fail("stopped must be true or false");
        child.stopped = item["stopped"].get<bool>();
    }
    if (item.contains("class")) child.className = identifier(item["class"], place, "class");
    if (child.kind == Kind::Art && child.className.empty()) place.fail("an art child needs its \"class\"");
    // Two frame counts could contradict each other, so a clip with a class may not give its own.
    // Its frames member simply stays at the default of 1 here.
    if (child.kind == Kind::Clip && !child.className.empty() && item.contains("frames")) {
        place.fail("a clip of a timeline clip class takes its frames from that class");
    }
    if (child.kind == Kind::Button && !library.buttonClass) {
        place.fail("a button child in a library whose buttonClass is null");
    }
    if (item.contains("x")) child.x = real(item["x"], place, "x");
    if (item.contains("y")) child.y = real(item["y"], place, "y");
    if (item.contains("width")) child.width = real(item["width"], place, "width");
    if (item.contains("params")) {
        const json& params = item["params"];
        if (!params.is_object()) place.fail("params must be an object");
        for (const auto& [key, value] : params.items()) {
            const Place at = place.at("params \"" + key + "\"");
            if (!isIdentifier(key)) at.fail("is not a property name");
            // Only plain values pass; null, arrays and nested objects are refused. The JSON value
            // is kept as it is, and since ordered_json keeps members in file order, the params are
            // stored in the order they were written.
            if (!value.is_string() && !value.is_number() && !value.is_boolean()) {
                at.fail("must be a text, a number or true/false");
            }
            child.params.push_back({key, value});
        }
    }
    if (item.contains("paramsAt")) {
        // Compares the JSON value itself, so a number or a boolean is refused just like a
        // different text. The flag set here is what a "params" action later demands of its button.
        if (item["paramsAt"] != "frame1") place.fail("paramsAt must be \"frame1\"");
        child.paramsAtFrame1 = true;
    }
    if (item.contains("place3d")) {
        child.place3d = numbers(item["place3d"], place.at("place3d"),
                                {"x", "y", "z", "rotationX", "rotationY", "rotationZ", "scaleX", "scaleY", "scaleZ"});
    }
    return child;
}

// Splits an action into its first word and the rest, then checks the rest against the skin. The
// skin must already hold its frame count and all its children, or valid actions would be refused.
Action readAction(const json& value, const Place& place, const SkinDef& skin) {
    Action action;
    action.text = text(value, place, "an action");
    std::istringstream words(action.text);
    std::string verb;
    words >> verb;
    std::string rest;
    std::getline(words, rest);
    // With nothing but spaces left, the search returns npos and erase clears the whole text, so
    // "stop " gets an empty rest here and is caught by the spelling check at the end.
    rest.erase(0, rest.find_first_not_of(' '));
    // Requires the rest to name a child of the given kind. The first test does not return on
    // failure, so the pointer is not null when its kind is read.
    const auto needChild = [&](Kind kind, const char* what) {
        const Child* child = skin.findChild(rest);
        if (!child) place.fail("\"" + action.text + "\" names no child \"" + rest + "\"");
        if (child->kind != kind) place.fail("\"" + action.text + "\": \"" + rest + "\" is not " + what);
        return child;
    };
    if (verb == "stop" && rest.empty()) {
        action.verb = Action::Verb::Stop;
    } else if (verb == "play") {
        action.verb = Action::Verb::Play;
        needChild(Kind::Clip, "a clip");
        action.argument = rest;
    } else if (verb == "gotoAndPlay" || verb == "gotoAndStop") {
        action.verb = verb == "gotoAndPlay" ? Action::Verb::GotoAndPlay : Action::Verb::GotoAndStop;
        // The digit test rules out signs, and at most seven digits keep stoi within int: 9999999
        // still fits. The real limit is the skin's frame count, tested next, so in a skin of 10
        // frames "gotoAndStop 12" fails there.
        if (rest.empty() || !std::all_of(rest.begin(), rest.end(), [](char c) { return c >= '0' && c <= '9'; }) ||
            rest.size() > 7) {
            place.fail("\"" + action.text + "\" needs a frame number");
        }
        action.frame = std::stoi(rest);
        if (action.frame < 1 || action.frame > skin.frames) {
            place.fail("\"" + action.text + "\": frame " + rest + " is outside 1.." + std::to_string(skin.frames));
        }
    } else if (verb == "params") {
        action.verb = Action::Verb::Params;
        const Child* child = needChild(Kind::Button, "a button");
        if (!child->paramsAtFrame1) place.fail("\"" + action.text + "\": the button's params are not marked \"paramsAt\": \"frame1\"");
        action.argument = rest;
    } else if (verb == "dispatch" && !rest.empty()) {
        action.verb = Action::Verb::Dispatch;
        action.argument = rest;
    } else {
        place.fail("unknown action \"" + action.text + "\"");
    }
    // Rebuilds the action from its parts and compares it with the text as written. "play  bg" with
    // two spaces gives verb "play" and rest "bg", which rebuilds as "play bg" and is refused.
    // Leading spaces are caught the same way.
    if (action.text != verb + (rest.empty() ? "" : " " + rest)) {
        place.fail("\"" + action.text + "\" must be written with single spaces");
    }
    return action;
}

// Reads one motion against a skin whose frames and children are already filled in. The range must
// satisfy 1 <= from <= to <= the skin's frames, and every keyframe must lie inside it.
Motion readMotion(const json& item, const Place& place, const SkinDef& skin) {
    if (!item.is_object()) place.fail("a motion must be an object");
    onlyMembers(item, place, {"target", "unnamed", "from", "to", "blendMode", "keyframes"});
    Motion motion;
    // The member may only be true; a motion that has a target leaves it out. An unnamed motion
    // keeps an empty target, which is how the two forms are told apart afterwards.
    if (item.contains("unnamed")) {
        if (!item["unnamed"].is_boolean() || !item["unnamed"].get<bool>()) place.fail("unnamed must be true");
        if (item.contains("target")) place.fail("a motion has a target or is unnamed, not both");
    } else {
        motion.target = identifier(member(item, "target", place), place, "target");
        if (!skin.findChild(motion.target)) place.fail("target \"" + motion.target + "\" is no child of the skin");
    }
    motion.from = whole(member(item, "from", place), place, "from", 1);
    motion.to = whole(member(item, "to", place), place, "to", motion.from);
    if (motion.to > skin.frames) place.fail("to " + std::to_string(motion.to) + " is past the last frame");
    if (item.contains("blendMode")) {
        motion.blendMode = text(item["blendMode"], place, "blendMode");
        if (!kBlendModes.contains(motion.blendMode)) place.fail("unknown blendMode \"" + motion.blendMode + "\"");
    }
    const json& keyframes = member(item, "keyframes", place);
    if (!keyframes.is_array() || keyframes.empty()) place.fail("keyframes must be a non-empty array");
    // Frames start at 1, so 0 lets any first keyframe through. After that each frame must be
    // greater than the one before, which also rules out duplicates.
    int last = 0;
    for (std::size_t i = 0; i < keyframes.size(); ++i) {
        const Place at = place.at("keyframes[" + std::to_string(i) + "]");
        Numbers values = numbers(keyframes[i], at,
                                 {"frame", "x", "y", "z", "scaleX", "scaleY", "scaleZ", "rotation", "rotationX",
                                  "rotationY", "rotationZ", "alpha"});
        Keyframe keyframe;
        // numbers() has already taken "frame" as a double; it is read again from the JSON so that
        // 2.5 is refused. The copy in the map is erased below, which leaves only the values to
        // animate.
        keyframe.frame = whole(member(keyframes[i], "frame", at), at, "frame", 1);
        if (keyframe.frame <= last) at.fail("keyframes must be in rising frame order");
        if (keyframe.frame < motion.from || keyframe.frame > motion.to) at.fail("frame is outside from..to");
        last = keyframe.frame;
        values.erase("frame");
        for (const char* key : {"z", "scaleZ", "rotationX", "rotationY", "rotationZ"}) {
            if (values.contains(key)) motion.is3D = true;
        }
        keyframe.values = std::move(values);
        motion.keyframes.push_back(std::move(keyframe));
    }
    // Needs a pass of its own because any keyframe can make the motion 3D. If frame 1 has
    // "rotation" and only frame 5 has "z", the conflict shows only once all of them have been
    // read.
    for (const Keyframe& keyframe : motion.keyframes) {
        if (motion.is3D && keyframe.values.contains("rotation")) {
            place.fail("a 3D motion turns by rotationX, rotationY and rotationZ, not rotation");
        }
    }
    return motion;
}

// Reads one skin in a fixed order: frames, children, scripts, motions. Scripts and motions look up
// children by name and test their frames against the skin's count, so moving them earlier would
// make them fail on valid input.
SkinDef readSkin(const json& item, const Place& place, const Library& library) {
    if (!item.is_object()) place.fail("a skin must be an object");
    onlyMembers(item, place, {"class", "timeline", "frames", "children", "frameScripts", "motion"});
    SkinDef skin;
    skin.className = identifier(member(item, "class", place), place, "class");
    if (skin.className == "Library") place.fail("the class name \"Library\" is taken by the library's registry");
    if (item.contains("timeline")) {
        if (!item["timeline"].is_boolean()) place.fail("timeline must be true or false");
        skin.timeline = item["timeline"].get<bool>();
    }
    skin.frames = item.contains("frames") ? whole(item["frames"], place, "frames", 1) : 1;

    if (item.contains("children")) {
        const json& children = item["children"];
        if (!children.is_array()) place.fail("children must be an array");
        for (std::size_t i = 0; i < children.size(); ++i) {
            const Place at = place.at(indexed("children", i, children[i], "name"));
            Child child = readChild(children[i], at, library);
            if (skin.findChild(child.name)) at.fail("a second child named \"" + child.name + "\"");
            // C++ does not allow a data member to share the name of its class when the class has a
            // constructor. The field is compared and not the catalogue name, because the field is
            // what the class will contain.
            if (child.field == skin.className) at.fail("a child may not bear its skin's class name");
            if (takenByGeneratedCode(child.field)) {
                at.fail("the name \"" + child.name + "\" is taken by the generated class");
            }
            skin.children.push_back(std::move(child));
        }
    }
    if (item.contains("frameScripts")) {
        const json& scripts = item["frameScripts"];
        if (!scripts.is_array()) place.fail("frameScripts must be an array");
        std::set<int> seen;
        for (std::size_t i = 0; i < scripts.size(); ++i) {
            const Place at = place.at("frameScripts[" + std::to_string(i) + "]");
            if (!scripts[i].is_object()) at.fail("a frame script must be an object");
            onlyMembers(scripts[i], at, {"frame", "actions"});
            FrameScript script;
            script.frame = whole(member(scripts[i], "frame", at), at, "frame", 1);
            if (script.frame > skin.frames) {
                at.fail("frame " + std::to_string(script.frame) + " is past the skin's frames (" +
                        std::to_string(skin.frames) + ")");
            }
            if (!seen.insert(script.frame).second) at.fail("a second script for frame " + std::to_string(script.frame));
            const json& actions = member(scripts[i], "actions", at);
            if (!actions.is_array() || actions.empty()) at.fail("actions must be a non-empty array");
            for (std::size_t a = 0; a < actions.size(); ++a) {
                script.actions.push_back(readAction(actions[a], at.at("actions[" + std::to_string(a) + "]"), skin));
            }
            skin.frameScripts.push_back(std::move(script));
        }
        // The catalogue may list scripts in any order, but the skin holds them by rising frame.
        // Frames are unique by now, so an unstable sort still gives a single possible result.
        std::sort(skin.frameScripts.begin(), skin.frameScripts.end(),
                  [](const FrameScript& a, const FrameScript& b) { return a.frame < b.frame; });
    }
    if (item.contains("motion")) {
        const json& motion = item["motion"];
        if (!motion.is_array()) place.fail("motion must be an array");
        for (std::size_t i = 0; i < motion.size(); ++i) {
            skin.motion.push_back(readMotion(motion[i], place.at("motion[" + std::to_string(i) + "]"), skin));
        }
    }
    return skin;
}

// A timeline clip that holds itself, directly or through others, could never be built.
void checkNesting(const Library& library, const Place& place) {
    std::function<void(const SkinDef&, std::vector<std::string>&)> visit = [&](const SkinDef& skin,
                                                                               std::vector<std::string>& path) {
        // The path holds only the classes still open above this one. A holding B and B holding A
        // is found when A is visited with the path A, B. Two B clips side by side in A are fine,
        // because each visit takes its class off again when it ends.
        if (std::find(path.begin(), path.end(), skin.className) != path.end()) {
            place.fail("timeline clip \"" + skin.className + "\" contains itself");
        }
        path.push_back(skin.className);
        for (const Child& child : skin.children) {
            if (child.kind != Kind::Clip || child.className.empty()) continue;
            // The lookup is dereferenced unchecked: readCatalogue has already made sure that every
            // clip class names a skin of this library.
            visit(*library.findSkin(child.className), path);
        }
        path.pop_back();
    };
    // Starts from each skin in turn, so a cycle is found even when no other skin leads into it.
    for (const SkinDef& skin : library.skins) {
        std::vector<std::string> path;
        visit(skin, path);
    }
}

}  // namespace

Library readCatalogue(const std::string& path) {
    const Place place(path);
    std::ifstream in(path, std::ios::binary);
    if (!in) place.fail("cannot be read");
    json root;
    // A syntax error is turned into a CatalogueError, so callers get the file's path along with
    // the parser's own message.
    try {
        root = json::parse(in);
    } catch (const json::parse_error& e) {
        place.fail(std::string("is not valid JSON: ") + e.what());
    }
    if (!root.is_object()) place.fail("must hold one JSON object");
    onlyMembers(root, place, {"library", "identifier", "buttonClass", "perspective", "skins"});

    Library library;
    library.path = path;
    library.name = text(member(root, "library", place), place, "library");
    library.identifier = identifier(member(root, "identifier", place), place, "identifier");
    if (isKeyword(library.identifier)) place.fail("identifier \"" + library.identifier + "\" is a C++ keyword");
    // The member must be present, but null is a valid value and means the library has no buttons.
    // It has to be read before the skins, since readChild refuses a button child while it is
    // unset.
    const json& button = member(root, "buttonClass", place);
    if (!button.is_null()) library.buttonClass = identifier(button, place, "buttonClass");
    if (root.contains("perspective")) {
        library.perspective = numbers(root["perspective"], place.at("perspective"), {"fieldOfView", "centerX", "centerY"});
    }
    const json& skins = member(root, "skins", place);
    if (!skins.is_array()) place.fail("skins must be an array");
    for (std::size_t i = 0; i < skins.size(); ++i) {
        const Place at = place.at(indexed("skins", i, skins[i], "class"));
        // The library passed in holds only the skins before this one. The duplicate check below
        // relies on that too: the new skin is compared with the earlier ones before it is added.
        SkinDef skin = readSkin(skins[i], at, library);
        if (library.findSkin(skin.className)) at.fail("a second skin of class \"" + skin.className + "\"");
        library.skins.push_back(std::move(skin));
    }
    // Clip classes are resolved in a second pass so that a child may name a skin listed further
    // down. The skin found must be marked as a timeline clip; a plain skin is refused. The class
    // of an art child is not looked up here.
    for (const SkinDef& skin : library.skins) {
        const Place at = place.at("skin \"" + skin.className + "\"");
        for (const Child& child : skin.children) {
            if (child.kind != Kind::Clip || child.className.empty()) continue;
            const SkinDef* inner = library.findSkin(child.className);
            if (!inner || !inner->timeline) {
                at.fail("child \"" + child.name + "\": \"" + child.className + "\" is no timeline clip of this library");
            }
        }
    }
    checkNesting(library, place);
    return library;
}

// Compares each library with those before it, so three libraries give the pairs 1-0, 2-0 and 2-1,
// and an empty or single list passes. Name and identifier must each be unique. The error is
// reported against the later library and names the earlier one's file.
void checkLibraries(const std::vector<Library>& libraries) {
    for (std::size_t i = 0; i < libraries.size(); ++i) {
        for (std::size_t j = 0; j < i; ++j) {
            if (libraries[i].name == libraries[j].name) {
                throw CatalogueError(libraries[i].path + ": library \"" + libraries[i].name + "\" is also " +
                                     libraries[j].path);
            }
            if (libraries[i].identifier == libraries[j].identifier) {
                throw CatalogueError(libraries[i].path + ": identifier \"" + libraries[i].identifier +
                                     "\" is also used by " + libraries[j].path);
            }
        }
    }
}

}  // namespace skingen
