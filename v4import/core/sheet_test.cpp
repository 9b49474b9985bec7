#include "v4import/core/sheet.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <random>

#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"
#include "v4import/core/interface_picture.h"
#include "v4import/core/name_lines.h"
#include "v4import/core/object_file.h"
#include "v4import/core/palettes.h"

namespace {

using v4::Sheet;

kit::Rgb sheetColour(const Sheet& s, int x, int y) { return v4::sheetPalette()[s.at(x, y)]; }

TEST(V4Palettes, ChoiceByObjectNumber) {
    for (auto [n, b] : std::vector<std::pair<int, bool>>{
             {0, false}, {78, false}, {79, true}, {111, true}, {112, false}, {523, false}, {524, true}, {999, true}}) {
        EXPECT_EQ(v4::usesPaletteB(n), b) << n;
        EXPECT_EQ(&v4::paletteFor(n), b ? &v4::paletteB() : &v4::paletteA()) << n;
    }
    EXPECT_EQ(v4::paletteA()[7], (kit::Rgb{255, 204, 0}));
    EXPECT_EQ(v4::paletteB()[15], (kit::Rgb{239, 160, 80}));
    // Every colour of both palettes is in the sheet palette at the index the sheet uses for it.
    for (int n : {0, 79}) {
        for (int i = 0; i < 16; ++i)
            EXPECT_EQ(v4::sheetPalette()[v4::sheetIndex(n, static_cast<std::uint8_t>(i))],
                      v4::paletteFor(n)[static_cast<std::size_t>(i)]);
    }
    EXPECT_EQ(v4::sheetIndex(100, 0), 0);  // black stays the transparent index for paletteB objects too
}

TEST(V4Sheet, ObjectsInTheirCellsInTheirPalettesAndTheInterfaceFromRow511) {
    // 528 objects, each all colour 2 (plane 1 full): green in paletteA, red in paletteB.
    kit::Bytes data(67584, 0);
    for (int n = 0; n < 528; ++n)
        for (int i = 32; i < 64; ++i) data[static_cast<std::size_t>(128 * n + i)] = 0xFF;
    v4::ObjectStore store;
    store.loadBytes(data);
    const Sheet sheet = v4::buildSheet(store);

    const kit::Rgb green{0, 255, 0}, red{255, 0, 0}, black{0, 0, 0};
    for (auto [n, colour] : std::vector<std::pair<int, kit::Rgb>>{
             {0, green}, {78, green}, {79, red}, {111, red}, {112, green}, {523, green}, {524, red}, {527, red}}) {
        const int x = 16 * (n % 20), y = 16 * (n / 20);
        EXPECT_EQ(sheetColour(sheet, x, y), colour) << n;
        EXPECT_EQ(sheetColour(sheet, x + 15, y + 15), colour) << n;
    }
    // Object 528 (cell 128, 416) is the extra object, decoded from zeros on a first load.
    EXPECT_EQ(sheetColour(sheet, 128, 416), black);
    EXPECT_EQ(sheetColour(sheet, 143, 431), black);
    EXPECT_EQ(sheetColour(sheet, 144, 416), black);  // no object 529

    const v4::InterfacePicture ui = v4::interfacePicture();
    for (int y = 0; y < 129; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(sheetColour(sheet, x, 511 + y), ui.colours[ui.at(x, y)]) << x << "," << y;
}

TEST(V4Sheet, ObjectsPastTheVisibleRowsStayInsideTheSheet) {
    v4::ObjectStore store;
    store.loadBytes(kit::Bytes(128 * 1000, 0xFF));
    const Sheet sheet = v4::buildSheet(store);  // objects 800..1000 have no cell and are left out
    EXPECT_EQ(sheet.pixels.size(), 320u * 640u);
    EXPECT_EQ(sheetColour(sheet, 0, 510), (kit::Rgb{239, 160, 80}));  // object 620, paletteB colour 15
}

TEST(V4Sheet, PointSelectsTheObjectUnderIt) {
    EXPECT_EQ(v4::objectAt(50, 100), 123);
    EXPECT_EQ(v4::objectAt(0, 0), 0);
    EXPECT_EQ(v4::objectAt(319, 415), 519);
    EXPECT_EQ(v4::objectAt(128, 416), 527);  // would be 528: held at 527
    EXPECT_EQ(v4::objectAt(319, 639), 527);
}

TEST(V4Sheet, SavedAsAn8BitSheetBottomRowFirst) {
    Sheet sheet;
    sheet.pixels[0] = 7;                 // top-left
    sheet.pixels[639 * 320 + 319] = 19;  // bottom-right
    const kit::Bytes bmp = v4::encodeSheet(sheet);
    ASSERT_EQ(bmp.size(), 205878u);
    EXPECT_EQ(bmp[0], 'B');
    EXPECT_EQ(bmp[28], 8);  // bits per pixel
    // Palette at 54: blue, green, red, 0.
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb c = v4::sheetPalette()[static_cast<std::size_t>(i)];
        ASSERT_EQ(bmp[static_cast<std::size_t>(54 + 4 * i)], c.b);
        ASSERT_EQ(bmp[static_cast<std::size_t>(55 + 4 * i)], c.g);
        ASSERT_EQ(bmp[static_cast<std::size_t>(56 + 4 * i)], c.r);
    }
    EXPECT_EQ(bmp[1078 + 319], 19);  // first stored row is the bottom one
    EXPECT_EQ(bmp[205558], 7);       // the top row starts at 205,558

    kit::testing::TempDir dir;
    v4::saveSheet(sheet, dir / "sheet.bmp");
    EXPECT_EQ(dir.read("sheet.bmp"), bmp);
}

TEST(V4Text, NameLinesHexDumpAndLabel) {
    const auto& lines = v4::nameLines();
    ASSERT_EQ(lines.size(), 529u);
    EXPECT_EQ(lines[0], " 0     1   128  space");
    EXPECT_EQ(lines[100], "100 12801 12928  rockford left 5");
    EXPECT_EQ(lines[9], " 9  1153  1280  stone down 2");
    EXPECT_EQ(lines[325], "325 41601 41728  letter A");
    EXPECT_EQ(lines[360], "360 46081 46208  digit 9");
    EXPECT_EQ(lines[486], "486 62209 62336  acid 1    123");
    EXPECT_EQ(lines[487], "487 62337 62464  acid 3    456");
    EXPECT_EQ(lines[527], "527 67457 67584  rockford shoots right");
    EXPECT_EQ(lines[528], "");
    for (int n = 0; n < 528; ++n) EXPECT_GT(lines[static_cast<std::size_t>(n)].size(), 17u) << "unnamed " << n;

    std::array<std::uint8_t, 128> raw{};
    for (int i = 0; i < 128; ++i) raw[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i * 2 + 1);
    const std::string dump = v4::hexDump(raw);
    EXPECT_EQ(dump.substr(0, 25), "01 03 05 07 09 0B 0D 0F \n");
    EXPECT_EQ(dump.substr(dump.size() - 24), "F1 F3 F5 F7 F9 FB FD FF ");
    EXPECT_EQ(std::count(dump.begin(), dump.end(), '\n'), 15);

    EXPECT_EQ(v4::spriteLabel(0), "Sprite: 0  0     1   128  space");
    EXPECT_EQ(v4::spriteLabel(528), "Sprite: 528 ");
    EXPECT_EQ(v4::spriteLabel(900), "Sprite: 900 ");
}

}  // namespace

