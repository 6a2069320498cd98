/*
 * Writes the C++ class for one skin: a header with a public field per child, and a source whose
 * constructor builds the children from a constexpr table, then sets frame scripts, then attaches
 * motion. Both texts are derived separately from the same SkinDef, so a condition tested in
 * header(), such as paramsAtFrame1 or a non-empty motion, must be tested alike in source(), or a
 * member is declared without being defined or the reverse. The helpers append to one stream or
 * return fragments of code, and writeSkin stores the results.
 */
#include "SkinWriter.h"

#include "CppText.h"
#include "LibraryWriter.h"
#include "OutputFile.h"

#include <algorithm>
#include <cctype>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace skingen {
namespace {

// The static type of button fields and of the params lambda. The class actually made is named by
// the library's buttonClass, which source() passes to buildChildren.
constexpr const char* kButtonType = "com::ui::component::TouchButtonBase";

std::string fieldType(const Library& library, const Child& child) {
    switch (child.kind) {
        case Kind::Text: return "rt::text::TextField";
        case Kind::Clip:
            // A clip with a class name is typed as that generated class, otherwise as a plain
            // Clip. The leading :: makes the lookup start at global scope, since the text is used
            // inside skins::<identifier>.
            return child.className.empty() ? "rt::display::Clip" : "::skins::" + library.identifier + "::" + child.className;
        case Kind::Button: return kButtonType;
        case Kind::Art: return "rt::display::DisplayObject";
    }
    return "";
}

// Property label gives setLabel. The button class must have a setter of that name for the
// generated call to compile.
std::string setterOf(const std::string& property) {
    std::string name = property;
    name[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(name[0])));
    return "set" + name;
}

std::string valueOf(const nlohmann::ordered_json& value) {
    // The explicit std::string matters if a setter is overloaded: a bare literal is a pointer, and
    // overload resolution prefers its conversion to bool over the one to std::string.
    if (value.is_string()) return "std::string(" + cppLiteral(value.get<std::string>()) + ")";
    if (value.is_boolean()) return value.get<bool>() ? "true" : "false";
    // Integers are taken before the general case so that 3 stays 3 while 3.0 becomes 3.0. Null, an
    // array or an object falls through to get<double>, which throws.
    if (value.is_number_integer()) return std::to_string(value.get<long long>());
    return realLiteral(value.get<double>());
}

double number(const Numbers& values, const char* key, double otherwise) {
    auto found = values.find(key);
    return found == values.end() ? otherwise : found->second;
}

// One assignment per parameter, in catalogue order, through the button named as the field
// (`access` is "->" for the field itself, "." for a reference of that name).
void writeParams(std::ostringstream& out, const Child& child, const char* indent, const char* access) {
    for (const Param& param : child.params) {
        out << indent << child.field << access << setterOf(param.property) << "(" << valueOf(param.value) << ");\n";
    }
}

