// The level check of one 64 x 32 level beside a full Drawlevel of the same level at tile 21
// in the same run (the page checks the current level after every edit). Two levels: one as an
// author makes it (every cell an object, one VerevaRerivu, an exit), and the worst there is,
// every cell a code that draws nothing, so that every cell is named in a finding.
// Target: a level checked in under 50 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <chrono>
#include <cstdlib>
#include <memory>

#include "animed/levels/core/level_check.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/level_view_input.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/library/ui/drawable_library.h"
#include "bench/level_page_support.h"
#include "bench/qt_main.h"
#include "common/testing/scripted_prompts.h"

namespace {

using Clock = std::chrono::steady_clock;

void BM_CheckLevel(benchmark::State& state) {
    const bool worst = state.range(0) != 0;
    bench_support::SilentPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    TDGCImageLib library;
    const QImage strip = bench_support::makeStrip();
    LevelPage page(LevelPage::Deps{prompts, launcher, library, strip, 255});
    page.refillObjectPalette();
    auto& set = page.document().levelSet();
    set.header(1).setWidth(64);
    set.header(1).setHeight(32);
    set.header(1).setPlayer(1, 1);
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 32; ++r) set.cell(1, c, r) = worst ? levels::kUnknownMarker : 3 + (c * 7 + r * 13) % 250;
    if (!worst) {
        set.cell(1, 1, 1) = levels::kPlayer;
        set.cell(1, 62, 30) = levels::kExitClosed;
    }
    page.fileCommands().openLevels();
    page.viewArea().view()->resize(64 * 21, 32 * 21);
    page.viewArea().fitTiles();

    const int rounds = 50;
    const auto d0 = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        page.drawLevel();
        benchmark::DoNotOptimize(page.viewArea().view()->backing().constBits());
    }
    const double draw = std::chrono::duration<double>(Clock::now() - d0).count() / rounds;

    const auto t0 = Clock::now();
    std::int64_t n = 0;
    std::size_t findings = 0;
    for (auto _ : state) {
        const levels::LevelReport report = levels::checkLevel(set, 1);
        findings = report.findings.size();
        benchmark::DoNotOptimize(report.findings.data());
        ++n;
    }
    const double check = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    state.counters["drawlevel_us"] = draw * 1e6;
    state.counters["findings"] = double(findings);
    state.counters["ratio_to_drawlevel"] = check / draw;
}

}  // namespace

BENCHMARK(BM_CheckLevel)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::qtBenchMain(argc, argv); }
