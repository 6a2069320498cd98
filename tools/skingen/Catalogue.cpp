/*
 * Finds children by name and skins by class name with a linear scan, and spells child kinds for
 * messages and generated code.
 */
#include "Catalogue.h"

namespace skingen {

// The pointer leads into the vector, so adding a child may invalidate it; null means no such name.
const Child* SkinDef::findChild(const std::string& name) const {
    for (const Child& child : children) {
        if (child.name == name) return &child;
    }
    return nullptr;
}

const SkinDef* Library::findSkin(const std::string& className) const {
    for (const SkinDef& skin : skins) {
        if (skin.className == className) return &skin;
    }
    return nullptr;
}

std::string kindName(Kind kind) {
    switch (kind) {
        case Kind::Text: return "text";
        case Kind::Clip: return "clip";
        case Kind::Button: return "button";
        case Kind::Art: return "art";
    }
    return "";
}

const char* kindEnumerator(Kind kind) {
    switch (kind) {
        case Kind::Text: return "Text";
        case Kind::Clip: return "Clip";
        case Kind::Button: return "Button";
        case Kind::Art: return "Art";
    }
    return "";
}

}  // namespace skingen
