// Each foreign level reader over a file of the largest size it takes, beside a raw read of the
// same bytes in the same iteration, so that the ratio holds on a busy machine.
// Target: a file read into a level set in under 50 ms.
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "animed/importers/bd4_reader.h"
#include "animed/importers/caves_reader.h"
#include "animed/importers/hollin_reader.h"
#include "animed/importers/supaplex_reader.h"
#include "animed/importers/tile_codes.h"
#include "bench/baselines.h"
#include "bench/level_files.h"
#include "common/core/file_io.h"

namespace {

using Clock = std::chrono::steady_clock;
using Reader = std::function<void(const kit::Bytes&, levels::LevelSet&)>;

// Timed by hand: only the second half of each iteration reaches SetIterationTime, so a caller must
// register with UseManualTime or the raw read counts in the reported time too.
void BM_Reader(benchmark::State& state, const kit::Bytes& bytes, const Reader& read) {
    const auto path = std::filesystem::temp_directory_path() / "bench_importer.bin";
    kit::saveFileAtomic(path, bytes);
    // One set serves every iteration, so its allocation stays out of the timing and each read goes
    // into a set already filled by the one before.
    auto set = std::make_unique<levels::LevelSet>();
    double raw = 0, ours = 0;
    for (auto _ : state) {
        // The inner block ends before the clock is read again, so freeing the buffer is timed here
        // just as it is in the reader's half.
        auto t0 = Clock::now();
        {
            kit::Bytes b = kit::readFile(path);
            benchmark::DoNotOptimize(b.data());
        }
        raw += std::chrono::duration<double>(Clock::now() - t0).count();

        t0 = Clock::now();
        {
            // The reader's time includes its own file read, so ratio_to_raw is roughly 1 plus the
            // parsing cost: a 20 us raw read and 30 us of parsing give about 2.5.
            const kit::Bytes b = kit::readFile(path);
            read(b, *set);
            benchmark::DoNotOptimize(set.get());
        }
        const double t = std::chrono::duration<double>(Clock::now() - t0).count();
        ours += t;
        state.SetIterationTime(t);
    }
    state.counters["bytes"] = static_cast<double>(bytes.size());
    // Total seconds become mean microseconds: 0.002 s over 100 iterations gives 20.
    state.counters["raw_us"] = raw * 1e6 / static_cast<double>(state.iterations());
    state.counters["ratio_to_raw"] = ours / raw;
    std::filesystem::remove(path);
}

void BM_Caves(benchmark::State& state) {
    // Static, because the library may call this function several times while it settles on an
    // iteration count; the bytes are built once.
    static const kit::Bytes file = bench::cavesFile();
    BM_Reader(state, file, [](const kit::Bytes& b, levels::LevelSet& set) {
        // cavesFile ends its lines with a bare newline, which the Lf mode has to match.
        importers::ReadABDLevel(b, "bench.caves", importers::CavesLineMode::Lf, set);
    });
}

void BM_Supaplex(benchmark::State& state) {
    static const kit::Bytes file = bench::knownBytes(100 * importers::kSupaplexRecordSize, importers::SupaplexCodes);
    BM_Reader(state, file,
              [](const kit::Bytes& b, levels::LevelSet& set) { importers::ReadSupaplexLevel(b, "bench.dat", set); });
}

void BM_Bd4(benchmark::State& state) {
    static const kit::Bytes file = bench::knownBytes(80 * importers::kBd4RecordSize, importers::Bd4MapCodes);
    BM_Reader(state, file,
              [](const kit::Bytes& b, levels::LevelSet& set) { importers::ReadBD4Level(b, "bench.lev", set); });
}

void BM_Hollin(benchmark::State& state) {
    // The bytes ahead of the first record are added to the size, so that 80 whole records still
    // follow them.
    static const kit::Bytes file = bench::knownBytes(importers::kHollinFirstRecord + 80 * importers::kHollinRecordSize,
                                                     importers::HollinByteCodes);
    BM_Reader(state, file,
              [](const kit::Bytes& b, levels::LevelSet& set) { importers::ReadHollinLevel(b, "bench.bdpc", set); });
}

}  // namespace

int main(int argc, char** argv) {
    const struct {
        const char* name;
        void (*run)(benchmark::State&);
    } readers[] = {{"caves_25_levels_64x32", BM_Caves},
                   {"supaplex_100_records", BM_Supaplex},
                   {"bd4_80_records", BM_Bd4},
                   {"hollin_80_records", BM_Hollin}};
    // Registration has to come before RunSpecifiedBenchmarks, which runs only what is registered
    // by then.
    for (const auto& r : readers)
        benchmark::RegisterBenchmark(r.name, r.run)->UseManualTime()->Unit(benchmark::kMicrosecond);
    benchmark::Initialize(&argc, argv);
    // Initialize has removed the flags it knows, so anything left over is a mistyped argument and
    // ends the run with 1.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
