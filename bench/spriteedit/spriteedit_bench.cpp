// Each benchmark times an action of the sprite editor on a full sheet and its baseline in the
// same loop and reports ratio = action time / baseline time.
// Target: every action within 100 ms.
#include <benchmark/benchmark.h>

#include <QImage>
#include <QPainter>
#include <chrono>
#include <functional>

#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"
#include "spriteedit/core/sprite_sheet.h"
#include "spriteedit/ui/sheet_commands.h"
#include "spriteedit/ui/sheet_document.h"
#include "spriteedit/ui/sheet_views.h"

using namespace spriteedit;

namespace {

// Pixel i of cell n gets (31n + i) mod 256, so neighbouring cells differ: cell 5, pixel 200 holds
// 155 + 200 = 355, kept as 99. Each cell's whole buffer is filled whatever cellSize is. No file is
// read, so loaded is set by hand.
SpriteSheet sampleSheet(int cellSize) {
    SpriteSheet s;
    s.cellSize = cellSize;
    for (int n = 0; n < kCellCount; ++n)
        for (int i = 0; i < kBufferSide * kBufferSide; ++i)
            s.cells[static_cast<std::size_t>(n)][static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n * 31 + i);
    for (int i = 0; i < 256; ++i)
        s.palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i / 2), 9};
    s.loaded = true;
    return s;
}

