/*
 * Checks that editing an ini text touches nothing but the wanted entry: comments, blank lines,
 * order and line ends must come out as they went in. Edits made through set are compared with the
 * whole of text(), so an unwanted change anywhere in the output shows up. The remaining checks
 * cover a load and save round trip and the strings getInt accepts before it falls back to the
 * caller's default.
 */
#include "common/core/ini_file.h"

#include <gtest/gtest.h>

#include "common/testing/temp_dir.h"

TEST(IniFile, ChangesOnlyTheKeysItIsAskedToChange) {
    const std::string before =
        "; game settings\r\n[Video]\r\nMode=2\r\n\r\n[Messages]\r\nTesting=0\r\n# keep "
        "me\r\nLevel=3\r\n[Other]\r\nx=1\r\n";
    auto ini = kit::IniFile::parse(before);
    ini.set("messages", "testing", "1");  // names match in any letter case
    // Level stands behind a comment line in [Messages], so the search for a key has to go on past
    // comments until the next section.
    ini.set("Messages", "Level", "test.tmp");
    EXPECT_EQ(ini.text(),
              "; game settings\r\n[Video]\r\nMode=2\r\n\r\n[Messages]\r\nTesting=1\r\n# keep me\r\nLevel=test.tmp\r\n"
              "[Other]\r\nx=1\r\n");
}

TEST(IniFile, AddsMissingKeysAndSections) {
    auto ini = kit::IniFile::parse("[A]\nk=v\n\n[B]\nz=1\n");
    ini.set("A", "new", "2");
    ini.set("C", "c", "3");
    // The new key goes right behind the last entry of [A], before the blank line that sets off
    // [B]; the new section gets a blank line in front of it.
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

TEST(IniFile, KeepsEveryLineEndAsRead) {
    for (const std::string text :
         {"[S]\r\nk=1\r", "[S]\nk=1\r", "[S]\r\nk=1", "[S]\nk=1\r\nx=2\n\r", "a\rb\nc\r\n", "\r", "\n\n", ""}) {
        SCOPED_TRACE(text);
        EXPECT_EQ(kit::IniFile::parse(text).text(), text);
    }
    // A CR at the very end stays there when another line changes...
    auto ini = kit::IniFile::parse("[S]\r\nk=1\r\nlast=2\r");
    ini.set("S", "k", "5");
    EXPECT_EQ(ini.text(), "[S]\r\nk=5\r\nlast=2\r");
    EXPECT_EQ(ini.get("S", "last", ""), "2");
    // ...and a line added behind it ends that line with the file's own line end.
    ini.set("S", "new", "3");
    EXPECT_EQ(ini.text(), "[S]\r\nk=5\r\nlast=2\r\nnew=3\r\n");
    EXPECT_EQ(kit::IniFile::parse(ini.text()).get("S", "last", ""), "2");
    // Mixed line ends are kept line by line.
    ini = kit::IniFile::parse("[S]\nk=1\r\nj=2\n");
    ini.set("s", "J", "7");
    EXPECT_EQ(ini.text(), "[S]\nk=1\r\nj=7\n");
}

TEST(IniFile, NumbersAreAnOptionalSignAndDigits) {
    // 500 is the fallback passed below, so a 500 here means the text was refused. 2147483647 is
    // the largest int; one more is refused, not wrapped or clamped.
    const std::pair<const char*, int> cases[] = {
        {"12", 12},
        {"+12", 12},
        {"-12", -12},
        {"007", 7},
        {"-0", 0},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"+-5", 500},
        {"-+5", 500},
        {"--5", 500},
        {"+", 500},
        {"-", 500},
        {"5x", 500},
        {"0x10", 500},
        {"1 2", 500},
        {"2147483648", 500},
        {"99999999999999999999", 500},
        {"many", 500},
    };
    for (const auto& [value, want] : cases) {
        const auto ini = kit::IniFile::parse(std::string("[S]\nk=") + value + "\n");
        EXPECT_EQ(ini.getInt("S", "k", 500), want) << value;
    }
}
