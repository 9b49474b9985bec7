// animed from its start to a shown window, as a process under the offscreen platform in the
// demo folder, beside a bare Qt main window with a menu bar started the same way in the same
// run. ANIMED_START=path measures another build's probe.
#include <benchmark/benchmark.h>

#include "bench/process.h"

namespace {

void BM_AnimedStart(benchmark::State& state) {
    const std::vector<std::string> env{"QT_QPA_PLATFORM=offscreen"};
    const std::string animed = bench::programPath("ANIMED_START", ANIMED_PROBE);
    double ours = 0, bare = 0, peak = 0;
    for (auto _ : state) {
        const bench::ProcessRun run = bench::runProcess({animed}, KIT_DEMO_DIR, env);
        ours += run.seconds;
        peak = std::max(peak, run.peakMegabytes);
        bare += bench::runProcess({BARE_PROBE}, KIT_DEMO_DIR, env).seconds;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bare_ms"] = bare / n * 1e3;
    state.counters["peak_MB"] = peak;
    state.counters["ratio_to_bare"] = ours / bare;  // target: at most 1.5
}

}  // namespace

BENCHMARK(BM_AnimedStart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