std::string header(const Library& library, const SkinDef& skin) {
    std::set<Kind> kinds;
    // A set, so that two clips of the same class give one include, and the includes come out in
    // name order whatever the order of the children.
    std::set<std::string> inner;
    for (const Child& child : skin.children) {
        kinds.insert(child.kind);
        if (child.kind == Kind::Clip && !child.className.empty()) inner.insert(child.className);
    }
    std::ostringstream out;
    out << "#pragma once\n\n" << generatedFrom({library.path}) << "\n";
    out << "#include \"skins/Skin.h\"\n";
    if (kinds.contains(Kind::Text)) out << "#include \"rt/text/TextField.h\"\n";
    if (kinds.contains(Kind::Button)) out << "#include \"com/ui/component/TouchButtonBase.h\"\n";
    if (!skin.motion.empty()) out << "#include \"rt/motion/MotionPlayer.h\"\n";
    for (const std::string& name : inner) out << "#include \"skins/" << library.identifier << "/" << name << ".h\"\n";
    const bool remembers = std::any_of(skin.children.begin(), skin.children.end(),
                                       [](const Child& child) { return child.paramsAtFrame1; });
    out << "\n#include <memory>\n" << (remembers ? "#include <vector>\n" : "") << "\n";
    out << "namespace rt::classes {\nclass ClassRegistry;\n}\n\n";
    out << "namespace skins::" << library.identifier << " {\n\n";
    out << "// " << (skin.timeline ? "Timeline clip" : "Skin") << " of library " << cppLiteral(library.name)
        << ".\n";
    out << "class " << skin.className << " : public ::skins::Skin {\npublic:\n";
    out << "    // Whole when made: buttons and art clips from the application's classes, or from those given.\n";
    out << "    explicit " << skin.className << "(rt::Runtime& runtime);\n";
    out << "    " << skin.className << "(rt::Runtime& runtime, const rt::classes::ClassRegistry& classes);\n";
    if (!skin.children.empty()) out << "\n";
    for (const Child& child : skin.children) {
        out << "    std::shared_ptr<" << fieldType(library, child) << "> " << child.field << ";\n";
    }
    if (!skin.motion.empty()) {
        out << "\n    const rt::motion::MotionPlayer& motionPlayback() const { return motionPlayback_; }\n";
    }
    out << "\nprivate:\n";
    for (const Child& child : skin.children) {
        if (!child.paramsAtFrame1) continue;
        out << "    // Once per button instance, from a frame script.\n";
        out << "    void applyParams_" << child.name << "();\n";
        out << "    // Every instance served, held weakly: none is kept alive, and gone ones are dropped.\n";
        out << "    std::vector<std::weak_ptr<" << kButtonType << ">> paramsGiven_" << child.name << "_;\n";
    }
    // Declared after the child fields, so it is destroyed before them.
    if (!skin.motion.empty()) out << "    rt::motion::MotionPlayer motionPlayback_;\n";
    out << "};\n\n}  // namespace skins::" << library.identifier << "\n";
    return out.str();
}

std::string action(const Library& library, const SkinDef& skin, const Action& a) {
    switch (a.verb) {
        // Calls on the skin itself are written with the base class's name, so that a child field
        // called stop or play cannot hide the method.
        case Action::Verb::Stop: return "rt::display::Clip::stop();";
        case Action::Verb::Play: {
            // The result of findChild is dereferenced at once, so the argument must name a child
            // of this skin. The generated code still tests the field, which may be null when the
            // frame is reached.
            const std::string& field = skin.findChild(a.argument)->field;
            return "if (" + field + ") " + field + "->play();";
        }
        case Action::Verb::GotoAndPlay: return "rt::display::Clip::gotoAndPlay(" + std::to_string(a.frame) + ");";
        case Action::Verb::GotoAndStop: return "rt::display::Clip::gotoAndStop(" + std::to_string(a.frame) + ");";
        // The method exists only for a child with paramsAtFrame1, and its name is built from the
        // child's name, not its field, so the argument must be that name.
        case Action::Verb::Params: return "applyParams_" + a.argument + "();";
        case Action::Verb::Dispatch: return "::skins::Skin::dispatchFrameEvent(" + cppLiteral(a.argument) + ");";
    }
    (void)library;
    return "";
}

// One row of the skin's table of children (skins::ChildPlan), members in declaration order.
void writeRow(std::ostringstream& out, const Library& library, const SkinDef& skin, const Child& child) {
    // Designated initializers must follow the order in which the struct declares its members, so
    // moving one of the appends below can stop the generated code from compiling. A member left
    // out keeps its default.
    out << "    {.name = " << cppLiteral(child.name) << ", .kind = ::skins::ChildKind::" << kindEnumerator(child.kind);
    // A timeline clip counts its frames in its own class.
    if (child.kind == Kind::Clip && child.className.empty() && child.frames != 1) out << ", .frames = " << child.frames;
    if (child.stopped) out << ", .stopped = true";
    if (child.kind == Kind::Art) out << ", .className = " << cppLiteral(child.className);
    if (child.kind == Kind::Button) {
        out << ", .x = " << realLiteral(child.x.value_or(0)) << ", .y = " << realLiteral(child.y.value_or(0));
        if (child.width) out << ", .width = " << realLiteral(*child.width);
    }
    if (child.place3d) out << ", .place3d = &kPlace_" << child.field;
    const std::string field = "&" + skin.className + "::" + child.field;
    switch (child.kind) {
        case Kind::Text: out << ",\n     .text = ::skins::skinField(" << field << ")"; break;
        case Kind::Clip:
            if (child.className.empty()) {
                out << ",\n     .clip = ::skins::skinField(" << field << ")";
            } else {
                // The lambda captures nothing and receives the skin as its base type. The cast
                // down holds because the table is private to this source file and is passed on by
                // the skin's own constructor. The new clip is stored in the field and the same
                // pointer is returned.
                out << ",\n     .timeline = [](::skins::Skin& skin, const rt::classes::ClassRegistry& classes)"
                    << " -> std::shared_ptr<rt::display::Clip> {\n"
                    << "         return static_cast<" << skin.className << "&>(skin)." << child.field << " = std::make_shared<"
                    << fieldType(library, child) << ">(skin.runtime(), classes);\n     }";
            }
            break;
        case Kind::Button:
            out << ",\n     .button = ::skins::skinField(" << field << ")";
            // Parameters that wait for a frame script are left out here; applyParams_ sets those,
            // so they are not applied twice.
            if (!child.paramsAtFrame1 && !child.params.empty()) {
                out << ",\n     .params = [](" << kButtonType << "& " << child.field << ") {\n";
                writeParams(out, child, "         ", ".");
                out << "     }";
            }
            break;
        case Kind::Art: out << ",\n     .art = ::skins::skinField(" << field << ")"; break;
    }
    out << "},\n";
}

