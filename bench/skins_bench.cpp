// Creating skins against allocating bare display objects of the same shapes, the skins' buttons
// against their bare parts, and one frame tick over many scripted skins against as many bare
// scripted clips.
#include "app/ArtClasses.h"
#include "app/TouchButtonClasses.h"
#include "com/ui/component/TouchButtonBase.h"
#include "rt/Runtime.h"
#include "rt/classes/ClassRegistry.h"
#include "rt/display/Shape.h"
#include "rt/display/Sprite.h"
#include "rt/text/TextField.h"
#include "skins/BuiltLibraries.h"
#include "skins/Game/Skin_Game_FirstPass.h"
#include "skins/SkinLibraries.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

namespace {

struct Prepared {
    std::unique_ptr<rt::Runtime> runtime = rt::Runtime::manual();
    std::unique_ptr<skins::SkinLibraries> libraries;
    Prepared() {
        host::app::registerArtClasses(runtime->classes());
        host::app::registerTouchButtons(*runtime);
        libraries = std::make_unique<skins::SkinLibraries>(skins::builtLibraries(), runtime->classes());
        for (const auto& library : skins::builtLibraries()) libraries->registry(library.name);
    }
};

void BM_CreateEverySkin(benchmark::State& state) {
    Prepared prepared;
    std::size_t made = 0;
    for (auto _ : state) {
        for (const auto& library : skins::builtLibraries()) {
            for (const auto& skin : library.skins) {
                benchmark::DoNotOptimize(prepared.libraries->create(library.name, skin.className, *prepared.runtime));
                ++made;
            }
        }
    }
    state.counters["skins"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CreateEverySkin)->Unit(benchmark::kMillisecond);

// The reference: a clip per skin with bare children of the same kinds, no registry, no scripts.
void BM_BareObjectsOfSameShapes(benchmark::State& state) {
    auto runtime = rt::Runtime::manual();
    for (auto _ : state) {
        for (const auto& library : skins::builtLibraries()) {
            for (const auto& skin : library.skins) {
                auto clip = std::make_shared<rt::display::Clip>(*runtime, skin.frames);
                for (const auto& child : skin.children) {
                    std::shared_ptr<rt::display::DisplayObject> made;
                    switch (child.kind) {
                        case skins::ChildKind::Text: made = std::make_shared<rt::text::TextField>(*runtime); break;
                        case skins::ChildKind::Button: made = std::make_shared<rt::display::Sprite>(*runtime); break;
                        default: made = std::make_shared<rt::display::Clip>(*runtime, 1); break;
                    }
                    made->setName(std::string(child.name));
                    clip->addChild(made);
                }
                benchmark::DoNotOptimize(clip);
            }
        }
    }
}
BENCHMARK(BM_BareObjectsOfSameShapes)->Unit(benchmark::kMillisecond);

// Calls `make(library, child)` for every button child of the catalogues, in catalogue order.
template <class Make>
void forEveryButtonChild(Make&& make) {
    for (const auto& library : skins::builtLibraries()) {
        for (const auto& skin : library.skins) {
            for (const auto& child : skin.children) {
                if (child.kind == skins::ChildKind::Button) make(library, child);
            }
        }
    }
}

// The touch buttons alone: one per button child of the catalogues, through its library's registry
// as a skin makes it (placed, named), and the bare objects its drawn symbol and the two number
// fields are made of. The gap between the two is the button's own work; the parts are its floor.
void BM_CreateEveryButton(benchmark::State& state) {
    Prepared prepared;
    std::size_t made = 0;
    for (auto _ : state) {
        // Each library's registry is found once, as a skin is given it.
        const skins::LibraryInfo* found = nullptr;
        const rt::classes::ClassRegistry* classes = nullptr;
        forEveryButtonChild([&](const skins::LibraryInfo& library, const skins::ChildInfo& child) {
            if (found != &library) {
                found = &library;
                classes = &prepared.libraries->registry(library.name);
            }
            rt::display::Placement placement;
            placement.name = std::string(child.name);
            benchmark::DoNotOptimize(classes->createPlacedAs<com::ui::component::TouchButtonBase>(
                *library.buttonClass, *prepared.runtime, std::move(placement)));
            ++made;
        });
    }
    state.counters["buttons"] = benchmark::Counter(static_cast<double>(made), benchmark::Counter::kIsRate);
}
BENCHMARK(BM_CreateEveryButton)->Unit(benchmark::kMillisecond);

void BM_BareButtonParts(benchmark::State& state) {
    auto runtime = rt::Runtime::manual();
    for (auto _ : state) {
        forEveryButtonChild([&](const skins::LibraryInfo&, const skins::ChildInfo& child) {
            auto button = std::make_shared<rt::display::Sprite>(*runtime);
            button->setName(std::string(child.name));
            auto cont = std::make_shared<rt::display::Clip>(*runtime, 1);
            auto bg = std::make_shared<rt::display::Clip>(*runtime, 8);
            auto drawing = std::make_shared<rt::display::Shape>(*runtime);
            drawing->drawRect({0, 0, 160, 72});
            bg->addChild(drawing);
            cont->addChild(bg);
            for (int field = 0; field < 4; ++field) cont->addChild(std::make_shared<rt::text::TextField>(*runtime));
            button->addChild(cont);
            benchmark::DoNotOptimize(button);
        });
    }
}
BENCHMARK(BM_BareButtonParts)->Unit(benchmark::kMillisecond);

constexpr int kAnimated = 1000;

// Reward clips looping for ever: the "state1" listener plays on, "complete" starts again.
void BM_TickScriptedSkins(benchmark::State& state) {
    auto runtime = rt::Runtime::manual();
    std::vector<std::shared_ptr<skins::Game::Skin_Game_FirstPass>> clips;
    for (int i = 0; i < kAnimated; ++i) {
        auto clip = std::make_shared<skins::Game::Skin_Game_FirstPass>(*runtime);
        clip->addEventListener("state1", [c = clip.get()](rt::events::Event&) { c->play(); });
        clip->addEventListener("complete", [c = clip.get()](rt::events::Event&) { c->gotoAndPlay(1); });
        runtime->root().addChild(clip);
        clips.push_back(std::move(clip));
    }
    for (auto _ : state) runtime->loop().advanceFrames(1);
    state.counters["clips"] = static_cast<double>(runtime->ticker().liveClips());
}
BENCHMARK(BM_TickScriptedSkins)->Unit(benchmark::kMicrosecond);

// The reference: as many bare clips with the same children, scripts and listeners by hand.
void BM_TickBareScriptedClips(benchmark::State& state) {
    auto runtime = rt::Runtime::manual();
    std::vector<std::shared_ptr<rt::display::Clip>> clips;
    for (int i = 0; i < kAnimated; ++i) {
        auto clip = std::make_shared<rt::display::Clip>(*runtime, 50);
        for (int child = 0; child < 3; ++child) {
            auto inner = std::make_shared<rt::display::Clip>(*runtime, child == 1 ? 100 : 1);
            if (child == 1) inner->stop();
            clip->addChild(inner);
        }
        rt::display::Clip* c = clip.get();
        clip->setFrameScript(34, [c] {
            c->stop();
            c->dispatchEvent(rt::events::Event("state1"));
        });
        clip->setFrameScript(47, [c] {
            c->stop();
            c->dispatchEvent(rt::events::Event("complete"));
        });
        clip->addEventListener("state1", [c](rt::events::Event&) { c->play(); });
        clip->addEventListener("complete", [c](rt::events::Event&) { c->gotoAndPlay(1); });
        runtime->root().addChild(clip);
        clips.push_back(std::move(clip));
    }
    for (auto _ : state) runtime->loop().advanceFrames(1);
    state.counters["clips"] = static_cast<double>(runtime->ticker().liveClips());
}
BENCHMARK(BM_TickBareScriptedClips)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
