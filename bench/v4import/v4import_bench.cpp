// Decoding the 528 objects of a V4 object file and building the 320 x 640 sheet, as a load
// followed by "Contruct bitmap" does, beside a plain copy of the file's 67,584 bytes in the
// same run.
// Target: the sheet built in under 50 ms.
#include <benchmark/benchmark.h>

#include "bench/baselines.h"

#include <algorithm>
#include <chrono>
#include <cstring>

#include "v4import/core/object_file.h"
#include "v4import/core/sheet.h"

namespace {

kit::Bytes objectFile() { return bench::pseudoRandomBytes(528 * v4::kObjectBytes); }

double copySeconds(const kit::Bytes& from, kit::Bytes& to) { return bench::copySeconds(from, to, 4000); }

void BM_V4Sheet(benchmark::State& state) {
    const kit::Bytes file = objectFile();
    kit::Bytes copy(file.size());
    const double copy1 = copySeconds(file, copy);
    v4::ObjectStore objects;
    v4::buildSheet(objects);  // the interface picture is drawn once, at first use

    std::int64_t n = 0;
    const auto t0 = std::chrono::steady_clock::now();
    for (auto _ : state) {
        objects.loadBytes(file);
        v4::Sheet sheet = v4::buildSheet(objects);
        benchmark::DoNotOptimize(sheet.pixels.data());
        benchmark::ClobberMemory();
        ++n;
    }
    const double ours = std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count() / double(n);
    // The copy is measured again after the run and the faster kept, so a slow start of the
    // machine does not flatter the ratio.
    const double plain = std::min(copy1, copySeconds(file, copy));
    state.counters["bytes"] = static_cast<double>(file.size());
    state.counters["copy_us"] = plain * 1e6;
    state.counters["ratio_to_copy"] = ours / plain;
}

}  // namespace

BENCHMARK(BM_V4Sheet)->Unit(benchmark::kMicrosecond);
BENCHMARK_MAIN();
