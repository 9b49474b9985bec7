/*
 * Checks sprite decoding, the palettes and the importer against values worked out by hand or by a
 * slower rule. Sprite data is made in memory, either as single set bytes or as a pattern whose
 * colour depends on sprite number and position, so a misplaced sprite or pixel changes the result.
 * The importer tests fill its buffers directly or read files from a temporary folder, then follow
 * the data through dump, sheet and saved bitmap.
 */
#include <gtest/gtest.h>

#include <cstring>

#include "common/core/bytes.h"
#include "common/core/error.h"
#include "common/testing/temp_dir.h"
#include "v6import/core/test_graphics.h"
#include "v6import/core/v6_graphics.h"
#include "v6import/core/v6_importer.h"
#include "v6import/core/v6_palette.h"

using namespace v6import;
using v6import::testing::patternFile;

namespace {

// One sprite's bytes with the given bytes set: {offset, value}.
kit::Bytes spriteBytes(DecodeMode mode, std::initializer_list<std::pair<int, std::uint8_t>> set) {
    kit::Bytes b(spriteBytesOf(mode), 0);
    for (auto [at, v] : set) b[static_cast<std::size_t>(at)] = v;
    return b;
}

int pixel(const SpritePixels& p, int x, int y) { return p[static_cast<std::size_t>(16 * y + x)]; }

int countNonZero(const SpritePixels& p) {
    int n = 0;
    for (auto v : p) n += v != 0;
    return n;
}

}  // namespace

// Worked for offset 3 * 32 + 31, byte 31 of plane 3: two bytes make a row, so this is the right
// half of row 15; bit 0 is its rightmost pixel, x = 15, and plane 3 contributes 2^3 = 8.
TEST(V6Decode, SinglePlaneBitsLandOnTheirPixel) {
    struct Case {
        const char* what;
        DecodeMode mode;
        int offset;
        std::uint8_t value;
        int x, y, index;
    } cases[] = {
        {"plane 0 byte 0 bit 7", DecodeMode::ECS, 0, 0x80, 0, 0, 1},
        {"plane 0 byte 0 bit 0", DecodeMode::ECS, 0, 0x01, 7, 0, 1},
        {"plane 0 byte 1 bit 7 is row 0 pixel 8", DecodeMode::ECS, 1, 0x80, 8, 0, 1},
        {"plane 0 byte 2 starts row 1", DecodeMode::ECS, 2, 0x80, 0, 1, 1},
        {"plane 3 byte 31 bit 0", DecodeMode::ECS, 3 * 32 + 31, 0x01, 15, 15, 8},
        {"AGA plane 4", DecodeMode::AGA, 4 * 32 + 5, 0x10, 11, 2, 16},
        {"AGA plane 5 byte 31 bit 0", DecodeMode::AGA, 5 * 32 + 31, 0x01, 15, 15, 32},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const SpritePixels p = decodeSprite(spriteBytes(c.mode, {{c.offset, c.value}}), c.mode, 0);
        EXPECT_EQ(pixel(p, c.x, c.y), c.index);
        EXPECT_EQ(countNonZero(p), 1);
    }
}

TEST(V6Decode, AllZeroAndAllSetPlanes) {
    for (DecodeMode mode : {DecodeMode::ECS, DecodeMode::AGA}) {
        const kit::Bytes zeros(spriteBytesOf(mode), 0x00), ones(spriteBytesOf(mode), 0xFF);
        EXPECT_EQ(countNonZero(decodeSprite(zeros, mode, 0)), 0);
        for (std::uint8_t v : decodeSprite(ones, mode, 0)) EXPECT_EQ(v, (1 << planesOf(mode)) - 1);
    }
    // An ECS decode of an AGA-sized buffer reads only the first four planes of 128-byte sprites.
    kit::Bytes aga(2 * kAgaSpriteBytes, 0);
    // With 128-byte sprites, sprite 1 is exactly the set range 128 to 255. A stride of 192 would
    // take two of its four planes from the zeros behind it.
    std::memset(aga.data() + 128, 0xFF, 128);
    for (std::uint8_t v : decodeSprite(aga, DecodeMode::ECS, 1)) EXPECT_EQ(v, 15);
}

