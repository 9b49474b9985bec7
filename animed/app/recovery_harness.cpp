// Test harness for the recovery after a crash: animed's window in a working folder.
//   recovery_harness edit FOLDER     edits the level set and the animation map, writes what Save
//                                    would write to expected.map and expected.bam, waits for the
//                                    recovery copies, says "ready" and runs until it is killed.
//   recovery_harness recover FOLDER  starts as animed does, answers Recover, writes the
//                                    documents it then holds to recovered.map and recovered.bam,
//                                    and closes the window, discarding them.
#include <QApplication>
#include <QThread>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "animed/animation/core/animation_map.h"
#include "animed/animation/ui/animation_page.h"
#include "animed/app/main_window.h"
#include "animed/levels/core/native_map.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_page.h"
#include "common/core/file_io.h"
#include "common/core/recovery_store.h"
#include "common/testing/scripted_prompts.h"
#include "common/ui/document_state.h"

namespace {

bool copiesWritten() {
    const kit::RecoveryStore store;
    const std::string pid = std::to_string(::getpid());
    for (const char* kind : {"levels", "animation"})
        if (!std::filesystem::exists(store.folder() / ("animed-" + pid + "-" + kind + ".record"))) return false;
    return true;
}

void writeDocuments(MainWindow& w, const char* mapName, const char* bamName) {
    levels::LevelSet set = w.levelPage()->document().levelSet();
    kit::saveFileAtomic(mapName, levels::encodeLevelSet(set));
    kit::saveFileAtomic(bamName, w.animationPage()->document().snapshot()());
}

}  // namespace

int main(int argc, char** argv) {
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    if (argc != 3) return 2;
    const std::string mode = argv[1];
    std::filesystem::current_path(argv[2]);
    kit::testing::ScriptedPrompts prompts;
    prompts.recoverChoices = {kit::RecoverChoice::Recover, kit::RecoverChoice::Recover};
    kit::testing::RecordingLauncher launcher;
    MainWindow w(prompts, launcher);
    if (mode == "edit") {
        LevelPage& page = *w.levelPage();
        levels::LevelSet& set = page.document().levelSet();
        set.header(7).setWidth(40);
        set.header(7).setHeight(22);
        for (int c = 0; c < 40; ++c) set.cell(7, c, (c * 7) % 22) = (c * 13) % 255;
        set.cell(100, 0, 0) = 3;
        page.document().state().markChanged();
        anim::AnimationMap& map = w.animationPage()->document().map();
        map.records[5].imageSlots[9] = 1234;
        map.records[200].loopCount[3] = 77;
        w.animationPage()->document().state().markChanged();
        writeDocuments(w, "expected.map", "expected.bam");
        for (int i = 0; i < 1000 && !copiesWritten(); ++i) {
            QApplication::processEvents();
            QThread::msleep(10);
        }
        if (!copiesWritten()) return 4;
        std::printf("ready\n");
        std::fflush(stdout);
        return app.exec();  // until killed
    }
    if (mode == "recover") {
        for (const auto& r : prompts.asked) std::printf("%s: %s\n", qPrintable(r.kind), qPrintable(r.text));
        writeDocuments(w, "recovered.map", "recovered.bam");
        const bool modified =
            w.levelPage()->document().state().isModified() && w.animationPage()->document().state().isModified();
        // Until the window is closed, the recovered copies are kept as this process's own.
        const bool kept = copiesWritten();
        w.close();  // Discard at each question
        return modified && kept ? 0 : 3;
    }
    return 2;
}
