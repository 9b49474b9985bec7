// The pause a recovery copy of a full level set (100 levels of 64 x 32) costs the window's
// thread: a copy of the set, which the background then encodes and writes. Beside it, in the
// same iteration, the baseline of writing the copy on the window's thread (encode and atomic
// save), which is what the pause would be without the background write.
// Target: the pause, like any save of a level set, under 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>

#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "bench/full_level_set.h"
#include "common/core/file_io.h"
#include "common/core/recovery_store.h"

namespace {

using Clock = std::chrono::steady_clock;

double seconds(Clock::time_point from) { return std::chrono::duration<double>(Clock::now() - from).count(); }

void BM_RecoveryPause(benchmark::State& state) {
    auto set = bench::fullLevelSet();
    const auto folder = std::filesystem::temp_directory_path() / "bench_recovery";
    const kit::RecoveryStore store(folder);
    const kit::RecoveryRecord record{"bench", "levels", "/levels.map", 0, 1};
    double pause = 0, blocking = 0;
    for (auto _ : state) {
        // What the window's thread does (the snapshot animed's window takes).
        auto t0 = Clock::now();
        auto copy = std::make_shared<levels::LevelSet>(*set);
        std::function<kit::Bytes()> encode = [copy] { return levels::encodeLevelSet(*copy); };
        benchmark::DoNotOptimize(copy.get());
        const double t = seconds(t0);
        pause += t;
        state.SetIterationTime(t);

        // Baseline: the same copy written on the window's thread.
        t0 = Clock::now();
        store.write(record, encode());
        blocking += seconds(t0);
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["pause_us"] = pause * 1e6 / n;
    state.counters["blocking_write_us"] = blocking * 1e6 / n;
    state.counters["ratio_to_blocking_write"] = pause / blocking;
    std::error_code ec;
    std::filesystem::remove_all(folder, ec);
}

}  // namespace

BENCHMARK(BM_RecoveryPause)->UseManualTime()->Unit(benchmark::kMicrosecond);

BENCHMARK_MAIN();
