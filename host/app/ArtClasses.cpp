/*
 * Walks every skin child of the given libraries and registers a factory for each art class name
 * the registry lacks. All these names share one factory, which draws a grey 64 by 64 square.
 */
#include "app/ArtClasses.h"

#include "rt/classes/ClassRegistry.h"
#include "rt/display/Clip.h"
#include "rt/display/Shape.h"
#include "skins/BuiltLibraries.h"

#include <memory>
#include <string>

namespace host::app {
namespace {

// Stand-in art: a one-frame clip holding a drawn square, enough to be placed and measured.
std::shared_ptr<rt::display::DisplayObject> drawnClip(rt::Runtime& runtime) {
    auto clip = std::make_shared<rt::display::Clip>(runtime, 1);
    auto drawing = std::make_shared<rt::display::Shape>(runtime);
    drawing->drawRect({0, 0, 64, 64}, 0x808080);
    clip->addChild(drawing);
    return clip;
}

}  // namespace

void registerArtClasses(rt::classes::ClassRegistry& classes, std::span<const ::skins::LibraryInfo> libraries) {
    for (const ::skins::LibraryInfo& library : libraries) {
        for (const ::skins::SkinInfo& skin : library.skins) {
            for (const ::skins::ChildInfo& child : skin.children) {
                // The registry is asked again for each child, so a name shared by several skins is
                // registered once. A class with art of its own must be registered before this
                // runs.
                if (child.kind != ::skins::ChildKind::Art || classes.hasClass(child.className)) continue;
                classes.registerClass(std::string(child.className), drawnClip);
            }
        }
    }
}

void registerArtClasses(rt::classes::ClassRegistry& classes) { registerArtClasses(classes, ::skins::builtLibraries()); }

}  // namespace host::app
