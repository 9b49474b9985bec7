// The image library page's "Batch Add" of 100, 1,000 and 10,000 bitmap files, beside the
// command line's batch (`kitconv library OUT.iml --batch`: read each file, fit it into the
// palette, append it) over the same files in the same run. Target: the page at most 3 times
// the command line for 1,000 bitmaps, and its time linear in the count.
#include <benchmark/benchmark.h>

#include <unistd.h>
#include <QAction>
#include <QApplication>
#include <QUndoStack>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "animed/library/core/bitmap8.h"
#include "animed/library/core/editor_library.h"
#include "animed/library/ui/image_lib_page.h"
#include "bench/qt_main.h"
#include "common/core/bytes.h"
#include "common/core/file_io.h"
#include "common/ui/prompts.h"

namespace {

using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

// A 16 x 16 bitmap of 8 bits with 6 colours of its own, bottom-up, as painting programs write it.
kit::Bytes bitmapFile(int i) {
    constexpr int kSide = 16, kColours = 6;
    const std::uint32_t offset = 14 + 40 + kColours * 4;
    kit::ByteWriter w;
    w.u8('B');
    w.u8('M');
    w.u32le(offset + kSide * kSide);
    w.u32le(0);
    w.u32le(offset);
    w.u32le(40);
    w.i32le(kSide);
    w.i32le(kSide);
    w.u16le(1);
    w.u16le(8);
    for (int k = 0; k < 6; ++k) w.u32le(k == 4 ? kColours : 0);  // compression .. colours important
    for (int c = 0; c < kColours; ++c) {
        w.u8(static_cast<std::uint8_t>(i * 3 + c * 40));
        w.u8(static_cast<std::uint8_t>(i / 7 + c * 20));
        w.u8(static_cast<std::uint8_t>(c * 50));
        w.u8(0);
    }
    for (int p = 0; p < kSide * kSide; ++p) w.u8(static_cast<std::uint8_t>((p + i) % kColours));
    return w.take();
}

struct Folder {
    fs::path dir;
    QStringList files;
    explicit Folder(int n) : dir(fs::temp_directory_path() / ("library-batch-bench-" + std::to_string(::getpid()))) {
        fs::create_directories(dir);
        for (int i = 0; i < n; ++i) {
            const fs::path f = dir / ("b" + std::to_string(i) + ".bmp");
            kit::saveFileAtomic(f, bitmapFile(i));
            files << QString::fromStdString(f.string());
        }
    }
    ~Folder() { fs::remove_all(dir); }
};

// Answers the file dialog of Batch Add with the folder's files; asks nothing else.
class BatchPrompts : public kit::Prompts {
public:
    QStringList files;
    bool askYesNo(const QString&) override { return false; }
    void information(const QString&) override {}
    void warning(const QString&) override {}
    void error(const QString& text) override { std::fprintf(stderr, "%s\n", text.toLocal8Bit().constData()); }
    std::optional<QString> openFile(const FileRequest&) override { return std::nullopt; }
    QStringList openFiles(const FileRequest&) override { return files; }
    std::optional<QString> saveFile(const FileRequest&) override { return std::nullopt; }
    std::optional<QColor> chooseColor(const QColor&) override { return std::nullopt; }
    kit::SaveChoice askSaveChanges(const QString&) override { return kit::SaveChoice::Discard; }
};

double commandLineSeconds(const QStringList& files) {
    const auto t0 = Clock::now();
    library::EditorLibrary lib;
    library::resetLibrary(lib);
    for (const QString& f : files) {
        const std::string path = f.toStdString();
        library::addImage(lib, library::loadBitmap8(path), library::imageNameFromPath(path), {true, 0});
    }
    benchmark::DoNotOptimize(lib.images.data());
    return std::chrono::duration<double>(Clock::now() - t0).count();
}

void BM_BatchAdd(benchmark::State& state) {
    const int n = static_cast<int>(state.range(0));
    const Folder folder(n);
    BatchPrompts prompts;
    prompts.files = folder.files;
    double page = 0, commandLine = 0;
    int rounds = 0;
    for (auto _ : state) {
        state.PauseTiming();
        ImageLibPage libraryPage(prompts);
        QAction* batch = libraryPage.findChild<QAction*>("BatchAdd1");
        state.ResumeTiming();
        const auto t0 = Clock::now();
        batch->trigger();
        page += std::chrono::duration<double>(Clock::now() - t0).count();
        state.PauseTiming();
        if (libraryPage.editorLibrary().count() != n) state.SkipWithError("the batch did not add every bitmap");
        commandLine += commandLineSeconds(folder.files);
        ++rounds;
        state.ResumeTiming();
    }
    state.counters["bitmaps"] = n;
    state.counters["page_ms"] = page / rounds * 1e3;
    state.counters["command_line_ms"] = commandLine / rounds * 1e3;
    state.counters["page_us_per_bitmap"] = page / rounds / n * 1e6;
    state.counters["ratio_to_command_line"] = page / commandLine;  // target: at most 3 for 1,000
}

}  // namespace

BENCHMARK(BM_BatchAdd)->Arg(100)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv) { return bench::qtBenchMain(argc, argv); }
