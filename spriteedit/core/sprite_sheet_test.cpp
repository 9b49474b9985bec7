/*
 * Tests how a sprite sheet is written to and read from bitmap bytes, and how cells are selected,
 * edited, moved and copied in memory. Most tests start from patternSheet, whose pixels are never
 * 0, so a pixel that was lost or misplaced shows up. The file tests encode a sheet, patch or
 * rebuild its bytes, and compare what loads or the exact text of the refusal. The editing tests
 * follow one rule through several steps: edits sit in the working copy and reach their cell when
 * another selection is made.
 */
#include "spriteedit/core/sprite_sheet.h"

#include <gtest/gtest.h>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"
#include "spriteedit/core/test_sheets.h"

using namespace spriteedit;
using spriteedit::testing::patternSheet;

namespace {

// Overwrites four bytes, least significant first, as bitmap header fields are stored. Nothing is
// resized, so b must already reach byte at + 3.
void put32(kit::Bytes& b, std::size_t at, std::uint32_t v) {
    for (int i = 0; i < 4; ++i) b[at + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(v >> (8 * i));
}

// Turns a refused load into its message. Data that loads gives "(loaded)", so a missing refusal
// fails the comparison with readable text.
std::string refusal(const kit::Bytes& data) {
    try {
        readSheet(data, "bad.bmp");
    } catch (const kit::Error& e) {
        return e.what();
    }
    return "(loaded)";
}

}  // namespace

TEST(SheetFile, SaveThenLoadGivesTheSameCellsAndPaletteAndTheSameBytes) {
    for (int cs : {16, 32}) {
        SCOPED_TRACE(cs);
        const SpriteSheet sheet = patternSheet(cs);
        const kit::Bytes bytes = encodeSheet(sheet);
        // For 16-pixel cells this is 1,078 + 320 * 640 = 205,878 bytes, for 32-pixel cells 1,078 +
        // 640 * 1,280 = 820,278.
        EXPECT_EQ(bytes.size(), geometryFor(cs).fileSize);
        const SpriteSheet back = readSheet(bytes, "s.bmp");
        EXPECT_EQ(back.cellSize, cs);
        EXPECT_TRUE(back.loaded);
        // A load selects nothing, so the first selection after it has no edits to write back.
        EXPECT_FALSE(back.previousCell);
        EXPECT_EQ(back.palette, sheet.palette);
        for (int n = 0; n < kCellCount; ++n)
            for (int y = 0; y < cs; ++y)
                for (int x = 0; x < cs; ++x)
                    ASSERT_EQ(at(back.cells[n], x, y), at(sheet.cells[n], x, y)) << n << " " << x << "," << y;
        EXPECT_EQ(encodeSheet(back), bytes);
    }
}

TEST(SheetFile, HeaderIsTheFixedOne) {
    const kit::Bytes big = encodeSheet(patternSheet(32));
    // "BM", then the file size with its low byte first: 54 + 132 * 256 + 12 * 65,536 = 820,278.
    EXPECT_EQ(kit::Bytes(big.begin(), big.begin() + 6), (kit::Bytes{66, 77, 54, 132, 12, 0}));
    const kit::Bytes small = encodeSheet(patternSheet(16));
    kit::ByteReader r(small, "s");
    EXPECT_EQ(r.u16le(), 0x4D42);
    EXPECT_EQ(r.u32le(), 205878u);
    EXPECT_EQ(r.u32le(), 0u);
    // The pixels start after the 14-byte file header, the 40-byte info header and 256 palette
    // entries of 4 bytes: 14 + 40 + 1,024.
    EXPECT_EQ(r.u32le(), 1078u);
    EXPECT_EQ(r.u32le(), 40u);
    EXPECT_EQ(r.i32le(), 320);
    // A positive height means that the rows are stored bottom first.
    EXPECT_EQ(r.i32le(), 640);
    EXPECT_EQ(r.u16le(), 1);
    EXPECT_EQ(r.u16le(), 8);
    EXPECT_EQ(r.u32le(), 0u);
    EXPECT_EQ(r.u32le(), 204800u);
    EXPECT_EQ(r.u32le(), 0u);
    EXPECT_EQ(r.u32le(), 0u);
    EXPECT_EQ(r.u32le(), 256u);
    EXPECT_EQ(r.u32le(), 256u);
    // Palette blue, green, red, 0.
    EXPECT_EQ(small[54 + 4 * 10 + 0], 30);
    // Entry 10 of the pattern palette has red 10, green 255 - 10 = 245 and blue 3 * 10 = 30.
    EXPECT_EQ(small[54 + 4 * 10 + 1], 245);
    EXPECT_EQ(small[54 + 4 * 10 + 2], 10);
    EXPECT_EQ(small[54 + 4 * 10 + 3], 0);
}

TEST(SheetFile, TopRowComesFromTheEndAndBottomRowFromByte1078) {
    for (int cs : {16, 32}) {
        SCOPED_TRACE(cs);
        SpriteSheet blank;
        blank.cellSize = cs;
        kit::Bytes bytes = encodeSheet(blank);
        // The top row is the last one stored: 1,078 + 639 * 320 = 205,558 for the small sheet and
        // 1,078 + 1,279 * 640 = 819,638 for the large one.
        const std::size_t top = cs == 16 ? 205558 : 819638;
        for (int i = 0; i < cs; ++i) bytes[top + static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i + 1);
        bytes[1078] = 200;  // bottom-left pixel of the sheet
        const SpriteSheet s = readSheet(bytes, "s.bmp");
        for (int i = 0; i < cs; ++i) EXPECT_EQ(at(s.cells[0], i, 0), i + 1);
        // The values written cover exactly one cell's width, so the neighbouring cell must still
        // be 0.
        EXPECT_EQ(at(s.cells[1], 0, 0), 0);
        // Both sizes have 20 cells in a row and 40 rows, so cell 39 * 20 = 780 is the leftmost of
        // the bottom row.
        EXPECT_EQ(at(s.cells[780], 0, cs - 1), 200);
    }
}

// Compares size, palette and pixels. ASSERT leaves only this helper, so a test that calls it goes
// on after a mismatch. Entries from colours upwards must be black, since the file did not list
// them.
void expectSameSheet(const SpriteSheet& got, const SpriteSheet& want, std::size_t colours = 256) {
    ASSERT_EQ(got.cellSize, want.cellSize);
    for (std::size_t i = 0; i < 256; ++i)
        ASSERT_EQ(got.palette[i], i < colours ? want.palette[i] : kit::Rgb{}) << "colour " << i;
    for (int n = 0; n < kCellCount; ++n)
        for (int y = 0; y < want.cellSize; ++y)
            for (int x = 0; x < want.cellSize; ++x)
                ASSERT_EQ(at(got.cells[n], x, y), at(want.cells[n], x, y)) << n << " " << x << "," << y;
}

TEST(SheetFile, BitmapsOfOtherProgramsLoadWithTheirOwnHeaderLayout) {
    using spriteedit::testing::BmpForm;
    using spriteedit::testing::writeBmp;
    struct Case {
        const char* what;
        BmpForm form;
    };
    const Case cases[] = {
        {"124-byte header", {.infoSize = 124}},
        {"top-down rows", {.topDown = true}},
        {"16 colours", {.colours = 16}},
        {"0 for 256 colours, a gap before the pixels", {.zeroForAll = true, .gap = 10}},
        {"124-byte header, top-down, 2 colours", {.infoSize = 124, .colours = 2, .topDown = true}},
    };
    for (int cs : {16, 32})
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.what) + " " + std::to_string(cs));
            const SpriteSheet want = patternSheet(cs);
            // Starts with text in it, so that the check for "" proves the load empties the note.
            std::string note = "stale";
            const SpriteSheet got = readSheet(writeBmp(want, c.form), "s.bmp", &note);
            // Pixel values above the colour count are kept as they are: the 2-colour file still
            // has to return the whole pattern of 1 to 251.
            expectSameSheet(got, want, c.form.colours);
            EXPECT_EQ(note, "");
        }
}