TEST(V6Decode, MatchesTheBitByBitRuleOnEveryByte) {
    // Bytes of every value at every place against the rule itself: pixel 8i+k gets 2^p for bit 7-k of byte i of plane
    // p.
    for (DecodeMode mode : {DecodeMode::ECS, DecodeMode::AGA}) {
        kit::Bytes data(spriteBytesOf(mode) * 8);
        std::uint32_t x = 7;
        // The fixed start value gives the same bytes on each run. The unsigned product may wrap,
        // and bits 23 to 30 are kept because the low bits of such a generator repeat quickly.
        for (auto& b : data) b = static_cast<std::uint8_t>((x = x * 1103515245u + 12345u) >> 23);
        for (int n = 0; n < 8; ++n) {
            // The expected sprite is summed bit by bit; a plane adds its 2^p to a pixel at most
            // once, so plain addition cannot carry into another plane.
            SpritePixels expected{};
            for (int p = 0; p < planesOf(mode); ++p)
                for (int i = 0; i < 32; ++i)
                    for (int k = 0; k < 8; ++k)
                        if ((data[spriteBytesOf(mode) * static_cast<std::size_t>(n) +
                                  32u * static_cast<std::size_t>(p) + static_cast<std::size_t>(i)] >>
                             (7 - k)) &
                            1)
                            expected[static_cast<std::size_t>(8 * i + k)] =
                                static_cast<std::uint8_t>(expected[static_cast<std::size_t>(8 * i + k)] + (1 << p));
            EXPECT_EQ(decodeSprite(data, mode, n), expected) << n;
        }
    }
}

