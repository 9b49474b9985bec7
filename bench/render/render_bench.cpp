// kitconv render's drawing: all 100 levels of a full set of 64 x 32 levels at tile 16, each
// beside a raw write of the same number of pixel bytes measured in the same run; the whole
// index written as a PNG beside a raw save; the PNG settings side by side.
// Target: a level drawn in under 50 ms. The whole `kitconv render --level all` has its target
// in kitconv_bench.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "animed/render/core/level_picture.h"
#include "animed/render/core/png_file.h"
#include "common/core/file_io.h"

namespace {

using Clock = std::chrono::steady_clock;

// 300 images of 16 x 16, each a pattern of its own; code c shows image c.
struct Content {
    imagelib::ImageLibrary library;
    std::unique_ptr<anim::AnimationMap> map = std::make_unique<anim::AnimationMap>();
    std::unique_ptr<levels::LevelSet> set = std::make_unique<levels::LevelSet>();
    Content() {
        for (int i = 0; i < 256; ++i)
            library.header.palette[static_cast<std::size_t>(i)] = {
                static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 3), static_cast<std::uint8_t>(i * 7), 1};
        for (int i = 0; i < 300; ++i) {
            std::vector<std::uint8_t> px(256);
            for (int p = 0; p < 256; ++p)
                px[static_cast<std::size_t>(p)] = static_cast<std::uint8_t>((i * 31 + p * 7) & 255);
            library.images.push_back(imagelib::makeImage(16, 16, "b", px));
        }
        for (int c = 0; c < anim::kRecordCount; ++c)
            map->records[static_cast<std::size_t>(c)].imageSlots[anim::kEditorSlot] = c;
        for (int n = 1; n <= levels::kLevelCount; ++n) {
            set->header(n).setWidth(64);
            set->header(n).setHeight(32);
            for (int c = 0; c < 64; ++c)
                for (int r = 0; r < 32; ++r) set->cell(n, c, r) = (c * 7 + r * 13 + n) % 260 - 2;  // -2..257
        }
    }
};

template <class F>
double secondsPerCall(F&& f, int rounds) {
    const auto t0 = Clock::now();
    for (int i = 0; i < rounds; ++i) f();
    return std::chrono::duration<double>(Clock::now() - t0).count() / rounds;
}

// Every level into a level-sized canvas, a fresh strip each round (so its cells are made as
// part of the work), beside writing the same bytes with memset.
void BM_AllLevels(benchmark::State& state) {
    Content content;
    render::RgbImage canvas(64 * 16, 32 * 16);
    std::vector<std::uint8_t> raw(canvas.pixels().size());
    const double baseline = secondsPerCall(
        [&] {
            for (int n = 1; n <= levels::kLevelCount; ++n) {
                std::memset(raw.data(), n, raw.size());
                benchmark::ClobberMemory();
            }
        },
        20);
    const auto t0 = Clock::now();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        render::ObjectStrip strip(content.library, *content.map, 255, 16);
        for (int n = 1; n <= levels::kLevelCount; ++n) {
            render::drawLevel(canvas, 0, 0, content.set->level(n), strip, 16);
            benchmark::ClobberMemory();
        }
        ++rounds;
    }
    const double ours = std::chrono::duration<double>(Clock::now() - t0).count() / double(rounds);
    state.counters["raw_write_ms"] = baseline * 1e3;
    state.counters["ratio_to_raw_write"] = ours / baseline;
}

// The whole 10 x 10 index drawn a band at a time and written as a PNG file, beside an atomic
// save of as many bytes as the picture has uncompressed.
void BM_LevelIndexPng(benchmark::State& state) {
    Content content;
    const render::IndexLayout l = render::indexLayout(*content.set, 16);
    const auto dir = std::filesystem::temp_directory_path();
    const auto out = dir / "bench_index.png", copy = dir / "bench_index.raw";
    const kit::Bytes raw(static_cast<std::size_t>(l.width) * static_cast<std::size_t>(l.height) * 3, 7);
    double ours = 0, base = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        render::ObjectStrip strip(content.library, *content.map, 255, 16);
        render::saveLevelIndexPng(out, *content.set, strip, 16, render::kDefaultPngCompression);
        ours += std::chrono::duration<double>(Clock::now() - t0).count();
        t0 = Clock::now();
        kit::saveFileAtomic(copy, raw);
        base += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["png_MB"] = static_cast<double>(std::filesystem::file_size(out)) / 1e6;
    state.counters["raw_write_ms"] = base / static_cast<double>(state.iterations()) * 1e3;
    state.counters["ratio_to_raw_write"] = ours / base;
    std::filesystem::remove(out);
    std::filesystem::remove(copy);
}

// The PNG settings side by side, on one band of the index (ten levels side by side at tile
// 16): zlib level (argument 0) and row filter (argument 1: none, sub, up, adaptive), with
// the bytes they write and the speed beside a copy of the same pixels.
void BM_PngSettings(benchmark::State& state) {
    Content content;
    const render::IndexLayout l = render::indexLayout(*content.set, 16);
    render::ObjectStrip strip(content.library, *content.map, 255, 16);
    render::RgbImage band(l.width, l.placeHeight, render::kIndexBackground);
    for (int n = 1; n <= 10; ++n) render::drawLevel(band, l.left(n), 0, content.set->level(n), strip, 16);
    const int level = static_cast<int>(state.range(0));
    const auto filter = static_cast<render::PngFilter>(state.range(1));
    std::vector<std::uint8_t> copy(band.pixels().size());
    const double baseline = secondsPerCall(
        [&] {
            std::memcpy(copy.data(), band.pixels().data(), copy.size());
            benchmark::ClobberMemory();
        },
        20);
    std::size_t bytes = 0;
    const auto t0 = Clock::now();
    for (auto _ : state) {
        bytes = 0;
        render::PngWriter writer(
            static_cast<std::uint32_t>(band.width()), static_cast<std::uint32_t>(band.height()),
            [&bytes](const std::uint8_t*, std::size_t n) { bytes += n; }, level, filter);
        writer.writeRows(band.row(0), static_cast<std::size_t>(band.height()), band.rowBytes());
        writer.finish();
    }
    const double ours =
        std::chrono::duration<double>(Clock::now() - t0).count() / static_cast<double>(state.iterations());
    static const char* const names[] = {"none", "sub", "up", "adaptive"};
    state.SetLabel(std::string("level ") + std::to_string(level) + ", " + names[state.range(1)]);
    state.counters["png_MB"] = static_cast<double>(bytes) / 1e6;
    state.counters["raw_MB"] = static_cast<double>(copy.size()) / 1e6;
    state.counters["ratio_to_copy"] = ours / baseline;
}

}  // namespace

BENCHMARK(BM_AllLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelIndexPng)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_PngSettings)->ArgsProduct({{0, 1, 3, 6}, {0, 1, 2, 3}})->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