TEST(SheetFile, ExtraBytesBehindTheRowsAreIgnored) {
    kit::Bytes small = encodeSheet(patternSheet(16));
    // 410,678 is 1,078 plus 409,600, twice the pixel bytes of a small sheet. The header still says
    // 320 x 640, and that decides.
    small.resize(410678, 0xEE);  // the length of a file no longer decides the cell size
    expectSameSheet(readSheet(small, "s.bmp"), patternSheet(16));
}

TEST(SheetFile, ImporterSheetWithAnEmptyLowerHalfLoadsAs16PixelCells) {
    // 320 x 1280, the top 640 rows a 16-pixel sheet, the rest colour 0, as the importers save it.
    const SpriteSheet want = patternSheet(16);
    std::vector<std::uint8_t> pixels = want.picture();
    // The rows run from the top, so the zeros appended here become the lower half of the picture.
    pixels.resize(320 * 1280, 0);
    const kit::Bytes file = spriteedit::testing::writeBmp(320, 1280, want.palette, pixels, {});
    std::string note;
    const SpriteSheet got = readSheet(file, "v6.bmp", &note);
    expectSameSheet(got, want);
    EXPECT_EQ(note, "320 x 1280 picture read as a sheet of 16-pixel cells; its empty lower 640 rows are left out");

    // The last pixel of the last row. A single value other than 0 down there turns the accepted
    // picture into a refused one.
    pixels[320 * 1279 + 319] = 1;  // one pixel in the lower half
    const kit::Bytes full = spriteedit::testing::writeBmp(320, 1280, want.palette, pixels, {});
    EXPECT_EQ(refusal(full),
              "bad.bmp is a 320 x 1280 picture with pixels in its lower 640 rows; a sprite sheet is "
              "320 x 640 (16-pixel cells) or 640 x 1280 (32-pixel cells)");
}

