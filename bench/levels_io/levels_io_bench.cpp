// Reading and writing a full level set of 100 levels of 64 x 32, beside a raw read or write
// of the same bytes. Each iteration times both, one after the other, so that the ratio holds
// on a busy machine.
// Target: a level set opened or saved in under 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>

#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "bench/full_level_set.h"
#include "common/core/file_io.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BM_LevelSet(benchmark::State& state, bool write) {
    auto set = bench::fullLevelSet();
    const kit::Bytes bytes = levels::encodeLevelSet(*set);
    const auto path = std::filesystem::temp_directory_path() / (write ? "bench_write.map" : "bench_read.map");
    kit::saveFileAtomic(path, bytes);
    auto back = std::make_unique<levels::LevelSet>();

    double raw = 0, ours = 0;
    for (auto _ : state) {
        auto t0 = Clock::now();
        if (write) {
            kit::saveFileAtomic(path, bytes);
        } else {
            kit::Bytes b = kit::readFile(path);
            benchmark::DoNotOptimize(b.data());
        }
        raw += seconds(t0);

        t0 = Clock::now();
        if (write) {
            levels::Writelevel(path, *set);
        } else {
            levels::readNativeMap(path, *back);
            benchmark::DoNotOptimize(back.get());
        }
        const double t = seconds(t0);
        ours += t;
        state.SetIterationTime(t);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["raw_us"] = raw * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio_to_raw"] = ours / raw;
    std::filesystem::remove(path);
}

}  // namespace

BENCHMARK_CAPTURE(BM_LevelSet, read_100_levels_64x32, false)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(BM_LevelSet, write_100_levels_64x32, true)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
