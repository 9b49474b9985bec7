/*
 * Checks what ProcessLauncher reports for programs that start and for those that cannot. It fills
 * a temporary folder with a runnable script, one without execute permission and a subfolder, then
 * makes that folder the whole search path. A table of requests is run against it, and the old PATH
 * is put back at the end.
 */
#include "common/ui/launcher.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "common/testing/temp_dir.h"

namespace {

namespace fs = std::filesystem;

QString q(const fs::path& p) { return QString::fromStdString(p.string()); }

void makeRunnable(const fs::path& file, bool runnable) {
    fs::permissions(file, runnable ? fs::perms::owner_all : fs::perms::owner_read | fs::perms::owner_write);
}

}  // namespace

TEST(ProcessLauncher, AFailedStartNamesItsReason) {
    kit::testing::TempDir dir;
    // The script names its shell by full path, so it still runs once PATH holds just the temporary
    // folder.
    dir.write("game.sh", std::string("#!/bin/sh\nexit 0\n"));
    dir.write("notes.sh", std::string("#!/bin/sh\nexit 0\n"));
    fs::create_directories(dir / "folder");
    makeRunnable(dir / "game.sh", true);
    makeRunnable(dir / "notes.sh", false);
    const char* const path = std::getenv("PATH");
    // Copied, because the setenv below may invalidate the pointer getenv returned.
    const std::string oldPath = path ? path : "";
    ::setenv("PATH", dir.path().c_str(), 1);

    kit::ProcessLauncher launcher;
    // Names with a slash are checked as paths, bare ones through PATH; notes.sh must give the same
    // reason either way.
    const struct {
        QString program, folder;
        std::optional<QString> says;
    } cases[] = {
        {q(dir / "game.sh"), {}, std::nullopt},
        {"game.sh", {}, std::nullopt},
        {q(dir / "missing.exe"), {}, "File was not found"},
        {q(dir / "none" / "game.sh"), {}, "Path was not found"},
        {q(dir / "notes.sh"), {}, "Permission denied"},
        {q(dir / "folder"), {}, "Is a directory"},
        {"notes.sh", {}, "Permission denied"},
        {"missing.exe", {}, "File was not found"},
        {q(dir / "game.sh"), q(dir / "gone"), "Path was not found"},
    };
    // The checks before the start are shared by both modes, so each case expects the same answer
    // with and without waiting.
    for (const bool wait : {true, false}) {
        for (const auto& c : cases) {
            SCOPED_TRACE(c.program.toStdString() + (wait ? " waiting" : ""));
            kit::Launcher::Request request;
            request.program = c.program;
            request.folder = c.folder;
            request.wait = wait;
            EXPECT_EQ(launcher.start(request), c.says);
        }
    }
    ::setenv("PATH", oldPath.c_str(), 1);
}
