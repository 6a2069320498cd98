// The feature-panel check on tables of 1, 2 and 4 MB against a bare parse of the same bytes by
// the XML parser under it: a ratio that stays put as the table grows shows the check linear.
#include "host/resources/BigPanelTable.h"
#include "resources/Findings.h"
#include "resources/PanelReader.h"

#include <benchmark/benchmark.h>
#include <pugixml.hpp>

#include <cstdint>
#include <string>

namespace {

constexpr std::size_t kPanelBytes = 150;

std::string tableOf(benchmark::State& state) {
    const auto megabytes = static_cast<std::size_t>(state.range(0));
    return resources_test::bigPanelTable((megabytes << 20) / kPanelBytes) + "</config>\n";
}

void BM_CheckPanelTable(benchmark::State& state) {
    const auto text = tableOf(state);
    for (auto _ : state) {
        host::resources::Findings findings("panel.xml");
        benchmark::DoNotOptimize(host::resources::PanelReader::parse(text, findings));
        if (!findings.clean()) state.SkipWithError("the table does not conform");
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

void BM_ParsePanelTableBare(benchmark::State& state) {
    const auto text = tableOf(state);
    for (auto _ : state) {
        pugi::xml_document document;
        benchmark::DoNotOptimize(document.load_buffer(text.data(), text.size()));
    }
    state.SetBytesProcessed(state.iterations() * static_cast<std::int64_t>(text.size()));
}

BENCHMARK(BM_CheckPanelTable)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ParsePanelTableBare)->Arg(1)->Arg(2)->Arg(4)->Unit(benchmark::kMillisecond);

}  // namespace
BENCHMARK_MAIN();
