#include "v4import/core/sheet.h"

#include <gtest/gtest.h>

#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"
#include "v4import/core/interface_picture.h"
#include "v4import/core/name_lines.h"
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
