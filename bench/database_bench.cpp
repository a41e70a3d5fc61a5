// The model database: reading a large index (records per second), opening a level of the
// shipped catalogue (a page of thumbnails read and drawn), and scrolling a long level one row
// at a time (rows moved, one row drawn) against jumps that draw every visible row.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "database/database_browser.h"
#include "shell/program_directory.h"

namespace orvane {
namespace {

std::string LargeIndex(int records) {
    std::string text;
    for (int k = 0; k < records; ++k)
        text += "design\r\nRings\\solitaire.bmp\r\nRings\\ring" + std::to_string(k) + ".orv\r\n";
    return text;
}

void ParseLargeIndex(benchmark::State& state) {
    const std::string text = LargeIndex(static_cast<int>(state.range(0)));
    const std::span bytes(reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
    for (auto _ : state)
        benchmark::DoNotOptimize(ParseDatabaseIndex(bytes).entries.size());
    state.SetItemsProcessed(state.iterations() * state.range(0));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * text.size()));
}
BENCHMARK(ParseLargeIndex)->Arg(100)->Arg(10000);

// The shipped catalogue's Stones level (eight thumbnails) opened in a 660 x 450 dialog.
void OpenShippedLevel(benchmark::State& state) {
    CDatabaseBrowser browser;
    const CatalogueFolders folders{ProgramDirectory(), {}};
    browser.Open(folders, {}, 660, 450);
    browser.LeftPress(50, 50, false);
    browser.LeftRelease(50, 50, {});
    if (browser.Entries().size() != 8) {
        state.SkipWithError("no shipped catalogue beside the program");
        return;
    }
    for (auto _ : state)
        browser.Open(folders, {}, 660, 450);
}
BENCHMARK(OpenShippedLevel)->Unit(benchmark::kMillisecond);

// A level of 600 entries sharing the solitaire's thumbnail, scrolled in a 660 x 450 dialog
// (six columns, four rows): Arg 1 a line at a time, Arg 4 a page (every row drawn).
void ScrollLongLevel(benchmark::State& state) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("orvane-db-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    std::filesystem::copy_file(ProgramDirectory() + "Rings/solitaire.bmp", folder / "t.bmp",
                               std::filesystem::copy_options::overwrite_existing);
    {
        std::ofstream index(folder / "orvn.lib", std::ios::binary);
        for (int k = 0; k < 600; ++k)
            index << "design\nt.bmp\nd" << k << ".orv\n";
    }
    CDatabaseBrowser browser;
    browser.Open({folder.string() + "/", {}}, {}, 660, 450);
    const int step = static_cast<int>(state.range(0));
    int rows = 0;
    for (auto _ : state) {
        if (browser.Position() + step > browser.Range().maximum)
            browser.Scroll(ScrollAction::Thumb, 0);
        browser.Scroll(ScrollAction::Thumb, browser.Position() + step);
        ++rows;
    }
    state.SetItemsProcessed(rows);
    std::filesystem::remove_all(folder);
}
BENCHMARK(ScrollLongLevel)->Arg(1)->Arg(4)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace orvane

BENCHMARK_MAIN();
