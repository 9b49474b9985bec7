// The animation page's drawing: building the ObjectStrip for 255 codes, and the image
// strip's repaint for a 556-image library (the demo library's size), each beside one plain
// blit of an image of the same size measured in the same run.
// Target: each, like every action of the page, within 100 ms.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <chrono>
#include <cstdlib>

#include "animed/animation/core/animation_map.h"
#include "animed/animation/ui/image_strip.h"
#include "animed/animation/ui/object_strip.h"
#include "animed/library/ui/drawable_library.h"
#include "imagelib/image_library.h"

namespace {

using Clock = std::chrono::steady_clock;

// 500 sprites of the tile size and 56 small fixed images, as the sprite editor writes them.
TDGCImageLib makeLibrary(int tile) {
    imagelib::ImageLibrary lib;
    for (int i = 1; i < 256; ++i)
        lib.header.palette[static_cast<std::size_t>(i)] = {std::uint8_t(i), std::uint8_t(255 - i), 7, 1};
    std::vector<std::uint8_t> px(static_cast<std::size_t>(tile * tile));
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 31);
    for (int i = 0; i < 500; ++i) lib.images.push_back(imagelib::makeImage(tile, tile, "s" + std::to_string(i), px));
    for (int i = 0; i < 56; ++i)
        lib.images.push_back(imagelib::makeImage(8, 8, "Font", std::vector<std::uint8_t>(64, 3)));
    TDGCImageLib l;
    l.Images().ReadData(imagelib::writeLibrary(lib), "bench.iml");
    return l;
}

template <class F>
double secondsPerCall(F&& f, int rounds) {
    const auto t0 = Clock::now();
    for (int i = 0; i < rounds; ++i) f();
    return std::chrono::duration<double>(Clock::now() - t0).count() / rounds;
}

// One drawImage of a w x h picture onto a target of the same size.
double blitSeconds(int w, int h) {
    QImage source(w, h, QImage::Format_RGB32);
    source.fill(qRgb(10, 20, 30));
    QImage target(w, h, QImage::Format_RGB32);
    return secondsPerCall(
        [&] {
            QPainter p(&target);
            p.drawImage(0, 0, source);
            benchmark::DoNotOptimize(target.constBits());
        },
        200);
}

void BM_ObjectStrip(benchmark::State& state) {
    const TDGCImageLib library = makeLibrary(16);
    anim::AnimationMap map;
    for (int c = 0; c < anim::kRecordCount; ++c)
        map.records[static_cast<std::size_t>(c)].imageSlots[anim::kEditorSlot] = c;
    const double blit = blitSeconds(32, 32 * 255);
    const auto t0 = Clock::now();
    std::int64_t n = 0;
    for (auto _ : state) {
        QImage strip = anim::buildObjectStrip(library, map, 255, 16);
        benchmark::DoNotOptimize(strip.constBits());
        ++n;
    }
    const double ours = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    state.counters["blit_us"] = blit * 1e6;
    state.counters["ratio_to_blit"] = ours / blit;
}

// A repaint once the strip is rendered, and the first render after a library load, reported
// on its own.
void BM_ImageStripRepaint(benchmark::State& state, int tile) {
    const TDGCImageLib library = makeLibrary(tile);
    ImageStrip strip(library);
    strip.tileSizeForPaint = [&] { return library.TileWidth(); };
    QImage screen(ImageStrip::kWidth, ImageStrip::kHeight, QImage::Format_RGB32);
    const QRect all(0, 0, ImageStrip::kWidth, ImageStrip::kHeight);

    const double blit = blitSeconds(640, 1280);
    const double firstRender = secondsPerCall(
        [&] {
            strip.invalidate();
            QPainter p(&screen);
            strip.paintArea(p, all);
        },
        20);

    const auto t0 = Clock::now();
    std::int64_t n = 0;
    for (auto _ : state) {
        QPainter p(&screen);
        strip.paintArea(p, all);
        benchmark::DoNotOptimize(screen.constBits());
        ++n;
    }
    const double ours = std::chrono::duration<double>(Clock::now() - t0).count() / double(n);
    state.counters["blit_us"] = blit * 1e6;
    state.counters["first_render_us"] = firstRender * 1e6;
    state.counters["first_render_ratio"] = firstRender / blit;
    state.counters["ratio_to_blit"] = ours / blit;
}

}  // namespace

BENCHMARK(BM_ObjectStrip)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ImageStripRepaint, tile16, 16)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_ImageStripRepaint, tile32, 32)->Unit(benchmark::kMicrosecond);

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);  // the strip is a widget
    ::benchmark::Initialize(&argc, argv);
    if (::benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    return 0;
}
