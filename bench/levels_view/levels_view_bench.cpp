// The level view: a full Drawlevel of a 64 x 32 level at tile 32 and at every zoom from tile
// 21 to 336 (above 64 on a window of 1280 x 720, the view far larger than its box) beside one
// blit of the part drawn, and one painted cell at every zoom beside a full Drawlevel. Each
// figure is measured beside its baseline in the same run and the ratio reported; the memory
// the view holds for drawing is reported beside it.
// Targets: a Drawlevel (a level drawn) under 50 ms; a painted cell (the repaint after an edit)
// within one frame, 16 ms, at every zoom.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QPainter>
#include <chrono>
#include <cstdlib>
#include <fstream>
#include <memory>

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
#include "common/ui/prompts.h"

namespace {

using Clock = std::chrono::steady_clock;

using bench_support::makeStrip;
using bench_support::SilentPrompts;

// Resident memory of the process in MB (Linux), 0 where it cannot be read.
double residentMB() {
    std::ifstream statm("/proc/self/statm");
    long pages = 0, resident = 0;
    if (!(statm >> pages >> resident)) return 0;
    return double(resident) * 4096.0 / 1e6;
}

// A page showing a 64 x 32 level full of objects, its view exactly 64 x 32 tiles. Zoomed
// tiles are shown as a user sees them: the page on screen at 1280 x 720, the view scrolled.
struct Bench {
    explicit Bench(int tile) : strip(makeStrip()) {
        page = std::make_unique<LevelPage>(LevelPage::Deps{prompts, launcher, library, strip, 255});
        page->refillObjectPalette();
        auto& set = page->document().levelSet();
        set.header(1).setWidth(64);
        set.header(1).setHeight(32);
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 32; ++r) set.cell(1, c, r) = 1 + (c * 7 + r * 13) % 253;
        page->fileCommands().openLevels();
        bench_support::showAtTile(*page, tile);
    }
    SilentPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    TDGCImageLib library;
    QImage strip;
    std::unique_ptr<LevelPage> page;
};

template <class F>
double secondsPerCall(F&& f, int rounds) {
    const auto t0 = Clock::now();
    for (int i = 0; i < rounds; ++i) f();
    return std::chrono::duration<double>(Clock::now() - t0).count() / rounds;
}

void BM_Drawlevel(benchmark::State& state) {
    const int tile = static_cast<int>(state.range(0));
    Bench b(tile);
    b.page->drawLevel();
    const QSize size = b.page->viewArea().view()->backingRect().size();  // the part of the view drawn
    QImage source(size, QImage::Format_RGB32);
    source.fill(qRgb(1, 2, 3));
    QImage target(size, QImage::Format_RGB32);
    const double blit = secondsPerCall(
        [&] {
            QPainter p(&target);
            p.drawImage(0, 0, source);
        },
        200);

    const auto t0 = Clock::now();
    std::int64_t n = 0;
    for (auto _ : state) {
        b.page->drawLevel();
        benchmark::DoNotOptimize(b.page->viewArea().view()->backing().constBits());
        ++n;
    }
    const double full = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    state.counters["blit_us"] = blit * 1e6;
    state.counters["drawlevel_ms"] = full * 1e3;
    state.counters["ratio_to_blit"] = full / blit;
    state.counters["view_MB"] = double(b.page->viewArea().view()->memoryBytes()) / 1e6;
    state.counters["rss_MB"] = residentMB();
}

void BM_PaintCell(benchmark::State& state) {
    const int tile = static_cast<int>(state.range(0));
    Bench b(tile);
    const double full = secondsPerCall([&] { b.page->drawLevel(); }, 20);
    // A cell in sight at every zoom.
    levels_test::moveMouse(*b.page, Qt::NoButton, Qt::NoModifier, 2 * tile + tile / 2, tile + tile / 2);
    b.page->objectPicker().selectObject(3);
    const auto t0 = Clock::now();
    std::int64_t n = 0;
    for (auto _ : state) {
        // A click that changes the cell each time: two objects in turn.
        b.page->objectPicker().selectObject(n % 2 == 0 ? 4 : 3);
        levels_test::pressMouse(*b.page, Qt::LeftButton);
        levels_test::releaseMouse(*b.page);
        ++n;
    }
    const double one = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    state.counters["drawlevel_us"] = full * 1e6;
    state.counters["ratio_to_drawlevel"] = one / full;
    state.counters["view_MB"] = double(b.page->viewArea().view()->memoryBytes()) / 1e6;
}

}  // namespace

void zooms(benchmark::internal::Benchmark* b) {
    for (const int tile : bench_support::kZoomTiles) b->Arg(tile);
}

BENCHMARK(BM_Drawlevel)->Arg(32)->Apply(zooms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PaintCell)->Apply(zooms)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::qtBenchMain(argc, argv); }
