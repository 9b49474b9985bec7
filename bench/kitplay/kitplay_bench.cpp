// kitplay's window: one frame of the view of a 1366 x 768 window over a full 64 x 32 level in
// which every object is moving (rows of rocks, each falling into the empty row below it), beside
// one blit of an image of the view's size. A frame must be drawn well within the 16 ms of a
// frame at 60 Hz; the ratio says how many blits one frame costs.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <filesystem>

#include "animed/levels/core/native_map.h"
#include "bench/qt_main.h"
#include "common/core/file_io.h"
#include "play/ui/play_view.h"
#include "play/ui/play_window.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kRock = 3;

// A folder with the level (test.tmp), a library of 240 pictures of 16 x 16 and its map, in
// which the rock falls through eight pictures of its own.
struct Files {
    Files() {
        folder = std::filesystem::temp_directory_path() / "kitplay_bench";
        std::filesystem::create_directories(folder);
        imagelib::ImageLibrary lib;
        for (int k = 0; k < 256; ++k)
            lib.header.palette[static_cast<std::size_t>(k)] = {
                static_cast<std::uint8_t>(k), static_cast<std::uint8_t>(255 - k), static_cast<std::uint8_t>(k * 7), 1};
        for (int i = 0; i < 240; ++i) {
            std::vector<std::uint8_t> pixels(16 * 16);
            for (std::size_t p = 0; p < pixels.size(); ++p) pixels[p] = static_cast<std::uint8_t>(i + p);
            lib.images.push_back(imagelib::makeImage(16, 16, "p", pixels));
        }
        imagelib::saveLibrary((folder / "Bench.iml").string(), lib);
        anim::AnimationMap map;
        for (int c = 0; c < 240; ++c) map.records[static_cast<std::size_t>(c)].imageSlots[anim::kHomeSlot] = c;
        for (int f = 1; f <= 8; ++f)
            map.records[kRock].imageSlots[static_cast<std::size_t>(anim::frameSlot(4, f))] = 100 + f;
        kit::saveFileAtomic(folder / "Bench.bam", anim::writeBam(map));

        levels::LevelSet set;
        set.header(1).setWidth(64);
        set.header(1).setHeight(32);
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 32; r += 2) set.cell(1, c, r) = kRock;
        levels::WriteTestLevel(folder / "test.tmp", set);
    }
    ~Files() {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    std::filesystem::path folder;
};

void BM_FrameWithEveryObjectMoving(benchmark::State& state) {
    Files files;
    play::PlayWindow window;
    play::PlayOptions options;
    options.levelFile = files.folder / "test.tmp";
    options.library = files.folder / "Bench.iml";
    if (!window.open(options)) {
        state.SkipWithError(window.failure()->toStdString().c_str());
        return;
    }
    window.resize(1366, 768);
    window.show();
    QApplication::processEvents();
    play::PlayView* view = window.view();
    view->setTileSize(static_cast<int>(state.range(0)));
    window.tickOnce();  // every rock falls
    const auto moving = static_cast<double>(window.game()->lastEvents().size());
    QImage frame(view->size(), QImage::Format_RGB32);

    QImage source(view->size(), QImage::Format_RGB32);
    source.fill(qRgb(1, 2, 3));
    const int rounds = 200;
    const auto b0 = Clock::now();
    for (int i = 0; i < rounds; ++i) {
        QPainter p(&frame);
        p.drawImage(0, 0, source);
    }
    const double blit = std::chrono::duration<double>(Clock::now() - b0).count() / rounds;

    int f = 0;
    std::int64_t n = 0;
    const auto t0 = Clock::now();
    for (auto _ : state) {
        view->setFrame(f);
        f = (f + 1) % 8;
        view->render(&frame);
        benchmark::DoNotOptimize(frame.constBits());
        ++n;
    }
    const double one = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    state.counters["moving"] = moving;
    state.counters["frame_ms"] = one * 1e3;  // target: within 16
    state.counters["blit_us"] = blit * 1e6;
    state.counters["ratio_to_blit"] = one / blit;
}

}  // namespace

BENCHMARK(BM_FrameWithEveryObjectMoving)->Arg(16)->Arg(24)->Arg(32)->Unit(benchmark::kMillisecond);

int main(int argc, char** argv) { return bench::qtBenchMain(argc, argv); }
