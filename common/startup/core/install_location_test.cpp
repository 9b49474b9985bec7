/*
 * Runs the choice of the working folder on a scratch installation inside a temporary folder, so
 * neither the real home folder nor the real environment is used. Each test builds its own Machine,
 * changes what its case needs and then checks the folder chosen as well as what was or was not
 * created on disk. Together they cover the first and later starts, start folders that are kept,
 * the XDG variable and the two errors.
 */
#include "common/startup/core/install_location.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>

#include "common/core/error.h"
#include "common/testing/temp_dir.h"

namespace fs = std::filesystem;
using namespace kit::startup;
using kit::testing::TempDir;

namespace {

// Reads the bytes as they are; a file that cannot be opened gives an empty string, so a comparison
// with the expected content fails without a crash.
std::string text(const fs::path& file) {
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A scratch machine: an installed prefix with the programs and the demo content, a home folder.
struct Machine {
    // Must stay the first member: the paths below are built from it, and members are initialised
    // in the order of their declaration.
    TempDir root;
    fs::path prefix = root / "usr";
    fs::path home = root / "home";
    fs::path exe = prefix / "bin" / "animed";
    Environment env{home.string(), ""};

    Machine() {
        fs::create_directories(prefix / "bin");
        fs::create_directories(prefix / "share/tilekit/demo");
        fs::create_directories(home);
        std::ofstream(exe) << "program";
        std::ofstream(prefix / "share/tilekit/demo/Emerald.iml") << "library";
        std::ofstream(prefix / "share/tilekit/demo/Emerald.bam") << "map";
        std::ofstream(prefix / "share/tilekit/demo/obj") << "object";
    }
    // Spelled out by hand and not taken from the function under test, so that a mistake there
    // cannot hide in the expected value.
    fs::path userFolder() const { return home / ".local/share/tilekit"; }
};

}  // namespace

TEST(InstallLocation, InstalledProgramStartedInHomeWorksInSeededUserFolder) {
    Machine m;
    const WorkingFolder first = chooseWorkingFolder(m.home, m.exe, m.env, defaultFiles("animed"));
    EXPECT_EQ(first.folder, m.userFolder());
    EXPECT_TRUE(first.moved);
    EXPECT_TRUE(first.seeded);
    EXPECT_EQ(text(m.userFolder() / "Emerald.iml"), "library");
    EXPECT_EQ(text(m.userFolder() / "obj"), "object");
    // Nothing is left beside it from the copy.
    int entries = 0;
    for ([[maybe_unused]] const auto& e : fs::directory_iterator(m.userFolder().parent_path())) ++entries;
    // The one entry is the user folder itself; a staging folder left behind would make it two.
    EXPECT_EQ(entries, 1);

    // The author's work is kept on every later start, and a removed file stays removed.
    std::ofstream(m.userFolder() / "Emerald.bam") << "edited";
    fs::remove(m.userFolder() / "obj");
    // Another program's file list with the same user folder: the folder exists by now, so it is
    // used as it is and the deleted obj does not come back.
    const WorkingFolder again = chooseWorkingFolder(m.home, m.exe, m.env, defaultFiles("spriteedit"));
    EXPECT_EQ(again.folder, m.userFolder());
    EXPECT_FALSE(again.seeded);
    EXPECT_EQ(text(m.userFolder() / "Emerald.bam"), "edited");
    EXPECT_FALSE(fs::exists(m.userFolder() / "obj"));
}

TEST(InstallLocation, FolderHoldingTheProgramsFilesIsKept) {
    struct Case {
        const char* program;
        const char* file;
    };
    // Each case puts just one of a program's default files in the folder, since any one of them is
    // enough to stay. The Machine is made anew each time, so a user folder made by one case could
    // not show up in the next.
    for (const Case& c :
         {Case{"animed", "Emerald.bam"}, Case{"animed", "objectlist.txt"}, Case{"spriteedit", "Sprite.bdi"},
          Case{"v4import", "obj"}, Case{"v6import", "Gfx-AGA"}, Case{"kitplay", "test.tmp"}}) {
        Machine m;
        const fs::path project = m.root / "project";
        fs::create_directories(project);
        std::ofstream(project / c.file) << "x";
        const WorkingFolder w = chooseWorkingFolder(project, m.exe, m.env, defaultFiles(c.program));
        EXPECT_EQ(w.folder, project) << c.program;
        EXPECT_FALSE(w.moved) << c.program;
        EXPECT_FALSE(fs::exists(m.userFolder())) << c.program;
    }
}

TEST(InstallLocation, ProgramRunFromItsBuildFolderStaysWhereItStarted) {
    Machine m;
    // The demo content would have to be in build/share/tilekit/demo, which is not there, so the
    // program counts as not installed.
    const fs::path buildExe = m.root / "build/bin/animed";
    fs::create_directories(buildExe.parent_path());
    std::ofstream(buildExe) << "program";
    EXPECT_FALSE(installedDemoFolder(buildExe));
    const WorkingFolder w = chooseWorkingFolder(m.home, buildExe, m.env, defaultFiles("animed"));
    EXPECT_EQ(w.folder, m.home);
    EXPECT_FALSE(w.moved);
    EXPECT_FALSE(fs::exists(m.userFolder()));
    EXPECT_EQ(*installedDemoFolder(m.exe), m.prefix / "share/tilekit/demo");
}

TEST(InstallLocation, UserFolderFollowsXdgDataHome) {
    EXPECT_EQ(userFolder({"/home/a", ""}), fs::path("/home/a/.local/share/tilekit"));
    EXPECT_EQ(userFolder({"/home/a", "/data/a"}), fs::path("/data/a/tilekit"));
    // A relative XDG value is passed over and HOME decides, as if the variable were unset.
    EXPECT_EQ(userFolder({"/home/a", "relative/dir"}), fs::path("/home/a/.local/share/tilekit"));
    EXPECT_THROW(userFolder({"", ""}), kit::Error);

    Machine m;
    // This folder does not exist yet: seeding has to create the missing parent before it can fill
    // tilekit inside it.
    m.env.xdgDataHome = (m.root / "xdg").string();
    const WorkingFolder w = chooseWorkingFolder(m.home, m.exe, m.env, defaultFiles("animed"));
    EXPECT_EQ(w.folder, m.root / "xdg/tilekit");
    EXPECT_TRUE(fs::exists(m.root / "xdg/tilekit/Emerald.iml"));
}

TEST(InstallLocation, ExistingUserFolderIsNeverFilledOrReplaced) {
    Machine m;
    fs::create_directories(m.userFolder());
    std::ofstream(m.userFolder() / "mine.map") << "mine";
    // False means that nothing was made; the two checks after it show that no demo file was added
    // and the user's own file was kept.
    EXPECT_FALSE(seedUserFolder(m.prefix / "share/tilekit/demo", m.userFolder()));
    EXPECT_FALSE(fs::exists(m.userFolder() / "Emerald.iml"));
    EXPECT_EQ(text(m.userFolder() / "mine.map"), "mine");
}

TEST(InstallLocation, NoHomeIsAnErrorForAnInstalledProgram) {
    Machine m;
    // The XDG value of a Machine is empty too, so nothing is left from which to name the user
    // folder.
    m.env.home.clear();
    EXPECT_THROW(chooseWorkingFolder(m.home, m.exe, m.env, defaultFiles("animed")), kit::Error);
}

TEST(InstallLocation, UserFolderInTheWayAsAFileIsAnError) {
    Machine m;
    fs::create_directories(m.userFolder().parent_path());
    // Seeding leaves the file alone because something of that name exists, and the check for a
    // folder that follows throws.
    std::ofstream(m.userFolder()) << "not a folder";
    EXPECT_THROW(chooseWorkingFolder(m.home, m.exe, m.env, defaultFiles("animed")), kit::Error);
}
