/*
 * Runs the library and info commands on small bitmaps in a temporary folder and checks exit
 * status, messages and the files left behind. The first test feeds its own output forward: one.iml
 * is built, two.iml is built from it, and info then counts the images of two.iml. Written
 * libraries are loaded back through imagelib and info's answers are parsed as JSON, so content is
 * compared rather than raw output.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "animed/library/core/editor_library.h"
#include "animed/library/core/test_bitmaps.h"
#include "common/testing/temp_dir.h"
#include "imagelib/image_library.h"
#include "kitconv/run_kitconv.h"
#include "spriteedit/core/sprite_sheet.h"

using library::testing::BmpLayout;
using library::testing::makeBmp;
using library::testing::redBmp;

namespace {

// Paths go into the one-string form of run in single quotes; the list form used by the play tests
// takes them bare.
std::string arg(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

}  // namespace

TEST(KitconvLibrary, AddsBitmapsAsThePageDoes) {
    kit::testing::TempDir dir;
    dir.write("red.bmp", redBmp());
    dir.write("LongNameSample.bmp", redBmp(124));
    auto r = kitconv::testing::run("library " + arg(dir / "one.iml") + " " + arg(dir / "red.bmp") + " " +
                                   arg(dir / "LongNameSample.bmp"));
    ASSERT_EQ(r.status, 0) << r.all();
    const imagelib::ImageLibrary one = imagelib::loadLibrary((dir / "one.iml").string());
    ASSERT_EQ(one.count(), 2);
    // The image name is the file name cut to eight characters: LongNameSample.bmp becomes
    // LongName.
    EXPECT_EQ(one.images[1].header.name(), "LongName");
    // Two rows of three pixels, each row padded to four bytes, so bytes 3 and 7 are padding.
    // Without --batch the first and last pixels are 255; in the batch run below the same two are
    // 0.
    EXPECT_EQ(one.images[0].bits, (std::vector<std::uint8_t>{255, 10, 10, 0, 10, 4, 255, 0}));
    EXPECT_EQ(one.header.palette[10], (imagelib::PaletteEntry{250, 0, 0, 1}));
    // Both bitmaps hold the same red, so the second must reuse entry 10 and leave 11 free.
    EXPECT_EQ(one.header.palette[11].used, 0);

    // Onto that library, in batch: value 0 stays 0.
    r = kitconv::testing::run("library " + arg(dir / "two.iml") + " --batch --from " + arg(dir / "one.iml") + " " +
                              arg(dir / "red.bmp"));
    ASSERT_EQ(r.status, 0) << r.all();
    const imagelib::ImageLibrary two = imagelib::loadLibrary((dir / "two.iml").string());
    ASSERT_EQ(two.count(), 3);
    // The two images taken over from one.iml come first, so the new bitmap is image 2.
    EXPECT_EQ(two.images[2].bits, (std::vector<std::uint8_t>{0, 10, 10, 0, 10, 4, 0, 0}));

    // `kitconv info` reads what was written.
    r = kitconv::testing::run("info --json " + arg(dir / "two.iml"));
    ASSERT_EQ(r.status, 0) << r.all();
    EXPECT_EQ(nlohmann::json::parse(r.out)["imageCount"], 3);
}

TEST(KitconvLibrary, RefusesBadInputAndKeepsTheTarget) {
    kit::testing::TempDir dir;
    dir.write("red.bmp", redBmp());
    dir.write("notes.bmp", std::string("just some words\n"));
    dir.write("out.iml", std::string("old"));
    // The third case puts a good bitmap before the bad one: out.iml must still hold its old bytes,
    // so the target may not be written until the inputs have been read.
    const struct {
        std::string args;
        std::string message;
    } cases[] = {
        {"library", "usage: kitconv library OUT.iml [--from LIB.iml] [--batch] BITMAP..."},
        {"library " + arg(dir / "out.iml") + " --batsh " + arg(dir / "red.bmp"), "usage: kitconv library"},
        {"library " + arg(dir / "out.iml") + " " + arg(dir / "red.bmp") + " " + arg(dir / "notes.bmp"),
         (dir / "notes.bmp").string() + ": Not a valid bitmap file"},
        {"library " + arg(dir / "out.iml") + " --from " + arg(dir / "red.bmp"), "Invalid Image Library"},
        {"library " + arg(dir / "out.iml") + " " + arg(dir / "gone.bmp"), "Cannot open " + (dir / "gone.bmp").string()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args);
        const auto r = kitconv::testing::run(c.args);
        EXPECT_EQ(r.status, 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
        EXPECT_EQ(dir.read("out.iml"), (kit::Bytes{'o', 'l', 'd'}));
    }
}

TEST(KitconvInfo, BitmapsAndSheetsEachGetTheirSummary) {
    kit::testing::TempDir dir;
    dir.write("red.bmp", redBmp(108));
    auto r = kitconv::testing::run("info --json " + arg(dir / "red.bmp"));
    ASSERT_EQ(r.status, 0) << r.all();
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["kind"], "bitmap");
    EXPECT_EQ(j["width"], 3);
    EXPECT_EQ(j["height"], 2);
    EXPECT_EQ(j["headerSize"], 108);
    EXPECT_EQ(j["colorsUsed"], 6);
    EXPECT_EQ(j["pixelValuesUsed"], 3);
    // This has to stop the test on a mismatch: j is const, and the const operator[] of nlohmann's
    // json does not check the index used next.
    ASSERT_EQ(j["colorTable"].size(), 6u);
    EXPECT_EQ(j["colorTable"][5], (nlohmann::json{{"red", 250}, {"green", 0}, {"blue", 0}}));

    spriteedit::SpriteSheet sheet;
    sheet.cellSize = 16;
    sheet.loaded = true;
    dir.write("sheet.bmp", spriteedit::encodeSheet(sheet));
    r = kitconv::testing::run("info --json " + arg(dir / "sheet.bmp"));
    ASSERT_EQ(r.status, 0) << r.all();
    EXPECT_EQ(nlohmann::json::parse(r.out)["kind"], "sprite sheet");

    BmpLayout deep;
    deep.width = 2;
    deep.height = 2;
    deep.bitCount = 24;
    dir.write("deep.bmp", makeBmp(deep));
    r = kitconv::testing::run("info --json " + arg(dir / "deep.bmp"));
    // Neither kind: the sheet reader's refusal tells why.
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("deep.bmp"), std::string::npos) << r.err;
    EXPECT_TRUE(r.out.empty());
}