TEST(SheetFile, FilesThatAreNoSheetAreRefusedWithTheReason) {
    using spriteedit::testing::BmpForm;
    using spriteedit::testing::writeBmp;
    const SpriteSheet sheet = patternSheet(16);
    const kit::Bytes good = encodeSheet(sheet);
    // Each broken file below differs from a good one in one respect, so the message has to name
    // that respect.
    kit::Bytes iff = good;
    iff[0] = 'F';
    iff[1] = 'O';
    kit::Bytes deep = good;
    // Byte 28 holds the bits per pixel.
    deep[28] = 24;
    kit::Bytes odd = good;
    // Bytes 18 and 22 hold width and height; 639 rows is one short of a small sheet.
    put32(odd, 18, 320);
    put32(odd, 22, 639);
    kit::Bytes manyColours = good;
    put32(manyColours, 46, 257);
    kit::Bytes coreHeader = good;
    put32(coreHeader, 14, 12);
    kit::Bytes offsetInHeader = good;
    // The header and a full colour table end at byte 1,078, so pixel data at byte 60 would overlap
    // them.
    put32(offsetInHeader, 10, 60);
    kit::Bytes farOffset = good;
    // One byte further than normal: 1,079 + 204,800 = 205,879 bytes are needed and the file has
    // 205,878.
    put32(farOffset, 10, 1079);
    kit::Bytes shortFile(good.begin(), good.end() - 1);
    kit::Bytes tiny(good.begin(), good.begin() + 20);
    kit::Bytes wideLarge = encodeSheet(patternSheet(32));
    wideLarge.resize(410678);  // a large sheet cut to the old threshold of the two sizes
    const std::pair<kit::Bytes, std::string> cases[] = {
        {iff, "bad.bmp is not a bitmap file: it does not begin with BM"},
        {kit::Bytes{}, "bad.bmp is not a bitmap file: it does not begin with BM"},
        {tiny, "bad.bmp ends before its bitmap header is complete"},
        {coreHeader,
         "bad.bmp has a bitmap header of 12 bytes; a sprite sheet needs a Windows bitmap header of 40 bytes or more"},
        {deep, "bad.bmp is not an 8-bit (256-colour) bitmap: it has 24 bits per pixel"},
        {writeBmp(sheet, {.compression = 1}),
         "bad.bmp is compressed (RLE8); a sprite sheet must be an uncompressed bitmap"},
        {writeBmp(sheet, {.compression = 2}),
         "bad.bmp is compressed (RLE4); a sprite sheet must be an uncompressed bitmap"},
        {manyColours, "bad.bmp lists 257 colours; an 8-bit bitmap has at most 256"},
        {odd,
         "bad.bmp is a 320 x 639 picture; a sprite sheet is 320 x 640 (16-pixel cells) or 640 x 1280 (32-pixel cells)"},
        {offsetInHeader, "bad.bmp puts its pixel data at byte 60, inside its own header and colour table"},
        {shortFile,
         "bad.bmp is too short for its pixel data: its header puts 320 x 640 pixels at byte 1,078, which takes "
         "205,878 bytes, but the file has 205,877"},
        {farOffset,
         "bad.bmp is too short for its pixel data: its header puts 320 x 640 pixels at byte 1,079, which takes "
         "205,879 bytes, but the file has 205,878"},
        {wideLarge,
         "bad.bmp is too short for its pixel data: its header puts 640 x 1280 pixels at byte 1,078, which takes "
         "820,278 bytes, but the file has 410,678"},
    };
    // The whole text is compared, so changing a message's wording or its number format means
    // changing it here too.
    for (const auto& [data, text] : cases) EXPECT_EQ(refusal(data), text);
}

