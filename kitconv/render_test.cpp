/*
 * Runs `kitconv render` in a copy of the demo folder and checks the PNG files it writes. The
 * expected pictures are drawn by calling the render library directly on the same level or image
 * library, then compared by decoded pixels, so a difference points at how the command picks its
 * level, tile size, library or columns. Refusals are checked by exit status, by a message on the
 * error stream and by the absence of an output file.
 */
#include <gtest/gtest.h>

#include "kitconv/run_kitconv.h"

#include <memory>
#include <string>

#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "animed/render/core/level_picture.h"
#include "animed/render/core/library_sheet.h"
#include "animed/render/core/object_sources.h"
#include "animed/render/core/png_file.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"

namespace {

using kitconv::testing::run;

// A working folder holding the demo content, made the current folder, as animed starts in it.
class RenderCommand : public ::testing::Test {
protected:
    kit::testing::TempDir dir;
    // Declared after dir and so destroyed before it: the current folder is restored before the
    // temporary folder goes. It is a pointer because it can only be made in SetUp, once the folder
    // has been filled.
    std::unique_ptr<kit::testing::ScopedCwd> cwd;
    void SetUp() override {
        kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
        cwd = std::make_unique<kit::testing::ScopedCwd>(dir.path());
    }
    // Comparing decoded pixels keeps the tests independent of how the PNG was compressed.
    render::RgbImage picture(const std::string& name) { return render::decodePng(dir.read(name), name); }
    bool exists(const std::string& name) { return std::filesystem::exists(dir / name); }
};

}  // namespace

TEST_F(RenderCommand, OneLevelAtItsOwnSizeWithTheDefaultLibraryAndTile) {
    const auto r = run("render levels.map one.png --level 4");
    ASSERT_EQ(r.status, 0) << r.all();
    const render::RgbImage png = picture("one.png");

    auto set = std::make_unique<levels::LevelSet>();
    levels::readNativeMap(dir / "levels.map", *set);
    const auto sources = render::loadObjectSources("Emerald.iml");
    // The strip is built at 16 pixels, the library's own tile size, and covers object codes up to
    // 255. The --tile value plays no part in it; that is given to renderLevel.
    render::ObjectStrip strip(sources->library, sources->map, 255, 16);
    const render::RgbImage expected = render::renderLevel(set->level(4), strip, 16);
    EXPECT_EQ(png.width(), set->header(4).width() * 16);
    EXPECT_EQ(png.height(), set->header(4).height() * 16);
    EXPECT_EQ(png.pixels(), expected.pixels());

    // Level 1 by default; another tile size and a library named on the command line.
    std::filesystem::create_directory(dir / "lib");
    std::filesystem::copy_file(dir / "Emerald.iml", dir / "lib" / "Other.iml");
    // Only the library's path is passed on the command line, so the animation map is put beside it
    // under the same base name.
    std::filesystem::copy_file(dir / "Emerald.bam", dir / "lib" / "Other.bam");
    // Uses both option forms, "--name=value" and "--name value".
    const auto r2 = run("render levels.map two.png --tile=5 --library lib/Other.iml");
    ASSERT_EQ(r2.status, 0) << r2.all();
    // The same 16-pixel strip serves here too, with the level drawn at 5 pixels a tile.
    EXPECT_EQ(picture("two.png").pixels(), render::renderLevel(set->level(1), strip, 5).pixels());
}

// Rows and columns count from 0 with ten levels to a row: level 37 is index 36, hence row 3,
// column 6.
TEST_F(RenderCommand, AllPutsLevel37InRow3Column6) {
    auto set = std::make_unique<levels::LevelSet>();
    for (int n = 1; n <= 100; ++n) set->cell(n, 0, 0) = 6;  // a wall in every level
    set->header(37).setWidth(4);
    set->header(37).setHeight(3);
    for (int c = 0; c < 4; ++c)
        for (int r = 0; r < 3; ++r) set->cell(37, c, r) = 4;
    levels::Writelevel(dir / "set.map", *set);

    const auto r = run("render set.map all.png --level all --tile 3");
    ASSERT_EQ(r.status, 0) << r.all();
    const render::RgbImage png = picture("all.png");
    const render::IndexLayout l = render::indexLayout(*set, 3);
    // 4 cells of 3 pixels. The offsets computed below rely on this width, so the test stops here
    // if it differs.
    ASSERT_EQ(l.placeWidth, 12);
    ASSERT_EQ(png.width(), l.width);
    ASSERT_EQ(png.height(), l.height);

    const auto sources = render::loadObjectSources("Emerald.iml");
    render::ObjectStrip strip(sources->library, sources->map, 255, 16);
    const render::RgbImage diamonds = render::renderLevel(set->level(37), strip, 3);
    // Each place is followed by a gap. Level 37 is 12 x 9 pixels at this tile size, so six places
    // of 12 plus gap lie to its left and three of 9 plus gap above it.
    const int left = 6 * (12 + render::kIndexGap), top = 3 * (9 + render::kIndexGap);
    // ASSERT leaves the test at the first wrong pixel, which avoids a flood of failures from a
    // shifted picture.
    for (int y = 0; y < diamonds.height(); ++y)
        for (int x = 0; x < diamonds.width(); ++x) ASSERT_EQ(png.pixel(left + x, top + y), diamonds.pixel(x, y));
    EXPECT_EQ(png.pixel(left + 12, top), render::kIndexBackground);  // the gap to level 38
}

