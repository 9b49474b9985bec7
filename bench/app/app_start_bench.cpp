// animed from its start to a shown window, as a process under the offscreen platform in the
// demo folder, beside a bare Qt main window with a menu bar started the same way in the same
// run. Each probe writes the moment its window is shown and the first events after showing
// it are handled (shown_mark.h); that moment, not the process's end, is what a user waits
// for, so the ratio leaves out taking the windows down. The whole process is reported too.
// ANIMED_START=path measures another build's probe.
// Target: ratio_to_bare at most 2.5 (what plain widgets cost). The start should also stay under
// that of the peer tile-map editor; that editor is not installed on the build machines, so it
// is not measured here.
#include <benchmark/benchmark.h>

#include <sstream>

#include "bench/process.h"

namespace {

struct Start {
    double shown = 0;  // seconds from the spawn to the shown window
    double whole = 0;  // seconds from the spawn to the process's end
    double peakMegabytes = 0;
};

Start runProbe(const std::string& program) {
    const bench::ProcessRun run =
        bench::runProcess({program}, KIT_DEMO_DIR, {"QT_QPA_PLATFORM=offscreen"}, bench::Output::Keep);
    std::istringstream words(run.output);
    std::string word;
    long long nanoseconds = 0;
    if (!(words >> word >> nanoseconds) || word != "shown") throw std::runtime_error(program + " wrote no shown mark");
    const std::chrono::steady_clock::time_point shown{std::chrono::nanoseconds(nanoseconds)};
    return {std::chrono::duration<double>(shown - run.started).count(), run.seconds, run.peakMegabytes};
}

void BM_AnimedStart(benchmark::State& state) {
    const std::string animed = bench::programPath("ANIMED_START", ANIMED_PROBE);
    Start ours, bare;
    for (auto _ : state) {
        const Start a = runProbe(animed);
        const Start b = runProbe(BARE_PROBE);
        ours.shown += a.shown;
        ours.whole += a.whole;
        ours.peakMegabytes = std::max(ours.peakMegabytes, a.peakMegabytes);
        bare.shown += b.shown;
        bare.whole += b.whole;
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["shown_ms"] = ours.shown / n * 1e3;
    state.counters["bare_shown_ms"] = bare.shown / n * 1e3;
    state.counters["peak_MB"] = ours.peakMegabytes;
    state.counters["ratio_to_bare"] = ours.shown / bare.shown;
    state.counters["whole_ratio"] = ours.whole / bare.whole;  // start to the process's end
}

}  // namespace

BENCHMARK(BM_AnimedStart)->Unit(benchmark::kMillisecond)->Iterations(20);
BENCHMARK_MAIN();