TEST(SheetFile, SaveFailureKeepsThePreviousFile) {
    kit::testing::TempDir dir;
    const std::string path = (dir / "s.bmp").string();
    saveSheet(path, patternSheet(16));
    const kit::Bytes before = dir.read("s.bmp");
    // Makes the save fail through a global hook. It has to be reset below, or saves in later tests
    // would fail as well.
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    // A sheet of the other size, so that even a partly replaced file would show in the bytes.
    SpriteSheet other = patternSheet(32);
    EXPECT_THROW(saveSheet(path, other), kit::Error);
    kit::testing::failSave = nullptr;
    EXPECT_EQ(dir.read("s.bmp"), before);
    EXPECT_EQ(loadSheet(path).cellSize, 16);
}

TEST(Selection, EditsLiveInTheWorkingCopyUntilAnotherCellIsSelected) {
    SpriteSheet s = patternSheet(16);
    const SpriteSheet original = s;
    ASSERT_TRUE(s.select(0));
    at(s.working, 0, 0) = 99;  // edit cell 0
    EXPECT_EQ(at(s.cells[0], 0, 0), at(original.cells[0], 0, 0));
    // Selecting another cell first writes the working copy back to cell 0, then loads cell 5.
    s.select(5);
    EXPECT_EQ(at(s.cells[0], 0, 0), 99);

    at(s.working, 1, 1) = 77;  // edit cell 5, then Revert
    // With Revert the working copy is dropped instead of written back, and the cell is loaded
    // afresh.
    s.select(5, SelectTrigger::Revert);
    EXPECT_EQ(s.working, original.cells[5]);

    at(s.working, 1, 1) = 77;  // edit cell 5, select 6, back to 5
    s.select(6);
    s.select(5);
    EXPECT_EQ(at(s.working, 1, 1), 77);

    s.clearWorking();  // Clear then Revert
    EXPECT_EQ(at(s.working, 1, 1), 0);
    EXPECT_EQ(at(s.working, 15, 15), 0);
    // Revert returns to what the cell holds, not to what was loaded: the 77 was written back by
    // the selection of cell 6, so it stays.
    s.select(5, SelectTrigger::Revert);
    EXPECT_EQ(at(s.working, 1, 1), 77);
    EXPECT_EQ(at(s.working, 15, 15), at(original.cells[5], 15, 15));
}

TEST(Selection, NothingHappensBeforeALoadOrOutsideTheList) {
    SpriteSheet s;
    at(s.working, 0, 0) = 5;
    EXPECT_FALSE(s.select(3));
    EXPECT_EQ(at(s.cells[3], 0, 0), 0);
    EXPECT_FALSE(s.previousCell);
    s = patternSheet(16);
    // Cells run from 0 to 799, so both 800 and -1 lie just outside the list.
    EXPECT_FALSE(s.select(800));
    EXPECT_FALSE(s.select(-1));
}

TEST(MoveAndCopy, MoveExchangesCellsAndOntoItselfChangesNothing) {
    SpriteSheet s = patternSheet(16);
    const SpriteSheet original = s;
    s.moveCell(3, 47);
    EXPECT_EQ(s.cells[3], original.cells[47]);
    EXPECT_EQ(s.cells[47], original.cells[3]);
    s.moveCell(47, 47);
    EXPECT_EQ(s.cells[47], original.cells[3]);
    // Compares all cells, which also proves that no third cell was touched.
    EXPECT_EQ(s.cells, [&] {
        auto c = original.cells;
        std::swap(c[3], c[47]);
        return c;
    }());
}

