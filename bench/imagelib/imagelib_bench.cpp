// Reading and writing a full library of 556 images (500 sprites and the 56 fixed images of
// the sprite editor's export), and reading a library of 10,000 sprites, beside a raw read or
// write of the same bytes.
// Targets: a library opened or saved in under 50 ms; the 10,000 images opened in under 100 ms.
#include <benchmark/benchmark.h>

#include <chrono>

#include <cstdio>
#include <filesystem>
#include <fstream>

#include "common/core/file_io.h"
#include "imagelib/image_library.h"

namespace {

// The sizes of a library the sprite editor writes: 500 sprites of the cell size, then
// the fixed images (their sizes do not matter for speed; their byte total does). Or as many
// sprites as asked for, alone.
imagelib::ImageLibrary makeLibrary(int cell, int sprites = 500) {
    imagelib::ImageLibrary lib;
    for (int i = 0; i < 256; ++i) lib.header.palette[i] = {std::uint8_t(i), std::uint8_t(255 - i), 7, 1};
    std::vector<std::uint8_t> px(cell * cell);
    for (std::size_t i = 0; i < px.size(); ++i) px[i] = static_cast<std::uint8_t>(i * 31);
    for (int i = 0; i < sprites; ++i)
        lib.images.push_back(imagelib::makeImage(cell, cell, "image" + std::to_string(i), px));
    if (sprites != 500) return lib;
    // 56 more images with the byte total of the real fixed images (29,804 or 31,724 bytes
    // with the header): spread over 56 images.
    const std::size_t fixedBytes = (cell == 16 ? 29804u : 31724u) - 1036u - 56u * 20u;
    const int w = 4;
    std::size_t left = fixedBytes;
    for (int i = 0; i < 56; ++i) {
        int h = static_cast<int>(left / static_cast<std::size_t>(56 - i) / w);
        left -= static_cast<std::size_t>(w * h);
        lib.images.push_back(imagelib::makeImage(w, h, "Font", std::vector<std::uint8_t>(w * h, 3)));
    }
    return lib;
}

std::filesystem::path tempFile(const char* name) { return std::filesystem::temp_directory_path() / name; }

void BM_Library(benchmark::State& state, int cell, bool write, int sprites = 500) {
    const imagelib::ImageLibrary lib = makeLibrary(cell, sprites);
    const kit::Bytes bytes = imagelib::writeLibrary(lib);
    const auto path = tempFile(cell == 16 ? "bench16.iml" : "bench32.iml");
    kit::saveFileAtomic(path, bytes);

    // Baseline: the same bytes moved raw, measured in this run.
    auto baseline = [&] {
        const int rounds = 50;
        auto t0 = std::chrono::steady_clock::now();
        for (int i = 0; i < rounds; ++i) {
            if (write) {
                kit::saveFileAtomic(path, bytes);
            } else {
                kit::Bytes b = kit::readFile(path);
                benchmark::DoNotOptimize(b.data());
            }
        }
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / rounds;
    };
    const double raw = baseline();

    auto t0 = std::chrono::steady_clock::now();
    std::int64_t n = 0;
    for (auto _ : state) {
        if (write) {
            imagelib::saveLibrary(path.string(), lib);
        } else {
            imagelib::ImageLibrary back = imagelib::loadLibrary(path.string());
            benchmark::DoNotOptimize(back.images.data());
        }
        ++n;
    }
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(n);
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["raw_us"] = raw * 1e6;
    state.counters["ratio_to_raw"] = ours / raw;
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK_CAPTURE(BM_Library, read16, 16, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Library, write16, 16, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Library, read32, 32, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Library, write32, 32, true)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_Library, read16_10000_images, 16, false, 10000)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
