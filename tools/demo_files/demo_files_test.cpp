// The samples are read by the kit's own readers as the level editor and the image library
// editor read them: every file is taken, holds what its drawing shows and asks no question.
#include <gtest/gtest.h>

#include <memory>
#include <stdexcept>
#include <string>

#include "animed/importers/boulderoid_import.h"
#include "animed/importers/level_file.h"
#include "animed/library/core/bitmap8.h"
#include "common/core/file_io.h"
#include "demo_files_content.h"

using namespace levels;

namespace {

// Builds the samples once, on the first call, and keeps them in a static, so the returned
// reference stays valid between tests. A name that is not in the list throws, so a mistyped name
// cannot pass for an empty file.
const kit::Bytes& sample(const std::string& name) {
    static const auto files = demo_files::sampleFiles();
    for (const auto& [n, bytes] : files)
        if (n == name) return bytes;
    throw std::runtime_error("no sample " + name);
}

}  // namespace

TEST(DemoFiles, EveryLevelFileIsReadByItsReaderWithoutAQuestion) {
    struct Case {
        const char* name;
        LevelFileReader reader;
        int levels;  // levels the file fills
        int width, height;
    };
    // Width and height are those of the file's first level. bd4.lev holds 82 records, but the last
    // level looked at is 80.
    for (const Case& c : {Case{"Sample.caves", LevelFileReader::Caves, 3, 24, 11},
                          Case{"Boulderoid.map", LevelFileReader::Caves, 2, 20, 9},
                          Case{"Sample.dat", LevelFileReader::Supaplex, 3, 60, 24},
                          Case{"bd4.lev", LevelFileReader::Bd4Binary, 80, 64, 32}}) {
        SCOPED_TRACE(c.name);
        auto set = std::make_unique<LevelSet>();
        int questions = 0;
        importers::ImportHooks hooks;
        // Any question is counted and answered with false, so it shows up as a failure below.
        hooks.askUnknown = [&](const std::string&) {
            ++questions;
            return false;
        };
        EXPECT_EQ(readLevelData(sample(c.name), c.name, *set, hooks), c.reader);
        EXPECT_EQ(questions, 0);
        EXPECT_EQ(set->header(1).width(), c.width);
        EXPECT_EQ(set->header(1).height(), c.height);
        // In bd4.lev the map byte under the player is the one for an empty cell, so there the
        // player can come only from the position stored in the parameters, 65 = 1 * 64 + 1.
        EXPECT_EQ(set->cell(1, 1, 1), kPlayer);
        EXPECT_EQ(set->header(1).playerColumn(), 1);
        EXPECT_EQ(set->header(1).playerRow(), 1);
        EXPECT_EQ(set->cell(1, 0, 0), 6) << "the border is wall";
        EXPECT_EQ(set->cell(c.levels, 1, 1), kPlayer) << "the file's last level";
    }
    // The export writes record 82, which the file must already hold.
    EXPECT_EQ(sample("bd4.lev").size(), 82u * 2106u);
}

// The caller picks the level number here, so both files go into one set as levels 1 and 2.
TEST(DemoFiles, BoulderoidLevelsAndBitmapsAreTaken) {
    auto set = std::make_unique<LevelSet>();
    importers::importBoulderoidLevel(sample("a.map"), "a.map", *set, 1);
    importers::importBoulderoidLevel(sample("b.map"), "b.map", *set, 2);
    EXPECT_EQ(set->header(1).width(), 20);
    EXPECT_EQ(set->header(2).height(), 7);
    EXPECT_EQ(set->cell(2, 1, 1), kPlayer);
    for (const char* name : {"a.bmp", "b.bmp"}) {
        const library::Bitmap8 b = library::readBitmap8(sample(name), name);
        EXPECT_EQ(b.width(), 16) << name;
        EXPECT_EQ(b.rows(), 16) << name;
    }
}

// Compares byte for byte, so a change to the generator also needs the files in the demo folder
// written anew. Extra files in the folder go unnoticed.
TEST(DemoFiles, TheDemoFolderHoldsWhatTheGeneratorMakes) {
    for (const auto& [name, bytes] : demo_files::sampleFiles())
        EXPECT_EQ(kit::readFile(std::string(KIT_DEMO_DIR) + "/" + name), bytes) << name;
}
