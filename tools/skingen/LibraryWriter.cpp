/*
 * Turns parsed catalogues into C++ text. One pair of files per library defines makeRegistry, which
 * registers a factory for each skin class; another pair lists a set of libraries as constexpr
 * data. Each writer builds the whole text in memory and hands it to writeIfChanged. The table's
 * source includes every library's Library.h and takes the address of its makeRegistry, so it
 * compiles only beside the output of writeRegistry for the same libraries.
 */
#include "LibraryWriter.h"

#include "CppText.h"
#include "OutputFile.h"

#include <cctype>
#include <filesystem>
#include <sstream>

namespace skingen {
namespace {

// Gives the path relative to the current directory, with forward slashes, so that generated text
// does not depend on where the tree lies: run from /work, /work/ui/a.json is shown as ui/a.json. A
// path outside that directory, or one that cannot be made relative, comes back as given. The empty
// test must stay ahead of the dereference of begin().
std::string shown(const std::string& path) {
    std::error_code error;
    const std::filesystem::path relative = std::filesystem::relative(path, error);
    if (error || relative.empty() || *relative.begin() == "..") return path;
    return relative.generic_string();
}

std::string registrySource(const Library& library) {
    std::ostringstream out;
    out << generatedFrom({library.path}) << "\n";
    out << "#include \"skins/" << library.identifier << "/Library.h\"\n\n";
    for (const SkinDef& skin : library.skins) {
        out << "#include \"skins/" << library.identifier << "/" << skin.className << ".h\"\n";
    }
    out << "\n#include \"rt/classes/ClassRegistry.h\"\n\n";
    out << "namespace skins::" << library.identifier << " {\n\n";
    out << "std::unique_ptr<rt::classes::ClassRegistry> makeRegistry(const rt::classes::ClassRegistry& application) {\n";
    out << "    auto registry = std::make_unique<rt::classes::ClassRegistry>(std::string(kLibraryName), &application);\n";
    // The generated factories capture this raw pointer and pass the registry on to the skin, which
    // finds its children's classes there. The pointer stays right after the return, because moving
    // a unique_ptr does not move the object it owns.
    out << "    const rt::classes::ClassRegistry* self = registry.get();\n";
    for (const SkinDef& skin : library.skins) {
        out << "    registry->registerClass(" << cppLiteral(skin.className)
            << ", [self](rt::Runtime& runtime) -> std::shared_ptr<rt::display::DisplayObject> {\n"
            << "        return std::make_shared<" << skin.className << ">(runtime, *self);\n    });\n";
    }
    out << "    return registry;\n}\n\n}  // namespace skins::" << library.identifier << "\n";
    return out.str();
}

std::string registryHeader(const Library& library) {
    std::ostringstream out;
    out << "#pragma once\n\n" << generatedFrom({library.path}) << "\n";
    out << "#include <memory>\n#include <string>\n#include <string_view>\n\n";
    // A forward declaration is enough to declare makeRegistry, but code that destroys the returned
    // unique_ptr needs the full class and must include ClassRegistry.h itself.
    out << "namespace rt::classes {\nclass ClassRegistry;\n}\n\n";
    out << "namespace skins::" << library.identifier << " {\n\n";
    out << "inline constexpr std::string_view kLibraryName = " << cppLiteral(library.name) << ";\n\n";
    out << "// The library's skins and timeline clips by class name, above the application's classes.\n";
    out << "std::unique_ptr<rt::classes::ClassRegistry> makeRegistry(const rt::classes::ClassRegistry& application);\n\n";
    out << "}  // namespace skins::" << library.identifier << "\n";
    return out.str();
}

std::string lowerFirst(std::string name) {
    name[0] = static_cast<char>(std::tolower(static_cast<unsigned char>(name[0])));
    return name;
}

std::string tableSource(const std::vector<Library>& libraries, const std::string& table) {
    std::vector<std::string> paths;
    for (const Library& library : libraries) paths.push_back(library.path);
    std::ostringstream out;
    out << generatedFrom(paths) << "\n";
    out << "#include \"skins/" << table << ".h\"\n\n";
    for (const Library& library : libraries) out << "#include \"skins/" << library.identifier << "/Library.h\"\n";
    out << "\nnamespace skins {\nnamespace {\n\n";
    for (const Library& library : libraries) {
        const std::string lib = library.identifier;
        for (const SkinDef& skin : library.skins) {
            // All libraries share one unnamed namespace in the table, so the library's identifier
            // is part of each name: skin Door of library shop gives k_shop_Door. The second loop
            // below must build the same stem to refer to these arrays.
            const std::string stem = "k_" + lib + "_" + skin.className;
            // C++ has no arrays of length zero, so a skin without children gets no array here and
            // its row below says {} instead.
            if (!skin.children.empty()) {
                out << "constexpr ChildInfo " << stem << "_children[] = {\n";
                for (const Child& child : skin.children) {
                    out << "    {" << cppLiteral(child.name) << ", ChildKind::" << kindEnumerator(child.kind) << ", " << cppLiteral(child.className)
                        << "},\n";
                }
                out << "};\n";
            }
            // Each script's actions go into an array named after its frame, such as k_shop_Door_5,
            // which the _scripts array then refers to. Frames must therefore be unique within a
            // skin.
            for (const FrameScript& script : skin.frameScripts) {
                out << "constexpr std::string_view " << stem << "_" << script.frame << "[] = {";
                for (std::size_t i = 0; i < script.actions.size(); ++i) {
                    out << (i ? ", " : "") << cppLiteral(script.actions[i].text);
                }
                out << "};\n";
            }
            if (!skin.frameScripts.empty()) {
                out << "constexpr FrameScriptInfo " << stem << "_scripts[] = {";
                for (std::size_t i = 0; i < skin.frameScripts.size(); ++i) {
                    const int frame = skin.frameScripts[i].frame;
                    out << (i ? ", " : "") << "{" << frame << ", " << stem << "_" << frame << "}";
                }
                out << "};\n";
            }
        }
        out << "constexpr SkinInfo k_" << lib << "_skins[] = {\n";
        for (const SkinDef& skin : library.skins) {
            const std::string stem = "k_" + lib + "_" + skin.className;
            out << "    {" << cppLiteral(skin.className) << ", " << (skin.timeline ? "true" : "false") << ", " << skin.frames
                << ", " << (skin.children.empty() ? "{}" : stem + "_children") << ", "
                << (skin.frameScripts.empty() ? "{}" : stem + "_scripts") << "},\n";
        }
        out << "};\n\n";
    }
    out << "constexpr LibraryInfo kLibraries[] = {\n";
    for (const Library& library : libraries) {
        out << "    {" << cppLiteral(library.name) << ", " << cppLiteral(library.identifier) << ", ";
        if (library.buttonClass) out << "std::string_view(" << cppLiteral(*library.buttonClass) << ")";
        else out << "std::nullopt";
        out << ", ";
        if (library.perspective) {
            const Numbers& p = *library.perspective;
            // Keys missing from the catalogue take the fallback: a perspective that gives only
            // centerX as 320 is written as Perspective{55.0, 320.0, 0.0}.
            const auto get = [&p](const char* key, double otherwise) {
                auto found = p.find(key);
                return realLiteral(found == p.end() ? otherwise : found->second);
            };
            out << "rt::display::Perspective{" << get("fieldOfView", 55) << ", " << get("centerX", 0) << ", "
                << get("centerY", 0) << "}";
        } else {
            out << "std::nullopt";
        }
        // Only the function's address goes into the table; no registry is made until a reader of
        // the table calls it.
        out << ", " << (library.skins.empty() ? "{}" : "k_" + library.identifier + "_skins") << ", &"
            << library.identifier << "::makeRegistry},\n";
    }
    out << "};\n\n}  // namespace\n\n";
    out << "std::span<const LibraryInfo> " << lowerFirst(table) << "() { return "
        << (libraries.empty() ? "{}" : "kLibraries") << "; }\n\n}  // namespace skins\n";
    return out.str();
}

// The text depends on the table's name and, for a single catalogue, on its path, but not on the
// skins. Editing a skin thus leaves the header untouched, and code that includes it is not rebuilt
// for that.
std::string tableHeader(const std::vector<Library>& libraries, const std::string& table) {
    std::vector<std::string> paths;
    for (const Library& library : libraries) paths.push_back(library.path);
    std::ostringstream out;
    out << "#pragma once\n\n" << generatedFrom(paths) << "\n";
    out << "#include \"skins/LibraryInfo.h\"\n\n#include <span>\n\nnamespace skins {\n\n";
    out << "// Every library built from these catalogues, in the order of their folders.\n";
    out << "std::span<const LibraryInfo> " << lowerFirst(table) << "();\n\n}  // namespace skins\n";
    return out.str();
}

}  // namespace

std::string generatedFrom(const std::vector<std::string>& paths) {
    // Both forms end with a newline, and the callers add another to leave a blank line. An empty
    // list gets the general wording too.
    if (paths.size() == 1) return "// Generated by skingen from " + shown(paths.front()) + "; edit the catalogue.\n";
    return "// Generated by skingen from the skin catalogues; edit those.\n";
}

void writeRegistry(const Library& library, const std::string& outRoot) {
    const std::string stem = outRoot + "/skins/" + library.identifier + "/Library";
    writeIfChanged(stem + ".h", registryHeader(library));
    writeIfChanged(stem + ".cpp", registrySource(library));
}

void writeTable(const std::vector<Library>& libraries, const std::string& table, const std::string& outRoot) {
    // The generated sources include their headers as skins/..., so outRoot has to be on the
    // include path of the code that compiles them.
    const std::string stem = outRoot + "/skins/" + table;
    writeIfChanged(stem + ".h", tableHeader(libraries, table));
    writeIfChanged(stem + ".cpp", tableSource(libraries, table));
}

}  // namespace skingen
