/*
 * Turns the libraries' descriptions into one JSON document or into indented text, reading them
 * without changing them. Both functions walk library, then skin, then its children by kind and its
 * frame scripts, and share no state, so either can be called alone and in any order. The text also
 * gives a library's identifier where it differs from the name, and each skin's frame count, which
 * the JSON leaves out.
 */
#include "skins/SkinListing.h"

#include <string>

namespace host::skins {

using ::skins::ChildKind;

nlohmann::ordered_json listingJson(std::span<const ::skins::LibraryInfo> libraries) {
    using Json = nlohmann::ordered_json;
    // The ordered JSON type keeps keys as inserted, so the order of the braces below is the order
    // in the output.
    Json list = Json::array();
    for (const auto& library : libraries) {
        Json skins = Json::array();
        for (const auto& skin : library.skins) {
            // All four kinds are put in first, so a kind without children is an empty array, not a
            // missing key. These keys must equal kindName's texts; another text would add a new
            // key after them.
            Json children = {{"text", Json::array()}, {"clip", Json::array()}, {"button", Json::array()}, {"art", Json::array()}};
            for (const auto& child : skin.children) {
                const std::string kind(::skins::kindName(child.kind));
                if (child.kind == ChildKind::Art) {
                    children[kind].push_back({{"name", child.name}, {"class", child.className}});
                } else {
                    children[kind].push_back(child.name);
                }
            }
            Json scripts = Json::array();
            for (const auto& script : skin.frameScripts) {
                Json actions = Json::array();
                for (std::string_view action : script.actions) actions.push_back(action);
                scripts.push_back({{"frame", script.frame}, {"actions", std::move(actions)}});
            }
            skins.push_back({{"class", skin.className},
                             {"timeline", skin.timeline},
                             {"children", std::move(children)},
                             {"frameScripts", std::move(scripts)}});
        }
        // Both branches are Json so that the conditional has one type; a library without a button
        // class keeps the key, with null.
        Json button = library.buttonClass ? Json(*library.buttonClass) : Json(nullptr);
        list.push_back({{"name", library.name}, {"buttonClass", std::move(button)}, {"skins", std::move(skins)}});
    }
    return Json{{"libraries", std::move(list)}};
}

void writeListing(std::ostream& out, std::span<const ::skins::LibraryInfo> libraries) {
    for (const auto& library : libraries) {
        out << library.name;
        if (library.identifier != library.name) out << " (skins::" << library.identifier << ")";
        out << ", buttons " << (library.buttonClass ? *library.buttonClass : std::string_view("none")) << '\n';
        for (const auto& skin : library.skins) {
            out << "  " << (skin.timeline ? "timeline clip " : "") << skin.className << ", " << skin.frames
                << (skin.frames == 1 ? " frame\n" : " frames\n");
            // One pass over the children per kind groups them in this fixed order, while children
            // of one kind keep their own order.
            for (ChildKind kind : {ChildKind::Text, ChildKind::Clip, ChildKind::Button, ChildKind::Art}) {
                bool first = true;
                for (const auto& child : skin.children) {
                    if (child.kind != kind) continue;
                    // The heading goes out with the first child of a kind, so a kind without
                    // children writes no line. Two text children a and b give the heading and "
                    // a", then "," and " b".
                    out << (first ? "    " + std::string(::skins::kindName(kind)) + ":" : std::string(",")) << ' '
                        << child.name;
                    if (kind == ChildKind::Art) out << " (" << child.className << ')';
                    first = false;
                }
                if (!first) out << '\n';
            }
            for (const auto& script : skin.frameScripts) {
                out << "    frame " << script.frame << ':';
                // The separator comes before each action but the first: stop and play on frame 3
                // give "frame 3: stop; play".
                for (std::size_t i = 0; i < script.actions.size(); ++i) out << (i ? "; " : " ") << script.actions[i];
                out << '\n';
            }
        }
    }
}

}  // namespace host::skins
