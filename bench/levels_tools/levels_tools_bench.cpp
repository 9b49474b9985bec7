// The level tools on a whole 64 x 32 level at every zoom: a fill of every cell, a paste of a
// 64 x 32 stamp, and a move of a 64 x 32 rectangle's preview, each beside drawing the same
// 2,048 cells into the level view in the same run. The ratio says what the tool adds to the
// drawing it cannot avoid.
// Target: each edit with its drawing (tool_us) within one frame, 16 ms, at every zoom.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QUndoStack>
#include <chrono>
#include <cstdlib>
#include <functional>
#include <memory>

#include "animed/levels/core/cell_stamp.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/level_tools.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/level_view_input.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/levels/ui/tools/select_tool.h"
#include "animed/library/ui/drawable_library.h"
#include "bench/level_page_support.h"
#include "bench/qt_main.h"
#include "common/testing/scripted_prompts.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kWidth = 64, kHeight = 32;

using bench_support::makeStrip;
using bench_support::SilentPrompts;

// A page showing a 64 x 32 level of object 1, without a VerevaRerivu, at `tile`.
struct Bench {
    explicit Bench(int tile) : strip(makeStrip()) {
        page = std::make_unique<LevelPage>(LevelPage::Deps{prompts, launcher, library, strip, 255});
        page->refillObjectPalette();
        auto& set = page->document().levelSet();
        set.header(1).setWidth(kWidth);
        set.header(1).setHeight(kHeight);
        for (int c = 0; c < kWidth; ++c)
            for (int r = 0; r < kHeight; ++r) set.cell(1, c, r) = 1;
        page->fileCommands().openLevels();
        bench_support::showAtTile(*page, tile);
        page->document().undoStack()->setUndoLimit(50);
    }
    levels::ToolEvent at(int column, int row, Qt::MouseButton button = Qt::NoButton) const {
        levels::ToolEvent e;
        e.at = {column, row};
        e.button = button;
        e.buttons = button;
        return e;
    }
    // Every cell drawn as the level holds it: the baseline.
    void drawCells() {
        const auto& level = page->document().levelSet().level(1);
        for (int c = 0; c < kWidth; ++c)
            for (int r = 0; r < kHeight; ++r) page->viewArea().view()->drawCell(c, r, level.grid.at(c, r));
    }
    SilentPrompts prompts;
    kit::testing::RecordingLauncher launcher;
    TDGCImageLib library;
    QImage strip;
    std::unique_ptr<LevelPage> page;
};

// Times `step` against drawing the 2,048 cells, round by round, and reports both and their ratio.
void compare(benchmark::State& state, Bench& b, const std::function<void(std::int64_t round)>& step) {
    b.drawCells();  // the strip's scaled cells are made before either is timed
    double toolSeconds = 0, drawSeconds = 0;
    std::int64_t rounds = 0;
    for (auto _ : state) {
        const auto t0 = Clock::now();
        step(rounds);
        const auto t1 = Clock::now();
        b.drawCells();
        const auto t2 = Clock::now();
        toolSeconds += std::chrono::duration<double>(t1 - t0).count();
        drawSeconds += std::chrono::duration<double>(t2 - t1).count();
        ++rounds;
    }
    state.counters["tool_us"] = toolSeconds / double(rounds) * 1e6;
    state.counters["draw_2048_us"] = drawSeconds / double(rounds) * 1e6;
    state.counters["ratio_to_draw"] = toolSeconds / drawSeconds;
}

void BM_FillWholeLevel(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    levels::LevelTools& tools = b.page->tools();
    tools.setCurrent(QStringLiteral("Fill"));
    // Objects 3 and 1 by turns, so every round changes every cell.
    compare(state, b, [&](std::int64_t round) {
        b.page->objectPicker().selectObject(round % 2 ? 1 : 3);
        tools.press(b.at(10, 10, Qt::LeftButton));
        tools.release(b.at(10, 10, Qt::LeftButton));
    });
    if (b.page->document().levelSet().cell(1, 63, 31) == 1 && b.page->document().undoStack()->count() == 0)
        state.SkipWithError("the fill changed nothing");
}

void BM_PasteStamp(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    levels::LevelTools& tools = b.page->tools();
    tools.setCurrent(QStringLiteral("Select"));
    levels::CellStamp stamps[2];
    for (int k = 0; k < 2; ++k) {
        stamps[k].width = kWidth;
        stamps[k].height = kHeight;
        for (int i = 0; i < kWidth * kHeight; ++i) stamps[k].cells.push_back(3 + (i * 7 + k) % 250);
    }
    compare(state, b, [&](std::int64_t round) {
        tools.select().startFloating(stamps[round % 2], 0, 0);
        tools.press(b.at(0, 0, Qt::LeftButton));
        tools.release(b.at(0, 0, Qt::LeftButton));
    });
    if (b.page->document().undoStack()->count() == 0) state.SkipWithError("the paste changed nothing");
}

void BM_RectanglePreview(benchmark::State& state) {
    Bench b(static_cast<int>(state.range(0)));
    levels::LevelTools& tools = b.page->tools();
    tools.setCurrent(QStringLiteral("Rectangle"));
    b.page->objectPicker().selectObject(3);
    tools.press(b.at(0, 0, Qt::LeftButton));
    // The pointer between the far corner and the cell before it: the whole level and all but
    // one column, previewed by turns.
    compare(state, b, [&](std::int64_t round) { tools.move(b.at(round % 2 ? kWidth - 2 : kWidth - 1, kHeight - 1)); });
    if (b.page->viewArea().view()->previewCells().empty()) state.SkipWithError("no preview");
}

}  // namespace

void zooms(benchmark::internal::Benchmark* b) {
    for (const int tile : bench_support::kZoomTiles) b->Arg(tile);
}

BENCHMARK(BM_FillWholeLevel)->Apply(zooms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_PasteStamp)->Apply(zooms)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RectanglePreview)->Apply(zooms)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) { return bench::qtBenchMain(argc, argv); }
