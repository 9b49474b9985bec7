/*
 * Tests `kitconv sheet` and `kitconv info` on sprite sheets by running the built program on
 * bitmaps written to a temporary directory. Expected results come from calling the sheet and
 * library code directly in the test process, or from pixel and palette formulas simple enough to
 * work out by hand. Refused input is checked by exit status and message, and for a bitmap of the
 * wrong depth also by the absence of an output file.
 */
#include <gtest/gtest.h>

#include "kitconv/run_kitconv.h"

#include <nlohmann/json.hpp>
#include <string>

#include "common/testing/temp_dir.h"
#include "imagelib/image_library.h"
#include "spriteedit/core/library_export.h"
#include "spriteedit/core/sprite_sheet.h"
#include "spriteedit/core/test_sheets.h"
#include "v6import/core/v6_importer.h"

namespace {

using SheetRun = kitconv::testing::Run;

SheetRun runKitconv(const std::string& args) { return kitconv::testing::run(args); }

// The quotes are for splitArgs, not a shell: they keep a path with blanks in one argument. A path
// that itself contains a single quote would be split wrongly.
std::string shellArg(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// The cell number is part of each pixel value, so neighbouring cells differ and a misplaced one
// shows. Values wrap at 256: in cell 0 of a 32-pixel sheet, pixel (31, 31) is 961, stored as 193.
spriteedit::SpriteSheet sampleSheet(int cellSize) {
    spriteedit::SpriteSheet s;
    s.cellSize = cellSize;
    for (int n = 0; n < spriteedit::kCellCount; ++n)
        for (int y = 0; y < cellSize; ++y)
            for (int x = 0; x < cellSize; ++x)
                spriteedit::at(s.cells[static_cast<std::size_t>(n)], x, y) = static_cast<std::uint8_t>(n + x * y);
    // Red rises while blue falls, so swapped channels show up: entry 10 is {10, 7, 245}, which the
    // info tests look for.
    for (int i = 0; i < 256; ++i)
        s.palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), 7, static_cast<std::uint8_t>(255 - i)};
    s.loaded = true;
    return s;
}

}  // namespace

TEST(KitconvSheet, WritesWhatSaveImagelibWrites) {
    kit::testing::TempDir dir;
    struct Case {
        int cellSize;
        std::string options;
        int sprites;
        bool used;
        std::size_t bytes;
    };
    // The sizes grow evenly with the sprite count. A 16-pixel sprite takes 276 bytes, its 256
    // pixels and 20 more, so 500 of them give 29804 + 500 * 276 = 167804. A 32-pixel one takes
    // 1024 + 20 = 1044, giving 31724 + 500 * 1044 = 553724. The last case asks for 9000 and must
    // be cut to 800.
    const Case cases[] = {
        {16, "", 500, true, 167804},
        {32, "", 500, true, 553724},
        {16, "--sprites 0 --unused-colors", 0, false, 29804},
        {32, "--unused-colors --sprites 0", 0, false, 31724},
        {16, "--sprites 9000", 800, true, 1036 + 800 * 276 + 28768},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.options);
        const auto sheet = sampleSheet(c.cellSize);
        dir.write("s.bmp", spriteedit::encodeSheet(sheet));
        const SheetRun run =
            runKitconv("sheet " + shellArg(dir / "s.bmp") + " " + shellArg(dir / "out.iml") + " " + c.options);
        ASSERT_EQ(run.status, 0) << run.all();
        const kit::Bytes written = dir.read("out.iml");
        EXPECT_EQ(written.size(), c.bytes);
        // The expected sheet also goes through encodeSheet and readSheet, as the program's input
        // does, so whatever that round trip changes is the same on both sides.
        EXPECT_EQ(written, imagelib::writeLibrary(spriteedit::exportLibrary(
                               spriteedit::readSheet(spriteedit::encodeSheet(sheet), "s"), c.sprites, c.used)));
    }
}

