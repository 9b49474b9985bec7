// kitconv as a user runs it, a process from start to end, beside baselines measured in the
// same run:
// - `kitconv levels` on the largest file of each foreign format, beside `kitconv --help` (the
//   process start) plus a raw read and an atomic save of the same bytes; the reader's own work,
//   measured in this process, is reported beside it in microseconds;
// - `kitconv render --level all` at tile 16, beside an atomic save of as many bytes as the
//   picture has uncompressed, with the process's peak memory (as the system counts it).
// KITCONV=path measures another build's kitconv.
// Targets: `kitconv levels` (a level file opened and saved) in under 50 ms, process and all;
// `kitconv render --level all` within 6 x the raw write (ratio_to_raw_write) with a peak under
// 64 MB (an upper bound: it starts from this process's own).
#include <benchmark/benchmark.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <string>

#include "animed/importers/bd4_reader.h"
#include "animed/importers/bd4_text_reader.h"
#include "animed/importers/hollin_reader.h"
#include "animed/importers/level_file.h"
#include "animed/importers/supaplex_reader.h"
#include "animed/importers/tile_codes.h"
#include "animed/levels/core/native_map.h"
#include "bench/baselines.h"
#include "bench/level_files.h"
#include "bench/process.h"
#include "common/core/file_io.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

std::string kitconv() { return bench::programPath("KITCONV", KITCONV_PATH); }

fs::path workFolder() {
    static const fs::path dir = [] {
        fs::path d = fs::temp_directory_path() / ("kitconv_bench_" + std::to_string(::getpid()));
        fs::create_directories(d);
        return d;
    }();
    return dir;
}

kit::Bytes bd4TextFile() {
    using namespace importers;
    std::vector<std::pair<std::uint8_t, std::uint8_t>> pairs;
    for (int a = 33; a < 127; ++a)
        for (int b = 33; b < 127; ++b)
            if (Bd4TextCodes(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)) != kUnknownMarker)
                pairs.emplace_back(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b));
    kit::Bytes out(kBd4TextSize, ' ');
    for (int row = 0; row < 32; ++row) {
        std::uint8_t* line = out.data() + kBd4TextMapOffset + static_cast<std::size_t>(row) * kBd4TextLineSize;
        for (int c = 0; c < 64; ++c) {
            const auto& p = pairs[static_cast<std::size_t>(row * 64 + c) % pairs.size()];
            line[2 * c] = p.first;
            line[2 * c + 1] = p.second;
        }
    }
    for (int y = 0; y < 12; ++y)
        for (int c = 0; c < 3; ++c) {
            std::uint8_t* code =
                out.data() + kBd4TextYamOffset + static_cast<std::size_t>(y) * kBd4TextYamLineSize + 2 * c;
            code[0] = pairs[0].first;
            code[1] = pairs[0].second;
        }
    return out;
}

