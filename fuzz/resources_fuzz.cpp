// Arbitrary bytes as each of the five shipped files: every reader must answer with findings and
// what it could read, never raise, and every finding must say something about a line the text has.
#include "resources/BannedWordsReader.h"
#include "resources/CollectionGroupReader.h"
#include "resources/ConfigReader.h"
#include "resources/PanelReader.h"
#include "resources/VersionTableReader.h"

#include <algorithm>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

namespace {

using namespace host::resources;

[[noreturn]] void fail(const char* what, const std::string& detail) {
    std::fprintf(stderr, "%s: %s\n", what, detail.c_str());
    std::abort();
}

template <class Reader>
void drive(const char* file, std::string_view text, std::size_t lines) {
    Findings findings(file);
    try {
        Reader::parse(text, findings);
    } catch (const std::exception& error) {
        fail(file, error.what());
    }
    for (const auto& violation : findings.violations()) {
        if (violation.what.empty()) fail(file, "a finding that says nothing");
        if (violation.line > lines) fail(file, violation.text() + " is past the last line");
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const auto lines = 1 + static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
    drive<ConfigReader>("plk_config.xml", text, lines);
    drive<VersionTableReader>("version.json", text, lines);
    drive<BannedWordsReader>("dirtyWords.txt", text, lines);
    drive<PanelReader>("panel.xml", text, lines);
    drive<CollectionGroupReader>("pokedexgroup.json", text, lines);
    ConfigReader::isHttpsBase(text);
    return 0;
}