TEST(KitconvSheet, RefusesWhatTheWindowRefuses) {
    kit::testing::TempDir dir;
    kit::Bytes bytes = spriteedit::encodeSheet(sampleSheet(16));
    // Byte 28 is the low byte of the bit depth in a BMP header. The rest of the file still
    // describes an 8-bit sheet, so the depth alone must cause the refusal.
    bytes[28] = 24;
    dir.write("deep.bmp", bytes);
    const std::string deep = (dir / "deep.bmp").string();
    SheetRun run = runKitconv("sheet " + shellArg(deep) + " " + shellArg(dir / "out.iml"));
    EXPECT_EQ(run.status, 1);
    // Comparing both streams as a whole also shows that nothing else was printed.
    EXPECT_EQ(run.all(), deep + " is not an 8-bit (256-colour) bitmap: it has 24 bits per pixel\n");
    EXPECT_FALSE(std::filesystem::exists(dir / "out.iml"));
    run = runKitconv("info --json " + shellArg(deep));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.all(), deep + " is not an 8-bit (256-colour) bitmap: it has 24 bits per pixel\n");

    // One file name too few, --sprites without its value, and an unknown option. The bitmaps named
    // do not exist, so getting the usage line also shows that arguments are checked before a file
    // is opened.
    for (const std::string& args : {std::string("sheet only-one.bmp"), std::string("sheet a.bmp b.iml --sprites"),
                                    std::string("sheet a.bmp b.iml --colours")}) {
        run = runKitconv(args);
        EXPECT_EQ(run.status, 1) << args;
        EXPECT_NE(run.all().find("usage: kitconv sheet SHEET.bmp OUT.iml"), std::string::npos) << run.all();
    }
    run = runKitconv("sheet a.bmp b.iml --sprites many");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.all(), "--sprites wants a whole number, not \"many\"\n");
}

TEST(KitconvSheet, InfoTellsCellSizeAndPalette) {
    kit::testing::TempDir dir;
    dir.write("s.bmp", spriteedit::encodeSheet(sampleSheet(32)));
    const SheetRun run = runKitconv("info --json " + shellArg(dir / "s.bmp"));
    ASSERT_EQ(run.status, 0) << run.all();
    // Parsing both streams together makes the test fail if a note or other text reaches standard
    // error.
    const auto j = nlohmann::json::parse(run.all());
    EXPECT_EQ(j["kind"], "sprite sheet");
    EXPECT_EQ(j["cellSize"], 32);
    EXPECT_EQ(j["width"], 640);
    ASSERT_EQ(j["palette"].size(), 256u);
    EXPECT_EQ(j["palette"][10], nlohmann::json({{"red", 10}, {"green", 7}, {"blue", 245}}));
}

TEST(KitconvSheet, ImporterSheetAndOtherProgramsBitmapsAreRead) {
    kit::testing::TempDir dir;
    // v6import's own 320 x 1280 sheet: sprites in the top 640 rows.
    v6import::Sheet v6;
    // The other 640 rows keep what v6import::Sheet starts with. Values stay below 64, and the
    // factor 3 makes a mix-up of x and y visible.
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 320; ++x) v6.row(y)[x] = static_cast<std::uint8_t>((x + 3 * y) % 64);
    for (int i = 0; i < 256; ++i) v6.palette[static_cast<std::size_t>(i)] = {static_cast<std::uint8_t>(i), 1, 2};
    dir.write("v6.bmp", v6.toBmp());
    SheetRun run = runKitconv("sheet " + shellArg(dir / "v6.bmp") + " " + shellArg(dir / "out.iml"));
    ASSERT_EQ(run.status, 0) << run.all();
    // The note goes to standard error and does not change the exit status.
    EXPECT_NE(run.err.find("read as a sheet of 16-pixel cells"), std::string::npos) << run.all();
    const imagelib::ImageLibrary lib = imagelib::readLibrary(dir.read("out.iml"), "out.iml");
    // Cell 1 starts 16 pixels to the right, so its pixel (5, 2) is the sheet's (21, 2): 21 + 3 * 2
    // = 27.
    EXPECT_EQ(lib.images[1].pixel(5, 2), (16 + 5 + 3 * 2) % 64);  // sprite 1 is cell 1
    EXPECT_EQ(lib.header.palette[40].red, 40);
    run = runKitconv("info --json " + shellArg(dir / "v6.bmp"));
    ASSERT_EQ(run.status, 0) << run.all();
    EXPECT_EQ(nlohmann::json::parse(run.out)["cellSize"], 16);

    // A 124-byte information header, rows top first.
    const auto sheet = sampleSheet(16);
    // The longer header moves the palette from offset 54 to 14 + 124 = 138, so the right colour at
    // entry 10 shows that the header's own size is used to find it.
    dir.write("magick.bmp", spriteedit::testing::writeBmp(sheet, {.infoSize = 124, .topDown = true}));
    run = runKitconv("info --json " + shellArg(dir / "magick.bmp"));
    ASSERT_EQ(run.status, 0) << run.all();
    EXPECT_EQ(nlohmann::json::parse(run.out)["palette"][10],
              nlohmann::json({{"red", 10}, {"green", 7}, {"blue", 245}}));

    // In a BMP header, compression 1 means RLE8.
    dir.write("rle.bmp", spriteedit::testing::writeBmp(sheet, {.compression = 1}));
    run = runKitconv("info --json " + shellArg(dir / "rle.bmp"));
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.all(),
              (dir / "rle.bmp").string() + " is compressed (RLE8); a sprite sheet must be an uncompressed bitmap\n");
}