void BM_Levels(benchmark::State& state, const char* file, kit::Bytes (*make)()) {
    const fs::path in = workFolder() / file;
    const fs::path out = workFolder() / "out.map", copy = workFolder() / "copy.bin";
    const kit::Bytes bytes = make();
    kit::saveFileAtomic(in, bytes);
    const std::string program = kitconv();
    double ours = 0, base = 0, reader = 0;
    for (auto _ : state) {
        ours += bench::runProcess({program, "levels", in.string(), out.string()}).seconds;
        // The floor: the process start, then the file's bytes read and saved.
        auto t0 = Clock::now();
        bench::runProcess({program, "--help"});
        {
            const kit::Bytes b = kit::readFile(in);
            kit::saveFileAtomic(copy, b);
        }
        base += std::chrono::duration<double>(Clock::now() - t0).count();
        // The reader alone, in this process.
        t0 = Clock::now();
        {
            const kit::Bytes b = kit::readFile(in);
            auto set = std::make_unique<levels::LevelSet>();
            levels::readLevelData(b, in, *set);
            benchmark::DoNotOptimize(set.get());
        }
        reader += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    const double n = static_cast<double>(state.iterations());
    state.counters["bytes"] = static_cast<double>(bytes.size());
    state.counters["floor_ms"] = base / n * 1e3;
    state.counters["reader_us"] = reader / n * 1e6;
    state.counters["levels_ms"] = ours / n * 1e3;
    state.counters["ratio_to_floor"] = ours / base;
}

kit::Bytes supaplexFile() { return bench::knownBytes(100 * importers::kSupaplexRecordSize, importers::SupaplexCodes); }
kit::Bytes bd4File() {
    return bench::knownBytes(importers::kBd4MaxLevels * importers::kBd4RecordSize, importers::Bd4MapCodes);
}
kit::Bytes hollinFile() {
    return bench::knownBytes(importers::kHollinFirstRecord + importers::kHollinMaxLevels * importers::kHollinRecordSize,
                             importers::HollinByteCodes);
}

// 100 levels of 64 x 32, every cell an object of the demo library.
fs::path fullSet() {
    fs::path path = workFolder() / "full.map";
    auto set = std::make_unique<levels::LevelSet>();
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        set->header(n).setWidth(64);
        set->header(n).setHeight(32);
        for (int c = 0; c < 64; ++c)
            for (int r = 0; r < 32; ++r) set->cell(n, c, r) = 1 + (c * 7 + r * 13 + n) % 120;
    }
    levels::Writelevel(path, *set);
    return path;
}

// Argument: the zlib level given to --compression (-1: the default).
void BM_RenderAll(benchmark::State& state) {
    const fs::path in = fullSet(), out = workFolder() / "all.png", copy = workFolder() / "raw.bin";
    const fs::path library = fs::path(KIT_DEMO_DIR) / "Emerald.iml";
    // 10 places of 64 x 16 pixels and 9 gaps of 2 across, 10 of 32 x 16 and 9 gaps down.
    const std::size_t width = 10 * 64 * 16 + 9 * 2, height = 10 * 32 * 16 + 9 * 2;
    // Written a megabyte at a time, so that this process stays small: a child's peak memory
    // as the system counts it starts from its parent's.
    const kit::Bytes piece(1 << 20, 7);
    const std::size_t rawBytes = width * height * 3;
    std::vector<std::string> args{kitconv(), "render", in.string(), out.string(), "--level",
                                  "all",     "--tile", "16",        "--library",  library.string()};
    if (state.range(0) >= 0) {
        args.push_back("--compression");
        args.push_back(std::to_string(state.range(0)));
    }
    double ours = 0, base = 0, peak = 0;
    for (auto _ : state) {
        const bench::ProcessRun run = bench::runProcess(args);
        ours += run.seconds;
        peak = std::max(peak, run.peakMegabytes);
        const auto t0 = Clock::now();
        kit::AtomicSave save(copy);
        for (std::size_t done = 0; done < rawBytes; done += piece.size())
            save.write(piece.data(), std::min(piece.size(), rawBytes - done));
        save.commit();
        base += std::chrono::duration<double>(Clock::now() - t0).count();
    }
    state.counters["png_MB"] = static_cast<double>(fs::file_size(out)) / 1e6;
    state.counters["raw_write_ms"] = base / static_cast<double>(state.iterations()) * 1e3;
    state.counters["peak_MB"] = peak;
    state.counters["ratio_to_raw_write"] = ours / base;
}

}  // namespace

BENCHMARK_CAPTURE(BM_Levels, caves_25_levels, "big.caves", bench::cavesFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Levels, supaplex_100_records, "big.dat", supaplexFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Levels, bd4_80_records, "big.lev", bd4File)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Levels, bd4_text, "big.bd4", bd4TextFile)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_Levels, hollin_80_records, "big.bdpc", hollinFile)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_RenderAll)->Arg(-1)->Arg(6)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::filesystem::remove_all(workFolder());
    return 0;
}
