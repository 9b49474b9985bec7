/*
 * Exercises the settings through real files in a temporary folder. Raw text goes in to test
 * loading, and the saved file is compared byte for byte to test what a save changes, adds and
 * leaves alone.
 */
#include "spriteedit/core/sprite_settings.h"

#include <gtest/gtest.h>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"

using namespace spriteedit;

TEST(SpriteSettings, ValuesAsRead) {
    struct Case {
        std::string text;
        std::string bitmap, iml;
        int s16, s32;
    };
    // "many" and "+-5" do not parse as numbers and so give 500, while "+7" is read as 7.
    // Out-of-range counts go to the nearer limit: 900 to 800 and -4 to 0.
    const Case cases[] = {
        {"", "", "", 500, 500},
        {"[Dirs]\r\nBitmap=/a b/c\r\nIml=/d\r\n[Sprites]\r\n16=120\r\n32=33\r\n", "/a b/c", "/d", 120, 33},
        {"[Sprites]\n16=0\n32=900\n", "", "", 500, 800},
        {"[Sprites]\n16=many\n32=-4\n", "", "", 500, 0},
        {"[Sprites]\n16=+-5\n32=+7\n", "", "", 500, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        kit::testing::TempDir dir;
        dir.write("Sprite.bdi", c.text);
        const SpriteSettings s = loadSpriteSettings(dir / "Sprite.bdi");
        EXPECT_EQ(s.bitmapDir, c.bitmap);
        EXPECT_EQ(s.imlDir, c.iml);
        EXPECT_EQ(s.sprites16, c.s16);
        EXPECT_EQ(s.sprites32, c.s32);
    }
}

TEST(SpriteSettings, MissingOrUnreadableFileGivesDefaults) {
    kit::testing::TempDir dir;
    SpriteSettings s = loadSpriteSettings(dir / "Sprite.bdi");
    EXPECT_EQ(s.sprites16, 500);
    EXPECT_EQ(s.sprites32, 500);
    // A directory of that name makes the path exist while reading it fails, which is a different
    // case from the missing file above.
    std::filesystem::create_directory(dir / "Sprite.bdi");  // exists, but cannot be read as a file
    s = loadSpriteSettings(dir / "Sprite.bdi");
    EXPECT_EQ(s.bitmapDir, "");
    EXPECT_EQ(s.sprites32, 500);
}

TEST(SpriteSettings, SaveWritesTheKeysAndKeepsOtherLines) {
    kit::testing::TempDir dir;
    dir.write("Sprite.bdi", std::string("; mine\r\n[Dirs]\r\nBitmap=old\r\nOther=keep\r\n[Extra]\r\nx=1\r\n"));
    saveSpriteSettings(dir / "Sprite.bdi", SpriteSettings{"/bmp", "/iml", 12, 800});
    const kit::Bytes b = dir.read("Sprite.bdi");
    const std::string text(b.begin(), b.end());
    // Bitmap is replaced in place, Iml is added at the end of its existing section, and the absent
    // [Sprites] section goes at the end of the file after a blank line. No [View] appears because
    // the grid is off.
    EXPECT_EQ(text,
              "; "
              "mine\r\n[Dirs]\r\nBitmap=/bmp\r\nOther=keep\r\nIml=/"
              "iml\r\n[Extra]\r\nx=1\r\n\r\n[Sprites]\r\n16=12\r\n32=800\r\n");
    const SpriteSettings back = loadSpriteSettings(dir / "Sprite.bdi");
    EXPECT_EQ(back.bitmapDir, "/bmp");
    EXPECT_EQ(back.imlDir, "/iml");
    EXPECT_EQ(back.sprites16, 12);
    EXPECT_EQ(back.sprites32, 800);
}

TEST(SpriteSettings, FailedSaveKeepsThePreviousFile) {
    kit::testing::TempDir dir;
    dir.write("Sprite.bdi", std::string("[Sprites]\r\n16=7\r\n"));
    // The hook is global, so it must be cleared before other tests save. EXPECT_THROW lets the
    // test run on to that line even when the check fails.
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    EXPECT_THROW(saveSpriteSettings(dir / "Sprite.bdi", SpriteSettings{}), kit::Error);
    kit::testing::failSave = nullptr;
    EXPECT_EQ(loadSpriteSettings(dir / "Sprite.bdi").sprites16, 7);
}

// The grid's key is written once the grid has been on; a file without it stays as it was.
TEST(SpriteSettings, TheGridIsKeptOnceItWasShown) {
    kit::testing::TempDir dir;
    // Reads the file anew on each call, so it shows the result of the latest save.
    const auto text = [&] {
        const kit::Bytes b = dir.read("Sprite.bdi");
        return std::string(b.begin(), b.end());
    };
    const std::string plain = "[Dirs]\r\nBitmap=\r\nIml=\r\n\r\n[Sprites]\r\n16=500\r\n32=500\r\n";
    saveSpriteSettings(dir / "Sprite.bdi", SpriteSettings{});
    EXPECT_EQ(text(), plain);
    EXPECT_FALSE(loadSpriteSettings(dir / "Sprite.bdi").grid);
    SpriteSettings on;
    on.grid = true;
    saveSpriteSettings(dir / "Sprite.bdi", on);
    EXPECT_EQ(text(), plain + "\r\n[View]\r\nGrid=1\r\n");
    EXPECT_TRUE(loadSpriteSettings(dir / "Sprite.bdi").grid);
    // The grid is off again, but the key is now in the file, so it becomes 0 and is not left out.
    saveSpriteSettings(dir / "Sprite.bdi", SpriteSettings{});
    EXPECT_EQ(text(), plain + "\r\n[View]\r\nGrid=0\r\n");
    EXPECT_FALSE(loadSpriteSettings(dir / "Sprite.bdi").grid);
}
