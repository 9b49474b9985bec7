// A sheet saved by v4import opens in the sprite editor as a 16-pixel sheet with the same colours,
// and the pieces the editor cuts from its bottom rows are the interface picture's elements.
#include <gtest/gtest.h>

#include "common/testing/temp_dir.h"
#include "spriteedit/core/library_export.h"
#include "spriteedit/core/sprite_sheet.h"
#include "v4import/core/interface_picture.h"
#include "v4import/core/object_file.h"
#include "v4import/core/palettes.h"
#include "v4import/core/sheet.h"

namespace {

v4::Sheet sampleSheet() {
    kit::Bytes data(128 * 528);
    // The product alone repeats every 256 bytes, so the object number, i >> 7, is mixed in to keep
    // objects two apart from being equal.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>((i * 131) ^ (i >> 7));
    v4::ObjectStore objects;
    objects.loadBytes(data);
    return v4::buildSheet(objects);
}

TEST(V4SheetInSpriteEditor, LoadsWithTheSameColours) {
    kit::testing::TempDir dir;
    const v4::Sheet sheet = sampleSheet();
    v4::saveSheet(sheet, dir / "v4.bmp");
    const spriteedit::SpriteSheet loaded = spriteedit::loadSheet((dir / "v4.bmp").string());
    ASSERT_EQ(loaded.cellSize, 16);
    EXPECT_EQ(loaded.palette, v4::sheetPalette());
    // Compared as colours through the palettes, so two indices with the same colour count as
    // equal.
    for (int y = 0; y < 640; ++y)
        for (int x = 0; x < 320; ++x)
            ASSERT_EQ(loaded.palette[loaded.pixel(x, y)], v4::sheetPalette()[sheet.at(x, y)]) << x << "," << y;
}

TEST(V4SheetInSpriteEditor, FixedImagesAreTheInterfaceElements) {
    kit::testing::TempDir dir;
    v4::saveSheet(sampleSheet(), dir / "v4.bmp");
    const spriteedit::SpriteSheet loaded = spriteedit::loadSheet((dir / "v4.bmp").string());
    const v4::InterfacePicture ui = v4::interfacePicture();
    const imagelib::ImageLibrary library = spriteedit::exportLibrary(loaded, 0, true);
    const auto& layout = spriteedit::fixedImageLayout(16);
    // The loop uses one index for both lists, so both sizes are settled before it runs.
    ASSERT_EQ(layout.size(), 56u);
    ASSERT_EQ(library.images.size(), 56u);
    for (std::size_t k = 0; k < layout.size(); ++k) {
        const spriteedit::FixedImage& fixed = layout[k];
        const imagelib::Image& image = library.images[k];
        SCOPED_TRACE(fixed.name + " #" + std::to_string(k));
        int drawn = 0;
        for (const spriteedit::SheetStrip& strip : fixed.strips) {
            // A strip starting above the interface would give a negative picture row below.
            ASSERT_GE(strip.y, v4::kInterfaceSheetRow);
            for (int j = 0; j < strip.height; ++j)
                for (int i = 0; i < strip.width; ++i) {
                    const std::uint8_t want = ui.at(strip.x + i, strip.y - v4::kInterfaceSheetRow + j);
                    // Each strip starts at the top of its image; only destX shifts it.
                    ASSERT_EQ(image.pixel(strip.destX + i, j), want);
                    drawn += want != 0;
                }
        }
        // A piece holding only index 0 could still match the picture, so at least one other pixel
        // is required.
        EXPECT_GT(drawn, 0) << "blank piece";
    }
}

}  // namespace