void writeMotion(std::ostringstream& out, const SkinDef& skin) {
    // A track holds its target itself: a named child's field, or an unnamed clip of its own,
    // added above the named children.
    std::vector<std::string> targets;
    // Each pass adds exactly one entry, which keeps targets[i] in step with motion[i] for the
    // second loop. The index also makes local names unique: if track 0 names a child and track 1
    // does not, the list is that child's field and motionPart1.
    for (std::size_t i = 0; i < skin.motion.size(); ++i) {
        const Motion& m = skin.motion[i];
        if (!m.target.empty()) {
            targets.push_back(skin.findChild(m.target)->field);
            continue;
        }
        const std::string part = "motionPart" + std::to_string(i);
        out << "    auto " << part << " = std::make_shared<rt::display::Clip>(skinRuntime, 1);\n";
        out << "    rt::display::Container::addChild(" << part << ");\n";
        targets.push_back(part);
    }
    out << "    motionPlayback_.attach(*this, {\n";
    for (std::size_t i = 0; i < skin.motion.size(); ++i) {
        const Motion& m = skin.motion[i];
        out << "        rt::motion::MotionTrack{" << targets[i] << ", " << m.from << ", " << m.to << ", "
            << (m.is3D ? "true" : "false") << ", " << cppLiteral(m.blendMode) << ", {\n";
        for (const Keyframe& k : m.keyframes) {
            const Numbers& v = k.values;
            out << "            rt::motion::Keyframe{" << k.frame << ", rt::motion::Pose{";
            const char* keys[] = {"x", "y", "z", "scaleX", "scaleY", "scaleZ", "rotation", "rotationX", "rotationY",
                                  "rotationZ", "alpha"};
            // Pairs with keys by position, and both follow the order of Pose's members, since the
            // values are written without names. A missing key takes its default, not the value of
            // the keyframe before: a keyframe with only x at 10 becomes 10, 0, 0, then scales 1,
            // 1, 1, four rotations of 0, and alpha 1.
            const double defaults[] = {0, 0, 0, 1, 1, 1, 0, 0, 0, 0, 1};
            for (std::size_t j = 0; j < std::size(keys); ++j) {
                out << (j ? ", " : "") << realLiteral(number(v, keys[j], defaults[j]));
            }
            out << "}},\n";
        }
        out << "        }},\n";
    }
    out << "    });\n";
}