TEST(MoveAndCopy, CopyOfAnEmptyCellTransparentOrNot) {
    SpriteSheet s = patternSheet(32);
    // No pattern pixel is 0, so an empty cell has to be made by hand.
    spriteedit::testing::fillCell(s, 10, 0);
    const SpriteSheet original = s;
    // Every source pixel is 0, so a transparent copy changes nothing, while the plain copy below
    // empties the target.
    s.copyCell(10, 20, true);
    EXPECT_EQ(s.cells[20], original.cells[20]);
    s.copyCell(10, 20, false);
    EXPECT_EQ(s.cells[20], original.cells[10]);

    // A transparent copy keeps the target where the source is 0.
    at(s.cells[10], 4, 4) = 9;
    s.copyCell(10, 21, true);
    EXPECT_EQ(at(s.cells[21], 4, 4), 9);
    EXPECT_EQ(at(s.cells[21], 5, 4), at(original.cells[21], 5, 4));
}

TEST(MoveAndCopy, PendingEditsTravelWithTheirCellAndACopyIsNotUndone) {
    SpriteSheet s = patternSheet(16);
    const SpriteSheet original = s;
    s.select(3);
    at(s.working, 2, 2) = 250;  // pending edit of cell 3
    s.moveCell(3, 47);
    EXPECT_EQ(at(s.cells[47], 2, 2), 250);
    EXPECT_EQ(s.working, original.cells[47]);  // cell 3 now holds what 47 held
    // This selection writes the working copy back to cell 3. Had the move not reloaded it, the old
    // content would land there and undo half the move.
    s.select(4);
    EXPECT_EQ(s.cells[3], original.cells[47]);
    EXPECT_EQ(at(s.cells[47], 2, 2), 250);

    at(s.working, 0, 0) = 1;  // pending edit of cell 4, then a copy onto it
    s.copyCell(8, 4, false);
    EXPECT_EQ(s.working, original.cells[8]);
    // Here too the write-back would bring back the old cell 4 if the copy had left the working
    // copy alone.
    s.select(9);
    EXPECT_EQ(s.cells[4], original.cells[8]);

    s.select(8);  // the copy's source keeps its pending edit too
    at(s.working, 1, 0) = 2;
    s.copyCell(8, 12, false);
    EXPECT_EQ(at(s.cells[12], 1, 0), 2);
    EXPECT_EQ(at(s.working, 1, 0), 2);
}

TEST(MoveAndCopy, DoNothingBeforeALoad) {
    SpriteSheet s;
    at(s.cells[3], 0, 0) = 1;
    s.moveCell(3, 4);
    s.copyCell(3, 5, false);
    EXPECT_EQ(at(s.cells[3], 0, 0), 1);
    EXPECT_EQ(at(s.cells[4], 0, 0), 0);
    EXPECT_EQ(at(s.cells[5], 0, 0), 0);
}

TEST(SheetFile, LoadingIntoAUsedSheetReplacesAllOfIt) {
    SpriteSheet s;
    readSheetInto(encodeSheet(patternSheet(32)), "big.bmp", s);
    s.select(4);
    // A pending edit outside the 16 x 16 area, where a load that cleared only the small cells
    // would leave it behind.
    at(s.working, 20, 20) = 1;
    const SpriteSheet small = readSheet(encodeSheet(patternSheet(16)), "small.bmp");
    readSheetInto(encodeSheet(patternSheet(16)), "small.bmp", s);
    EXPECT_EQ(s.cellSize, 16);
    EXPECT_EQ(s.cells, small.cells);  // nothing of the large sheet is left in the unused part
    EXPECT_EQ(s.working, CellBuffer{});
    EXPECT_FALSE(s.previousCell);

    kit::Bytes bad = encodeSheet(patternSheet(32));
    bad[0] = 'X';
    // The refusal comes before anything is changed, so the small sheet must survive complete.
    EXPECT_THROW(readSheetInto(bad, "bad.bmp", s), kit::Error);
    EXPECT_EQ(s.cells, small.cells);
    EXPECT_EQ(s.cellSize, 16);
}