TEST_F(RenderCommand, ALibraryWithItsPaletteInTheGivenColumns) {
    const auto r = run("render Emerald.iml lib.png --columns 40");
    ASSERT_EQ(r.status, 0) << r.all();
    const imagelib::ImageLibrary lib = imagelib::loadLibrary("Emerald.iml");
    const render::RgbImage png = picture("lib.png");
    EXPECT_EQ(png.pixels(), render::renderLibrarySheet(lib, 40).pixels());
    EXPECT_EQ(png.width(), render::sheetLayout(lib, 40).width);
}

// 0 and 9 are the ends of the accepted range. Equal pixels show that the setting loses nothing,
// and the smaller file shows that it really reaches the PNG writer.
TEST_F(RenderCommand, EveryCompressionDrawsTheSamePicture) {
    const auto fast = run("render levels.map fast.png --compression 0");
    const auto small = run("render levels.map small.png --compression=9");
    ASSERT_EQ(fast.status, 0) << fast.all();
    ASSERT_EQ(small.status, 0) << small.all();
    EXPECT_EQ(picture("fast.png").pixels(), picture("small.png").pixels());
    EXPECT_LT(dir.read("small.png").size(), dir.read("fast.png").size());
}

TEST_F(RenderCommand, BadInputsAreRefusedWithStatus1AndNoFile) {
    dir.write("notes.txt", std::string("not a level"));
    dir.write("short.map", std::string("MirkBoulder"));
    // Most of these fail while the options are parsed. "16x" is refused because the whole text
    // must be a number, "-1" is taken as the option's value and then found out of range, and a
    // final "--level" has no value left to take. --columns and --tile each belong to one form of
    // the command and are refused by the other. The remaining cases fail on the files themselves.
    const char* cases[] = {
        "render levels.map out.png --level 0",
        "render levels.map out.png --level 101",
        "render levels.map out.png --level seven",
        "render levels.map out.png --tile 0",
        "render levels.map out.png --tile 16x",
        "render levels.map out.png --compression 10",
        "render levels.map out.png --compression fast",
        "render Emerald.iml out.png --compression -1",
        "render levels.map out.png --library missing.iml",
        "render levels.map out.png --columns 4",
        "render levels.map out.png --level",
        "render levels.map",
        "render missing.map out.png",
        "render notes.txt out.png",
        "render short.map out.png",
        "render Emerald.iml out.png --columns 0",
        "render Emerald.iml out.png --tile 4",
        "render Emerald.bam out.png",
    };
    for (const char* line : cases) {
        const auto r = run(line);
        EXPECT_EQ(r.status, 1) << line << "\n" << r.all();
        EXPECT_FALSE(r.err.empty()) << line;
        // The folder is shared by all cases, so a file left by one would make the later ones fail
        // as well.
        EXPECT_FALSE(exists("out.png")) << line;
    }
    // Done after the loop because cases above read this library. With no --library given the
    // command falls back to Emerald.iml, and the message has to name it.
    std::filesystem::remove(dir / "Emerald.iml");
    const auto r = run("render levels.map out.png");
    EXPECT_EQ(r.status, 1);
    EXPECT_NE(r.err.find("Emerald.iml"), std::string::npos) << r.err;
    EXPECT_FALSE(exists("out.png"));
}

TEST_F(RenderCommand, ALevelFileIsALevelFileWhateverItBeginsWith) {
    kit::Bytes dat(1536, 1);
    const char head[] = "Il10";
    // Copies four characters, leaving out the terminating zero of the array.
    std::copy(head, head + 4, dat.begin());
    dir.write("lib.dat", dat);
    const auto r = run("render lib.dat out.png");
    EXPECT_EQ(r.status, 0) << r.all();
    EXPECT_TRUE(exists("out.png"));
}

TEST_F(RenderCommand, AForeignLevelFileIsDrawnAsKitconvLevelsReadsIt) {
    // A caves level with an unknown character: kept (as --unknown=keep) and left as background.
    dir.write("c.caves", std::string("width=03\nheight=02\nmapstart\nrdP\n.WZ\n"));
    const auto r = run("render c.caves caves.png");
    ASSERT_EQ(r.status, 0) << r.all();
    // The unknown character raises the editor's question, answered No on the error stream; the
    // picture is still drawn and the status stays 0.
    EXPECT_NE(r.err.find("Onbekend karakter: "), std::string::npos) << r.err;
    EXPECT_NE(r.err.find(" No"), std::string::npos) << r.err;

    auto set = std::make_unique<levels::LevelSet>();
    // The expected level comes from converting the same file with `kitconv levels` and reading the
    // native map back, so both commands have to agree on its content.
    ASSERT_EQ(run("levels c.caves c.map").status, 0);
    levels::readNativeMap(dir / "c.map", *set);
    const auto sources = render::loadObjectSources("Emerald.iml");
    render::ObjectStrip strip(sources->library, sources->map, 255, 16);
    const render::RgbImage png = picture("caves.png");
    EXPECT_EQ(png.width(), 3 * 16);
    EXPECT_EQ(png.pixels(), render::renderLevel(set->level(1), strip, 16).pixels());
}