std::string source(const Library& library, const SkinDef& skin) {
    const std::string& c = skin.className;
    const bool hasButtons = std::any_of(skin.children.begin(), skin.children.end(),
                                        [](const Child& child) { return child.kind == Kind::Button; });
    std::ostringstream out;
    out << generatedFrom({library.path}) << "\n";
    out << "#include \"skins/" << library.identifier << "/" << c << ".h\"\n\n";
    out << "#include \"rt/Runtime.h\"\n#include \"rt/classes/ClassRegistry.h\"\n\n";
    out << "namespace skins::" << library.identifier << " {\n";
    if (!skin.children.empty()) {
        out << "namespace {\n\n";
        for (const Child& child : skin.children) {
            // writeRow refers to kPlace_<field> under the same test, so these constants must come
            // before the table of children.
            if (!child.place3d) continue;
            const Numbers& p = *child.place3d;
            out << "constexpr rt::display::Transform3D kPlace_" << child.field << "{" << realLiteral(number(p, "x", 0))
                << ", " << realLiteral(number(p, "y", 0)) << ", " << realLiteral(number(p, "z", 0)) << ", "
                << realLiteral(number(p, "rotationX", 0)) << ", " << realLiteral(number(p, "rotationY", 0)) << ", "
                << realLiteral(number(p, "rotationZ", 0)) << ", " << realLiteral(number(p, "scaleX", 1)) << ", "
                << realLiteral(number(p, "scaleY", 1)) << ", " << realLiteral(number(p, "scaleZ", 1)) << "};\n";
        }
        out << "constexpr ::skins::ChildPlan kChildren[] = {\n";
        for (const Child& child : skin.children) writeRow(out, library, skin, child);
        out << "};\n\n}  // namespace\n";
    }
    // The short constructor delegates to the long one with the application's own registry, so both
    // build the skin the same way.
    out << "\n" << c << "::" << c << "(rt::Runtime& runtime) : " << c << "(runtime, runtime.classes()) {}\n\n";
    // The parameters are called skinRuntime and skinClasses so that they do not hide child fields
    // named runtime or classes in the body. Without children the second one is left unnamed, as
    // nothing uses it.
    out << c << "::" << c << "(rt::Runtime& skinRuntime, const rt::classes::ClassRegistry&"
        << (skin.children.empty() ? "" : " skinClasses") << ")\n    : ::skins::Skin(skinRuntime, " << skin.frames << ") {\n";
    if (!skin.children.empty()) {
        // buttonClass is dereferenced only when the skin has a button, so a library with such a
        // skin must set it.
        out << "    ::skins::Skin::buildChildren(kChildren, skinClasses, "
            << (hasButtons ? cppLiteral(*library.buttonClass) : std::string("{}")) << ");\n";
    }
    for (const FrameScript& script : skin.frameScripts) {
        out << "    rt::display::Clip::setFrameScript(" << script.frame << ", [this] {\n";
        for (const Action& a : script.actions) out << "        " << action(library, skin, a) << "\n";
        out << "    });\n";
    }
    // Comes after buildChildren in the generated constructor, because the tracks copy the child
    // fields, which would still be null before it.
    if (!skin.motion.empty()) writeMotion(out, skin);
    out << "}\n";
    for (const Child& child : skin.children) {
        if (!child.paramsAtFrame1) continue;
        out << "\nvoid " << c << "::applyParams_" << child.name << "() {\n";
        const std::string given = "paramsGiven_" + child.name + "_";
        // The generated method does nothing while the field is null. Otherwise it drops expired
        // entries and returns if this button is already listed. When the timeline loops back to
        // the frame with the same button, its parameters are left alone; a new button in the field
        // is not in the list and gets them.
        out << "    if (!" << child.field << ") return;\n";
        out << "    std::erase_if(" << given << ", [](const auto& served) { return served.expired(); });\n";
        out << "    for (const auto& served : " << given << ") {\n";
        out << "        if (served.lock() == " << child.field << ") return;\n    }\n";
        // The button is recorded before its setters run, so a setter that leads back into this
        // method finds it listed and returns.
        out << "    " << given << ".push_back(" << child.field << ");\n";
        writeParams(out, child, "    ", "->");
        out << "}\n";
    }
    out << "\n}  // namespace skins::" << library.identifier << "\n";
    return out.str();
}

}  // namespace

void writeSkin(const Library& library, const SkinDef& skin, const std::string& outRoot) {
    // The path has to match the skins/<identifier>/<class>.h form that the generated includes use,
    // both here and in the library's registry source.
    const std::string stem = outRoot + "/skins/" + library.identifier + "/" + skin.className;
    writeIfChanged(stem + ".h", header(library, skin));
    writeIfChanged(stem + ".cpp", source(library, skin));
}

}  // namespace skingen
