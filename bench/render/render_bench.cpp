// kitconv render's drawing: all 100 levels of a full set of 64 x 32 levels at tile 16, each
// beside a raw write of the same number of pixel bytes measured in the same run, and the PNG
// encoding of one level beside a copy of its pixels.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstring>
#include <memory>
#include <vector>

#include "animed/render/core/level_picture.h"
#include "animed/render/core/png_file.h"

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
    state.counters["ratio_to_raw_write"] = ours / baseline;  // target: at most 4
}

// The whole 10 x 10 index as one new picture, beside making a picture of the same size and
// writing its bytes.
void BM_LevelIndex(benchmark::State& state) {
    Content content;
    const render::IndexLayout l = render::indexLayout(*content.set, 16);
    const double baseline = secondsPerCall(
        [&] {
            std::vector<std::uint8_t> raw(static_cast<std::size_t>(l.width) * l.height * 3);
            std::memset(raw.data(), 7, raw.size());
            benchmark::DoNotOptimize(raw.data());
        },
        3);
    const auto t0 = Clock::now();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        render::ObjectStrip strip(content.library, *content.map, 255, 16);
        const render::RgbImage index = render::renderLevelIndex(*content.set, strip, 16);
        benchmark::DoNotOptimize(index.pixels().data());
        ++rounds;
    }
    const double ours = std::chrono::duration<double>(Clock::now() - t0).count() / double(rounds);
    state.counters["raw_write_ms"] = baseline * 1e3;
    state.counters["ratio_to_raw_write"] = ours / baseline;  // target: at most 4
}

// One level's PNG, for the record: compression dominates a picture's cost on disk.
void BM_EncodeLevel(benchmark::State& state) {
    Content content;
    render::ObjectStrip strip(content.library, *content.map, 255, 16);
    const render::RgbImage level = render::renderLevel(content.set->level(1), strip, 16);
    std::vector<std::uint8_t> copy(level.pixels().size());
    const double baseline = secondsPerCall(
        [&] {
            std::memcpy(copy.data(), level.pixels().data(), copy.size());
            benchmark::ClobberMemory();
        },
        200);
    const auto t0 = Clock::now();
    std::int64_t rounds = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(render::encodePng(level).size());
        ++rounds;
    }
    const double ours = std::chrono::duration<double>(Clock::now() - t0).count() / double(rounds);
    state.counters["copy_us"] = baseline * 1e6;
    state.counters["ratio_to_copy"] = ours / baseline;
}

}  // namespace

BENCHMARK(BM_AllLevels)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LevelIndex)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_EncodeLevel)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
