// One frame of touch buttons whose label, number and font size change every frame, laid out at
// the render, against as many bare text fields given the same texts directly.
#include "app/TouchButtonClasses.h"
#include "com/ui/component/TouchButtonBase.h"
#include "rt/Runtime.h"
#include "rt/text/TextField.h"
#include "rt/text/TextFormat.h"

#include <benchmark/benchmark.h>

#include <array>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace {

using com::ui::component::TouchButtonBase;

constexpr int kButtons = 100;

// Two sets of texts in turn, so that every assignment differs from the last and asks for work.
struct FrameTexts {
    std::array<std::string, 2> label;
    std::array<std::string, 2> num;
    std::array<int, 2> fontSize;
};

std::vector<FrameTexts> textsFor(int count) {
    std::vector<FrameTexts> texts;
    for (int i = 0; i < count; ++i) {
        const std::string n = std::to_string(i);
        texts.push_back({{"Claim " + n, "Upgrade " + n}, {"x" + n, "+" + n}, {28, 30}});
    }
    return texts;
}

// Argument 0 keeps the drawn width, where the labels overflow: each layout shrinks the font step
// by step and then widens the button; a width of 320 fits them at once.
void BM_LayoutTouchButtons(benchmark::State& state) {
    auto runtime = rt::Runtime::manual();
    runtime->trace().setSink([](std::string_view) {});  // overflow notices would pile up in memory
    host::app::registerTouchButtons(*runtime);
    const auto texts = textsFor(kButtons);
    std::vector<std::shared_ptr<TouchButtonBase>> buttons;
    for (int i = 0; i < kButtons; ++i) {
        auto button = runtime->classes().createAs<TouchButtonBase>("TouchButton_Common", *runtime);
        if (state.range(0) > 0) button->setWidth(static_cast<double>(state.range(0)));
        runtime->root().addChild(button);
        buttons.push_back(std::move(button));
    }
    runtime->loop().advanceFrames(4);  // the first layouts and any widening are done
    std::size_t turn = 0;
    for (auto _ : state) {
        turn ^= 1;
        for (std::size_t i = 0; i < buttons.size(); ++i) {
            buttons[i]->setLabel(texts[i].label[turn]);
            buttons[i]->setNum(texts[i].num[turn]);
            buttons[i]->setFontSize(texts[i].fontSize[turn]);
        }
        runtime->loop().advanceFrames(1);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kButtons);
}
BENCHMARK(BM_LayoutTouchButtons)->Arg(0)->Arg(320)->Unit(benchmark::kMicrosecond);

// The reference: a label and a number field per button, set at once, no layout.
void BM_SetBareTextFields(benchmark::State& state) {
    auto runtime = rt::Runtime::manual();
    const auto texts = textsFor(kButtons);
    std::vector<std::shared_ptr<rt::text::TextField>> labels;
    std::vector<std::shared_ptr<rt::text::TextField>> nums;
    for (int i = 0; i < kButtons; ++i) {
        for (auto* fields : {&labels, &nums}) {
            auto field = std::make_shared<rt::text::TextField>(*runtime);
            runtime->root().addChild(field);
            fields->push_back(std::move(field));
        }
    }
    runtime->loop().advanceFrames(4);
    std::size_t turn = 0;
    rt::text::TextFormat format;
    for (auto _ : state) {
        turn ^= 1;
        for (std::size_t i = 0; i < labels.size(); ++i) {
            format.size = texts[i].fontSize[turn];
            labels[i]->setText(texts[i].label[turn]);
            labels[i]->setTextFormat(format);
            nums[i]->setText(texts[i].num[turn]);
        }
        runtime->loop().advanceFrames(1);
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations()) * kButtons);
}
BENCHMARK(BM_SetBareTextFields)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