// The decoder and the sheet against the bit rule itself.
namespace {

// The rule itself, one bit at a time: the colour index of pixel (x, y) adds bit 15 - x of row
// word y of plane p, times 2^p.
kit::Bytes decodePlainly(const kit::Bytes& raw) {
    const std::size_t objects = raw.size() / 128;
    kit::Bytes pixels(objects * 256, 0);
    for (std::size_t k = 0; k < objects; ++k)
        for (int y = 0; y < 16; ++y)
            for (int p = 0; p < 4; ++p) {
                const std::size_t at = 128 * k + 32 * static_cast<std::size_t>(p) + 2 * static_cast<std::size_t>(y);
                const unsigned word = (unsigned{raw[at]} << 8) | raw[at + 1];
                for (int x = 0; x < 16; ++x)
                    pixels[256 * k + static_cast<std::size_t>(16 * y + x)] +=
                        static_cast<std::uint8_t>(((word >> (15 - x)) & 1u) << p);
            }
    return pixels;
}

// All 0x00, all 0xFF, then every object with exactly one bit set, then random objects.
kit::Bytes testObjects() {
    kit::Bytes raw(2 * 128, 0x00);
    std::fill(raw.begin() + 128, raw.end(), 0xFF);
    for (int byte = 0; byte < 128; ++byte)
        for (int bit = 0; bit < 8; ++bit) {
            kit::Bytes one(128, 0);
            one[static_cast<std::size_t>(byte)] = static_cast<std::uint8_t>(1u << bit);
            raw.insert(raw.end(), one.begin(), one.end());
        }
    std::mt19937 random(20240611);
    for (int i = 0; i < 300 * 128; ++i) raw.push_back(static_cast<std::uint8_t>(random()));
    return raw;
}

TEST(V4Decode, TheObjectDecoderAndTheStoreFollowTheBitRule) {
    const kit::Bytes raw = testObjects();
    const kit::Bytes want = decodePlainly(raw);
    // Spot checks of the rule itself.
    EXPECT_TRUE(std::all_of(want.begin(), want.begin() + 256, [](std::uint8_t v) { return v == 0; }));
    EXPECT_TRUE(std::all_of(want.begin() + 256, want.begin() + 512, [](std::uint8_t v) { return v == 15; }));
    EXPECT_EQ(want[2 * 256 + 7], 1);  // byte 0, bit 0 of plane 0: pixel (7, 0)

    // The public one-object decoder and the store agree with the rule too.
    std::array<std::uint8_t, 256> one{};
    v4::decodeObject(std::span<const std::uint8_t, 128>(raw.data() + 128 * 5, 128), one);
    EXPECT_TRUE(std::equal(one.begin(), one.end(), want.begin() + 256 * 5));
    v4::ObjectStore store;
    store.loadBytes(kit::Bytes(raw.begin(), raw.begin() + 128 * 600));
    for (int n = 0; n < 600; ++n)
        ASSERT_TRUE(std::equal(store.pixels(n).begin(), store.pixels(n).end(), want.begin() + 256 * n)) << n;
    EXPECT_EQ(store.pixels(1).data(), store.pixels(0).data() + 256);
    EXPECT_EQ(store.raw(1).data(), store.raw(0).data() + 128);
}

TEST(V4Sheet, MatchesCellByCellDrawing) {
    std::mt19937 random(5);
    kit::Bytes data(1000 * 128);
    for (auto& b : data) b = static_cast<std::uint8_t>(random());
    const v4::Sheet blank = v4::buildSheet(v4::ObjectStore{});
    for (int objects : {0, 1, 19, 20, 78, 112, 528, 619, 620, 1000}) {
        SCOPED_TRACE(objects);
        v4::ObjectStore store;
        store.loadBytes(std::span<const std::uint8_t>(data.data(), static_cast<std::size_t>(objects) * 128));
        const v4::Sheet sheet = v4::buildSheet(store);
        // Cells drawn one by one from the plain decode onto a black sheet, the interface on top.
        v4::Sheet want;
        const kit::Bytes plain = decodePlainly(kit::Bytes(data.begin(), data.begin() + objects * 128));
        for (int n = 0; n <= objects; ++n) {
            std::array<std::uint8_t, 256> object{};
            if (n < objects) std::copy_n(plain.begin() + 256 * n, 256, object.begin());  // the extra one is zeros
            v4::drawObjectCell(want, n, object);
        }
        std::copy(blank.pixels.begin() + 511 * 320, blank.pixels.end(), want.pixels.begin() + 511 * 320);
        ASSERT_EQ(sheet.pixels.size(), want.pixels.size());
        for (std::size_t i = 0; i < want.pixels.size(); ++i)
            ASSERT_EQ(sheet.pixels[i], want.pixels[i]) << i % 320 << "," << i / 320;
    }
}

}  // namespace
