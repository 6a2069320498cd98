#pragma once

#include <nlohmann/json.hpp>

#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

namespace skingen {

// A catalogue that cannot be generated; the text names the file and the place in it.
class CatalogueError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

enum class Kind { Text, Clip, Button, Art };

struct Param {
    std::string property;
    nlohmann::ordered_json value;
};

// Named numbers of a 3D placement, a keyframe or a perspective, as the catalogue gives them.
using Numbers = std::map<std::string, double>;

struct Child {
    std::string name;
    // The C++ field: the name, or the name with a trailing underscore when it is a C++ keyword.
    std::string field;
    Kind kind = Kind::Clip;
    int frames = 1;
    std::string className;
    bool stopped = false;
    std::optional<double> x, y, width;
    std::vector<Param> params;
    bool paramsAtFrame1 = false;
    std::optional<Numbers> place3d;
};

struct Action {
    enum class Verb { Stop, Play, GotoAndPlay, GotoAndStop, Params, Dispatch };
    Verb verb = Verb::Stop;
    std::string text;      // as written in the catalogue
    std::string argument;  // child name or event type
    int frame = 0;
};

struct FrameScript {
    int frame = 1;
    std::vector<Action> actions;
};

struct Keyframe {
    int frame = 1;
    Numbers values;
};

struct Motion {
    // The child it moves; empty for a motion that moves an unnamed clip of its own.
    std::string target;
    int from = 1;
    int to = 1;
    std::string blendMode;
    bool is3D = false;
    std::vector<Keyframe> keyframes;
};

struct SkinDef {
    std::string className;
    bool timeline = false;
    int frames = 1;
    std::vector<Child> children;
    std::vector<FrameScript> frameScripts;
    std::vector<Motion> motion;

    const Child* findChild(const std::string& name) const;
};

struct Library {
    std::string path;  // the catalogue file, for messages
    std::string name;
    std::string identifier;
    std::optional<std::string> buttonClass;
    std::optional<Numbers> perspective;
    std::vector<SkinDef> skins;

    const SkinDef* findSkin(const std::string& className) const;
};

std::string kindName(Kind kind);
// The kind's enumerator in the generated code's ChildKind.
const char* kindEnumerator(Kind kind);

}  // namespace skingen
