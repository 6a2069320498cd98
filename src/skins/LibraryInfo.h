#pragma once

#include "rt/display/Transform3D.h"

#include <memory>
#include <optional>
#include <span>
#include <string_view>

namespace rt::classes {
class ClassRegistry;
}

namespace skins {

enum class ChildKind { Text, Clip, Button, Art };

constexpr std::string_view kindName(ChildKind kind) {
    switch (kind) {
        case ChildKind::Text: return "text";
        case ChildKind::Clip: return "clip";
        case ChildKind::Button: return "button";
        case ChildKind::Art: return "art";
    }
    return "";
}

// What a library's catalogue says, as generated tables: enough to list a library and to build
// and check its skins without knowing their types.
struct ChildInfo {
    std::string_view name;
    ChildKind kind;
    // The art class of an art clip, the timeline clip class of a clip child; else empty.
    std::string_view className;
};

struct FrameScriptInfo {
    int frame;
    // In script order, written as "stop", "play <child>", "gotoAndPlay <N>", "gotoAndStop <N>",
    // "params <child>", "dispatch <type>".
    std::span<const std::string_view> actions;
};

struct SkinInfo {
    std::string_view className;
    bool timeline;
    int frames;
    std::span<const ChildInfo> children;
    std::span<const FrameScriptInfo> frameScripts;
};

struct LibraryInfo {
    // The name the game knows; it may not be a C++ identifier, the identifier is.
    std::string_view name;
    std::string_view identifier;
    std::optional<std::string_view> buttonClass;
    std::optional<rt::display::Perspective> perspective;
    std::span<const SkinInfo> skins;
    // The library's registry of its skins, falling back on the application's for the rest.
    std::unique_ptr<rt::classes::ClassRegistry> (*makeRegistry)(const rt::classes::ClassRegistry& application);

    const SkinInfo* findSkin(std::string_view className) const {
        for (const SkinInfo& skin : skins) {
            if (skin.className == className) return &skin;
        }
        return nullptr;
    }
};

}  // namespace skins
