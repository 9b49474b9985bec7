// Decoding the 779 sprites of an AGA graphics file and building the 320 x 1280 sheet, as
// "Construct Bitmap" does, beside a plain copy of the file's 149,568 bytes in the same run.
// Target: the sheet built in under 50 ms.
#include <benchmark/benchmark.h>

#include "bench/baselines.h"

#include <chrono>
#include <cstring>

#include "v6import/core/v6_importer.h"

namespace {

kit::Bytes agaFile() { return bench::pseudoRandomBytes(v6import::kAgaFileBytes); }

double copySeconds(const kit::Bytes& from, kit::Bytes& to) { return bench::copySeconds(from, to, 2000); }

void BM_AgaSheet(benchmark::State& state) {
    v6import::V6Importer importer;
    importer.agaData = agaFile();
    importer.decodeMode = v6import::DecodeMode::AGA;
    kit::Bytes copy(importer.agaData.size());
    const double copy1 = copySeconds(importer.agaData, copy);

    std::int64_t n = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        importer.constructSheet();
        benchmark::DoNotOptimize(importer.sheet.pixels.data());
        benchmark::ClobberMemory();
        ++n;
    }
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(n);
    // The copy measured once more after the run, and the faster of the two kept, so a
    // slow start of the machine does not flatter the ratio.
    const double copy2 = copySeconds(importer.agaData, copy);
    const double plain = std::min(copy1, copy2);
    state.counters["bytes"] = static_cast<double>(importer.agaData.size());
    state.counters["copy_us"] = plain * 1e6;
    state.counters["ratio_to_copy"] = ours / plain;
}

}  // namespace

BENCHMARK(BM_AgaSheet)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
