#include "common/core/ini_file.h"

#include <gtest/gtest.h>

#include "common/testing/temp_dir.h"

TEST(IniFile, ChangesOnlyTheKeysItIsAskedToChange) {
    const std::string before =
        "; game settings\r\n[Video]\r\nMode=2\r\n\r\n[Messages]\r\nTesting=0\r\n# keep me\r\nLevel=3\r\n[Other]\r\nx=1\r\n";
    auto ini = kit::IniFile::parse(before);
    ini.set("messages", "testing", "1");  // names match in any letter case
    ini.set("Messages", "Level", "test.tmp");
    EXPECT_EQ(ini.text(),
              "; game settings\r\n[Video]\r\nMode=2\r\n\r\n[Messages]\r\nTesting=1\r\n# keep me\r\nLevel=test.tmp\r\n"
              "[Other]\r\nx=1\r\n");
}

TEST(IniFile, AddsMissingKeysAndSections) {
    auto ini = kit::IniFile::parse("[A]\nk=v\n\n[B]\nz=1\n");
    ini.set("A", "new", "2");
    ini.set("C", "c", "3");
    EXPECT_EQ(ini.text(), "[A]\nk=v\nnew=2\n\n[B]\nz=1\n\n[C]\nc=3\n");
    EXPECT_EQ(ini.get("a", "NEW", ""), "2");
    EXPECT_EQ(ini.getInt("B", "z", 0), 1);
    EXPECT_EQ(ini.getInt("B", "missing", 500), 500);
    EXPECT_EQ(ini.getInt("A", "k", 7), 7);  // not a number
}

TEST(IniFile, MissingFileLoadsEmptyAndIsCreatedOnSave) {
    kit::testing::TempDir dir;
    auto ini = kit::IniFile::load(dir / "Opt.bdi");
    EXPECT_FALSE(ini.get("Messages", "Testing"));
    ini.set("Messages", "Testing", "1");
    ini.save(dir / "Opt.bdi");
    auto again = kit::IniFile::load(dir / "Opt.bdi");
    EXPECT_EQ(again.get("Messages", "Testing", ""), "1");
}