TEST(V6Decode, EncodeIsTheInverse) {
    SpritePixels p{};
    // 37 is odd, so 64 pixels in a row take each value from 0 to 63 once and all six planes are
    // exercised.
    for (int i = 0; i < kSpritePixelCount; ++i)
        p[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>((i * 37 + 5) % 64);
    EXPECT_EQ(decodeSprite(encodeSprite(p, DecodeMode::AGA), DecodeMode::AGA, 0), p);
    SpritePixels low = p;
    // ECS has four planes, so the upper two bits are lost: pixel 1 is 42 and comes back as 10.
    for (auto& v : low) v &= 15;
    EXPECT_EQ(decodeSprite(encodeSprite(p, DecodeMode::ECS), DecodeMode::ECS, 0), low);
}

TEST(V6Decode, SpritesPastTheDataAreBlank) {
    // 779 to 1000 can be asked for; they lie past the buffer and must not be read.
    const kit::Bytes ones(kEcsFileBytes, 0xFF);
    EXPECT_EQ(countNonZero(decodeSprite(ones, DecodeMode::ECS, 778)), 256);
    for (int n : {779, 1000, -1}) EXPECT_EQ(countNonZero(decodeSprite(ones, DecodeMode::ECS, n)), 0) << n;
    // A buffer that stops inside a sprite: that sprite is not read either.
    const kit::Bytes partial(kEcsSpriteBytes + 64, 0xFF);
    // Sprite 1 has 64 of its 128 bytes here, two planes of four, and is blank as a whole rather
    // than decoded in part.
    EXPECT_EQ(countNonZero(decodeSprite(partial, DecodeMode::ECS, 1)), 0);
}

TEST(V6Palette, FixedEntriesOverTheSameRandomOnesEveryTime) {
    const kit::Palette256 p = startupPalette();
    EXPECT_EQ(p[0], (kit::Rgb{0, 0, 0}));
    EXPECT_EQ(p[1], (kit::Rgb{255, 255, 255}));
    EXPECT_EQ(p[5], (kit::Rgb{175, 87, 0}));
    EXPECT_EQ(p[8], (kit::Rgb{207, 207, 207}));
    EXPECT_EQ(p[13], (kit::Rgb{0, 240, 255}));
    EXPECT_EQ(p[15], (kit::Rgb{0, 0, 207}));
    EXPECT_EQ(startupPalette(), p);
    int distinct = 0;
    // Counts the entries that differ from entry 16, not from one another; asking for more than 200
    // of 239 allows chance repeats but not a flat fill.
    for (int i = 17; i < 256; ++i) distinct += !(p[static_cast<std::size_t>(i)] == p[16]);
    EXPECT_GT(distinct, 200);
}

TEST(V6Palette, AgaOptionKeepsOnlyBlackWhiteAndGrey) {
    const kit::Palette256 a = agaOptionPalette(12345), b = agaOptionPalette(777);
    for (const auto* p : {&a, &b}) {
        EXPECT_EQ((*p)[0], (kit::Rgb{0, 0, 0}));
        EXPECT_EQ((*p)[1], (kit::Rgb{255, 255, 255}));
        EXPECT_EQ((*p)[6], (kit::Rgb{204, 204, 204}));
    }
    EXPECT_NE(a[2], b[2]);
    EXPECT_NE(a, startupPalette());
    EXPECT_EQ(agaOptionPalette(12345), a);
}

TEST(V6Importer, DumpAndReadout) {
    V6Importer imp;
    const kit::Bytes s = spriteBytes(DecodeMode::ECS, {{0, 0x80}, {3 * 32 + 31, 0x01}});
    // Writes straight into the importer's buffer, which needs no file; sprite 5 starts at byte
    // 640.
    std::copy(s.begin(), s.end(), imp.ecsData.begin() + 5 * 128);
    imp.drawSprite(5);
    const std::string dump = imp.dump();
    EXPECT_EQ(dump.substr(0, 8), "01  00  ");
    std::string zeros;
    // The dump lists colour indices, 16 rows of 16, each as two hex digits and two spaces. Taking
    // substr(4) removes one such cell, which makes room for the 01 at (0, 0) and the 08 at (15,
    // 15).
    for (int i = 0; i < 16; ++i) zeros += "00  ";
    std::string expected = "01  " + zeros.substr(4);
    for (int y = 1; y < 15; ++y) expected += "\n" + zeros;
    expected += "\n" + zeros.substr(4) + "08  ";
    EXPECT_EQ(dump, expected);

    // The readout divides by eight: 127 / 8 = 15 and 15 / 8 = 1, while 128 and -1 lie outside the
    // 128 pixels and give no text.
    EXPECT_EQ(imp.readout(127, 127), "15,15: color: 8");
    EXPECT_EQ(imp.readout(0, 0), "0,0: color: 1");
    EXPECT_EQ(imp.readout(15, 8), "1,1: color: 0");
    EXPECT_EQ(imp.readout(128, 5), std::nullopt);
    EXPECT_EQ(imp.readout(-1, 5), std::nullopt);
}

TEST(V6Importer, SheetPress) {
    EXPECT_EQ(V6Importer::spriteAtSheet(50, 100), 3 + 20 * 6);
    EXPECT_EQ(V6Importer::spriteAtSheet(0, 16), 20);
    EXPECT_EQ(V6Importer::spriteAtSheet(319, 1279), 1000);  // 19 + 20*79 held to 1000
    EXPECT_EQ(V6Importer::spriteAtSheet(-20, 0), 0);
}

TEST(V6Importer, ConstructFillsTheCellsOfAll779Sprites) {
    V6Importer imp;
    imp.ecsData = patternFile(DecodeMode::ECS);
    // The pattern uses only 0 to 15, so a 99 found afterwards marks a pixel that no sprite wrote.
    std::fill(imp.sheet.pixels.begin(), imp.sheet.pixels.end(), 99);  // not cleared first
    imp.constructSheet();
    EXPECT_EQ(imp.currentSprite, 778);
    EXPECT_EQ(imp.spritePixels, decodeSprite(imp.ecsData, DecodeMode::ECS, 778));
    // sprite n's (0, 0) is n mod 16; sprite 20 starts the second row, 778 sits at (288, 608).
    EXPECT_EQ(imp.sheet.at(0, 0), 0);
    EXPECT_EQ(imp.sheet.at(16, 0), 1);
    EXPECT_EQ(imp.sheet.at(0, 16), 20 % 16);
    // This is pixel (5, 2) of sprite 20: 20 + 5 + 2 = 27, which is 11 mod 16.
    EXPECT_EQ(imp.sheet.at(5, 16 + 2), (20 + 7) % 16);
    EXPECT_EQ(imp.sheet.at(288, 608), 778 % 16);
    EXPECT_EQ(imp.sheet.at(303, 623), (778 + 30) % 16);
    // This cell, column 19 of row 38, would belong to sprite 779, one past the last; it and the
    // rows below keep their old pixels.
    EXPECT_EQ(imp.sheet.at(304, 608), 99);
    EXPECT_EQ(imp.sheet.at(0, 624), 99);
    EXPECT_EQ(imp.sheet.at(319, 1279), 99);
    EXPECT_EQ(imp.sheet.palette, startupPalette());
}

TEST(V6Importer, AgaFileDecodesInSixPlanes) {
    kit::testing::TempDir dir;
    dir.write("Gfx-AGA", patternFile(DecodeMode::AGA));
    V6Importer imp;
    // The choice has to be made before the file is opened, since openGraphics takes the layout
    // from it.
    imp.agaChosen = true;
    imp.openGraphics(dir / "Gfx-AGA");
    EXPECT_EQ(imp.decodeMode, DecodeMode::AGA);
    imp.drawSprite(40);
    EXPECT_EQ(imp.readout(8 * 15, 8 * 15), "15,15: color: " + std::to_string((40 + 30) % 64));
    imp.constructSheet();
    EXPECT_EQ(imp.sheet.at(288 + 15, 608 + 15), (778 + 30) % 64);
    EXPECT_EQ(imp.ecsData, kit::Bytes(kEcsFileBytes, 0));

    imp.chooseAgaOption(99);
    EXPECT_EQ(imp.palette, agaOptionPalette(99));
    imp.chooseEcsOption();
    EXPECT_EQ(imp.decodeMode, DecodeMode::ECS);
}

TEST(V6Importer, ReadsExactlyTheFileSize) {
    kit::testing::TempDir dir;
    kit::Bytes longer(kEcsFileBytes + 300, 0x11);
    // Marks the last byte needed, number 779 * 128 = 99712; finding it at the end of the buffer
    // shows that the 300 bytes after it were left out.
    longer[kEcsFileBytes - 1] = 0x22;
    dir.write("Gfx-ECS", longer);
    V6Importer imp;
    imp.readGraphics(dir / "Gfx-ECS");
    ASSERT_EQ(imp.ecsData.size(), kEcsFileBytes);
    EXPECT_EQ(imp.ecsData.back(), 0x22);
    EXPECT_EQ(imp.agaData, kit::Bytes(kAgaFileBytes, 0));
}

TEST(V6Importer, ShortFileKeepsWhatWasReadAndSaysSo) {
    kit::testing::TempDir dir;
    V6Importer imp;
    // The fill shows where reading stopped: bytes 0 to 999 come from the file, and from 1000 on
    // the old contents stay.
    std::fill(imp.ecsData.begin(), imp.ecsData.end(), 0x55);
    dir.write("short", kit::Bytes(1000, 0xAA));
    const std::string path = (dir / "short").string();
    try {
        imp.readGraphics(path);
        FAIL() << "a short file must fail";
    } catch (const kit::Error& e) {
        EXPECT_EQ(std::string(e.what()),
                  path + " ends before its 779 sprites are complete (99712 bytes are needed, it has 1000)");
    }
    EXPECT_EQ(imp.ecsData[999], 0xAA);
    EXPECT_EQ(imp.ecsData[1000], 0x55);

    imp.agaChosen = true;
    EXPECT_THROW(imp.openGraphics(path), kit::Error);
    EXPECT_EQ(imp.decodeMode, DecodeMode::ECS);  // a failed open changes the layout not
    EXPECT_EQ(imp.agaData[999], 0xAA);

    try {
        imp.readGraphics(dir / "missing");
        FAIL();
    } catch (const kit::Error& e) {
        EXPECT_EQ(std::string(e.what()), "Cannot open " + (dir / "missing").string() + ": No such file or directory");
    }
}

TEST(V6Importer, SavedSheetIsAnEightBitBitmapBottomRowFirst) {
    kit::testing::TempDir dir;
    V6Importer imp;
    imp.ecsData = patternFile(DecodeMode::ECS);
    imp.constructSheet();
    imp.saveSheet(dir / "Pello.bmp");
    const kit::Bytes bmp = dir.read("Pello.bmp");
    // 54 bytes of headers, 256 palette entries of four bytes, then rows of 320 pixels, a multiple
    // of four that needs no padding.
    ASSERT_EQ(bmp.size(), 54u + 1024u + 320u * 1280u);
    kit::ByteReader r(bmp, "Pello.bmp");
    // Width and height stand at 18 and 22; the two bytes skipped after them are the plane count,
    // which puts the bit depth at 28.
    r.seek(18);
    EXPECT_EQ(r.i32le(), 320);
    EXPECT_EQ(r.i32le(), 1280);
    r.skip(2);
    EXPECT_EQ(r.u16le(), 8);
    // Palette at 54, blue-green-red-0; entry 5 is (175, 87, 0).
    EXPECT_EQ(bmp[54 + 4 * 5 + 0], 0);
    EXPECT_EQ(bmp[54 + 4 * 5 + 1], 87);
    EXPECT_EQ(bmp[54 + 4 * 5 + 2], 175);
    const std::size_t pixels = 54 + 1024;
    // The file's first row is the sheet's last; sheet row 0 is the file's last row.
    EXPECT_EQ(bmp[pixels + 1279u * 320u + 16], imp.sheet.at(16, 0));
    // Sheet row y is file row 1279 - y. The pixel is the fourth in the top row of sprite 778, with
    // index (778 + 3) mod 16 = 13.
    EXPECT_EQ(bmp[pixels + (1279u - 608u) * 320u + 288 + 3], imp.sheet.at(291, 608));

    // A save into a folder that does not exist fails and leaves nothing behind.
    EXPECT_THROW(imp.saveSheet(dir / "nowhere" / "Pello.bmp"), kit::Error);
}
