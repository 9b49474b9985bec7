#include "common/core/file_io.h"

#include <gtest/gtest.h>

#include "common/core/error.h"
#include "common/testing/temp_dir.h"

using kit::testing::TempDir;

TEST(FileIo, MissingFileNamesTheFileAndTheReason) {
    TempDir dir;
    try {
        kit::readFile(dir / "Tiles.bam");
        FAIL();
    } catch (const kit::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open " + (dir / "Tiles.bam").string() + ": No such file or directory");
    }
}

TEST(FileIo, AtomicSaveReplacesTheFileAndLeavesNoTemporary) {
    TempDir dir;
    dir.write("a.bin", kit::Bytes{1, 2, 3});
    kit::saveFileAtomic(dir / "a.bin", kit::Bytes{9, 8});
    EXPECT_EQ(dir.read("a.bin"), (kit::Bytes{9, 8}));
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(FileIo, FailedSaveLeavesThePreviousFileWholeAndSaysSo) {
    TempDir dir;
    dir.write("a.bin", kit::Bytes{1, 2, 3});
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    try {
        kit::saveFileAtomic(dir / "a.bin", kit::Bytes(1000, 7));
        kit::testing::failSave = nullptr;
        FAIL();
    } catch (const kit::Error& e) {
        kit::testing::failSave = nullptr;
        EXPECT_NE(std::string(e.what()).find("the previous file is unchanged"), std::string::npos);
    }
    EXPECT_EQ(dir.read("a.bin"), (kit::Bytes{1, 2, 3}));
    int files = 0;
    for ([[maybe_unused]] auto& e : std::filesystem::directory_iterator(dir.path())) ++files;
    EXPECT_EQ(files, 1);
}

TEST(FileIo, SaveIntoAMissingFolderFails) {
    TempDir dir;
    EXPECT_THROW(kit::saveFileAtomic(dir / "nowhere" / "a.bin", kit::Bytes{1}), kit::Error);
}
