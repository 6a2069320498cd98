#include "skins/support/TestApplication.h"

#include "app/ArtClasses.h"
#include "rt/classes/ClassRegistry.h"
#include "rt/display/Clip.h"
#include "rt/text/TextField.h"

namespace skins_test {
namespace {

com::ui::component::Symbol symbolOf(std::string className) {
    return {std::move(className), [](rt::Runtime& runtime) {
                auto cont = std::make_shared<rt::display::Clip>(runtime, 1);
                cont->setName("cont");
                auto bg = std::make_shared<rt::display::Clip>(runtime, 8);
                bg->setName("bg");
                auto tf = std::make_shared<rt::text::TextField>(runtime);
                tf->setName("tf");
                auto shadowTf = std::make_shared<rt::text::TextField>(runtime);
                shadowTf->setName("shadowTf");
                cont->addChild(bg);
                cont->addChild(shadowTf);
                cont->addChild(tf);
                // Only `cont` is handed over; the background and both text fields are reached as
                // its named children.
                return com::ui::component::Symbol::Parts{cont};
            }};
}

}  // namespace

TestButton::TestButton(rt::Runtime& runtime, std::string className)
    : TouchButtonBase(symbolOf(std::move(className)), runtime, std::nullopt, std::nullopt, "", 30, 1) {
    // Each entry joins label and font size with a slash. The callback captures `this`, so it is
    // valid only while the button stays at its address.
    setAutoRefreshCall([this] { layouts.push_back(label() + "/" + std::to_string(fontSize())); });
}

void registerApplicationClasses(rt::classes::ClassRegistry& classes, std::span<const skins::LibraryInfo> libraries) {
    host::app::registerArtClasses(classes, libraries);
    for (const skins::LibraryInfo& library : libraries) {
        // Libraries may name no button class, or share one: the first registers it and later ones
        // are skipped. A class that the art classes brought in is kept as well.
        if (!library.buttonClass || classes.hasClass(*library.buttonClass)) continue;
        std::string name(*library.buttonClass);
        // The factory holds its own copy of the name, since it is called after this loop has
        // ended.
        classes.registerClass(name, [name](rt::Runtime& runtime) -> std::shared_ptr<rt::display::DisplayObject> {
            return std::make_shared<TestButton>(runtime, name);
        });
    }
}

}  // namespace skins_test
