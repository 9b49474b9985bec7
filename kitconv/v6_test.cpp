/*
 * Tests `kitconv v6` by running the built program on graphics files made up here, in both decode
 * modes. The bitmap it saves must equal the one V6Importer gives in the test process when driven
 * through the same steps. Bad input must end in status 1 with a message that tells the reason, and
 * without an output file.
 */
#include <gtest/gtest.h>

#include "kitconv/run_kitconv.h"

#include <string>

#include "common/testing/temp_dir.h"
#include "v6import/core/v6_importer.h"

using namespace v6import;

namespace {

using V6Run = kitconv::testing::Run;

V6Run runKitconv(const std::string& args) { return kitconv::testing::run(args); }

std::string q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// A graphics file here is kSpriteCount encoded sprites in a row, with no header between or before
// them.
kit::Bytes graphics(DecodeMode mode) {
    kit::Bytes file;
    for (int n = 0; n < kSpriteCount; ++n) {
        SpritePixels p{};
        // Values stay within 0 to 63. Each sprite starts 3 further on than the one before, so
        // sprites in the wrong order change the sheet.
        for (int i = 0; i < kSpritePixelCount; ++i)
            p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((n * 3 + i) % 64);
        const kit::Bytes s = encodeSprite(p, mode);
        file.insert(file.end(), s.begin(), s.end());
    }
    return file;
}

// The sheet the window builds from the same file.
kit::Bytes windowSheet(const std::filesystem::path& file, bool aga) {
    // The mode is set before the file is opened, in the same order as the command does it.
    V6Importer imp;
    imp.agaChosen = aga;
    imp.openGraphics(file);
    imp.constructSheet();
    return imp.sheet.toBmp();
}

}  // namespace

TEST(KitconvV6, BuildsTheSheetOfEcsAndAgaFiles) {
    kit::testing::TempDir dir;
    dir.write("Gfx-ECS", graphics(DecodeMode::ECS));
    dir.write("Gfx-AGA", graphics(DecodeMode::AGA));

    V6Run ecs = runKitconv("v6 " + q(dir / "Gfx-ECS") + " " + q(dir / "ecs.bmp"));
    ASSERT_EQ(ecs.status, 0) << ecs.all();
    const kit::Bytes ecsSheet = dir.read("ecs.bmp");
    EXPECT_EQ(ecsSheet.size(), 54u + 1024u + 320u * 1280u);
    EXPECT_EQ(ecsSheet, windowSheet(dir / "Gfx-ECS", false));

    V6Run aga = runKitconv("v6 " + q(dir / "Gfx-AGA") + " " + q(dir / "aga.bmp") + " --aga");
    ASSERT_EQ(aga.status, 0) << aga.all();
    EXPECT_EQ(dir.read("aga.bmp"), windowSheet(dir / "Gfx-AGA", true));
    // Guards against --aga being ignored: the two sheets must differ.
    EXPECT_NE(dir.read("aga.bmp"), ecsSheet);
}

TEST(KitconvV6, FailuresSayWhyAndWriteNothing) {
    kit::testing::TempDir dir;
    // Far below the 779 * 128 = 99712 bytes a whole file needs.
    dir.write("short", kit::Bytes(500, 1));
    struct Case {
        std::string args, message;
    } cases[] = {
        {"v6 " + q(dir / "short") + " " + q(dir / "out.bmp"),
         (dir / "short").string() + " ends before its 779 sprites are complete (99712 bytes are needed, it has 500)"},
        {"v6 " + q(dir / "missing") + " " + q(dir / "out.bmp"), "Cannot open " + (dir / "missing").string()},
        {"v6 " + q(dir / "short"), "usage: kitconv v6 GFX OUT.bmp [--aga]"},
        {"v6 " + q(dir / "short") + " " + q(dir / "out.bmp") + " --ags", "kitconv v6: unknown option --ags"},
    };
    // The last two cases name the short file too, yet expect a complaint about the arguments, so
    // these must be checked before the file is read.
    for (const Case& c : cases) {
        V6Run r = runKitconv(c.args);
        EXPECT_EQ(r.status, 1) << c.args;
        EXPECT_NE(r.all().find(c.message), std::string::npos) << r.all();
    }
    // One check after the loop is enough, since the cases that name an output share this path.
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp"));
}