// The steady clock does not jump when the system time is set. The call through std::function is
// counted, for action and baseline alike.
double seconds(const std::function<void()>& f) {
    const auto t0 = std::chrono::steady_clock::now();
    f();
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// Runs op and then baseline in every iteration, so a slow spell of the machine tends to touch
// both. Only op's time is given to the library, which makes UseManualTime necessary at
// registration: without it the reported time would cover the baseline too.
void compare(benchmark::State& state, const std::function<void()>& op, const std::function<void()>& baseline) {
    double opTotal = 0, baseTotal = 0;
    for (auto _ : state) {
        const double t = seconds(op);
        opTotal += t;
        baseTotal += seconds(baseline);
        state.SetIterationTime(t);
    }
    // A ratio of totals, not a mean of ratios: rounds of 2 and 4 ms against 1 and 4 ms give 6 / 5
    // = 1.2, not 1.5. A baseline total of 0 gives 0 instead of a division by zero.
    state.counters["ratio"] = baseTotal > 0 ? opTotal / baseTotal : 0;
}

void BM_LoadSheet(benchmark::State& state) {
    const int cs = static_cast<int>(state.range(0));
    kit::testing::TempDir dir;
    const std::string path = (dir / "s.bmp").string();
    saveSheet(path, sampleSheet(cs));
    SpriteSheet sheet;  // the window's sheet, loaded again and again
    compare(
        state,
        [&] {
            loadSheetInto(path, sheet);
            benchmark::DoNotOptimize(sheet.cells.data());
        },
        [&] { benchmark::DoNotOptimize(kit::readFile(path)); });
}

void BM_SaveSheet(benchmark::State& state) {
    const int cs = static_cast<int>(state.range(0));
    kit::testing::TempDir dir;
    const SpriteSheet sheet = sampleSheet(cs);
    // Encoded once outside the timing, so the baseline is the atomic write of ready bytes alone.
    const kit::Bytes bytes = encodeSheet(sheet);
    const std::string path = (dir / "s.bmp").string(), raw = (dir / "raw.bmp").string();
    compare(
        state, [&] { saveSheet(path, sheet); }, [&] { kit::saveFileAtomic(raw, bytes); });
}

// "Refresh All": the map brought up to date with the sheet and copied to the screen.
void BM_SpriteMapRedraw(benchmark::State& state) {
    const SpriteSheet sheet = sampleSheet(32);
    SpriteMapRenderer renderer;
    QImage backing;
    renderer.render(backing, sheet, true);  // as after the load
    QImage screen(640, 1280, QImage::Format_RGB32);
    QImage same(640, 1280, QImage::Format_RGB32);
    same.fill(Qt::gray);
    compare(
        state,
        [&] {
            renderer.render(backing, sheet, true);
            // The painter ends with the lambda. A QImage takes one painter at a time, so this one
            // must be gone before the baseline opens its own on screen.
            QPainter p(&screen);
            p.drawImage(0, 0, backing);
        },
        [&] {
            QPainter p(&screen);
            p.drawImage(0, 0, same);
        });
}

// The rebuild after a load or a palette change: all 800 cells expanded through the palette.
void BM_SpriteMapRebuild(benchmark::State& state) {
    const SpriteSheet sheet = sampleSheet(32);
    SpriteMapRenderer renderer;
    QImage backing;
    QImage screen(640, 1280, QImage::Format_RGB32);
    QImage same(640, 1280, QImage::Format_RGB32);
    same.fill(Qt::gray);
    compare(
        state,
        [&] {
            // Needed in every round: without it only the first render would be a rebuild, and the
            // rest would time what BM_SpriteMapRedraw does.
            renderer.invalidate();
            renderer.render(backing, sheet, true);
            QPainter p(&screen);
            p.drawImage(0, 0, backing);
        },
        [&] {
            QPainter p(&screen);
            p.drawImage(0, 0, same);
        });
}

void BM_ShowCellZoom40(benchmark::State& state) {
    const SpriteSheet sheet = sampleSheet(32);
    const QList<QRgb> colours = sheetColours(sheet);
    QImage screen(1312, 1312, QImage::Format_RGB32);
    const QImage cell = cellPicture(sheet.cells[5], 32, colours);
    // drawImage stretches the picture to this rectangle, 1312 = 32 x 41. Both sides pay for the
    // stretching, so the ratio shows what building the colours and the picture adds.
    const QRect view(0, 0, 1312, 1312);
    compare(
        state,
        [&] {
            const QImage shown = cellPicture(sheet.cells[5], 32, sheetColours(sheet));
            QPainter p(&screen);
            p.drawImage(view, shown);
        },
        [&] {
            QPainter p(&screen);
            p.drawImage(view, cell);
        });
}

// Undo and redo of a stroke over a whole 32-pixel cell (1,024 pixels), beside drawing those
// pixels twice through the palette.
void BM_UndoStroke(benchmark::State& state) {
    SheetDocument document;
    SpriteSheet& sheet = document.sheet();
    sheet = sampleSheet(32);
    // sampleSheet does not fill working, so the cell is selected before the writes are computed
    // from it.
    sheet.select(5);
    // Each new value is the old one plus 1, with 255 wrapping to 0, so no write leaves its pixel
    // as it was.
    std::vector<kit::grid::Write> writes;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x) writes.push_back({x, y, static_cast<std::uint8_t>(at(sheet.working, x, y) + 1)});
    PaintCommand stroke(document, "Paint", writes, 1);
    // The stroke must be applied before the loop, which undoes first; each round then ends in the
    // state it began with.
    stroke.redo();  // as pushed
    const QList<QRgb> colours = sheetColours(sheet);
    compare(
        state,
        [&] {
            stroke.undo();
            stroke.redo();
            benchmark::DoNotOptimize(sheet.working.data());
        },
        [&] {
            benchmark::DoNotOptimize(cellPicture(sheet.working, 32, colours));
            benchmark::DoNotOptimize(cellPicture(sheet.working, 32, colours));
        });
}

}  // namespace

BENCHMARK(BM_UndoStroke)->UseManualTime()->Unit(benchmark::kMicrosecond);
// Arg becomes state.range(0), the cell size, so loading and saving each run for 16 and 32.
BENCHMARK(BM_LoadSheet)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SaveSheet)->Arg(16)->Arg(32)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteMapRedraw)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_SpriteMapRebuild)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_ShowCellZoom40)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
