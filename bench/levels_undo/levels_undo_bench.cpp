// Undo of a paint stroke over 500 cells beside drawing those 500 cells into the level view,
// measured in the same run, at every zoom. Undo puts back each cell's value and draws that
// cell; the ratio says what the step itself adds.
// Target: an undo with its drawing (undo_us) within one frame, 16 ms, at every zoom.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QUndoStack>
#include <chrono>
#include <cstdlib>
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
constexpr int kCells = 500;

using bench_support::makeStrip;
using bench_support::SilentPrompts;

// A page showing a 64 x 32 level at `tile`, and one stroke over its first 500 cells (column
// by column) painted with object 3.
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
        page->objectPicker().selectObject(3);
        levels_test::moveMouse(*page, Qt::NoButton, Qt::NoModifier, tile / 2, tile / 2);
        levels_test::pressMouse(*page, Qt::LeftButton);
        for (int i = 0; i < kCells; ++i) {
            const int c = i / 32, r = i % 32;
            levels_test::moveMouse(*page, Qt::LeftButton, Qt::NoModifier, c * tile + tile / 2, r * tile + tile / 2);
        }
        levels_test::releaseMouse(*page);
    }
    SilentPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    TDGCImageLib library;
    QImage strip;
    std::unique_ptr<LevelPage> page;
};

void BM_UndoStroke(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    QUndoStack* stack = b.page->document().undoStack();
    if (stack->count() != 1) {
        state.SkipWithError("the stroke is not one step");
        return;
    }
    LevelView* view = b.page->viewArea().view();
    const auto& level = b.page->document().levelSet().level(1);
    // The baseline: the same 500 cells drawn into the view, as painting them did.
    auto drawCells = [&] {
        for (int i = 0; i < kCells; ++i) view->drawCell(i / 32, i % 32, level.grid.at(i / 32, i % 32));
    };
    drawCells();  // the strip's scaled cells are made before either is timed
    // Undo and redo alternate, so each round starts from the same state; a round is two
    // passes over the 500 cells, so the baseline is timed as two passes too.
    double undoSeconds = 0, drawSeconds = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        stack->undo();
        stack->redo();
        auto t1 = Clock::now();
        drawCells();
        drawCells();
        auto t2 = Clock::now();
        undoSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++rounds;
    }
    state.counters["undo_us"] = undoSeconds / double(rounds) / 2 * 1e6;
    state.counters["draw_500_us"] = drawSeconds / double(rounds) / 2 * 1e6;
    state.counters["ratio_to_draw"] = undoSeconds / drawSeconds;
}

}  // namespace

void zooms(benchmark::internal::Benchmark* b) {
    for (const int tile : bench_support::kZoomTiles) b->Arg(tile);
}

BENCHMARK(BM_UndoStroke)->Apply(zooms)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::qtBenchMain(argc, argv); }
