/*
 * Writes small libraries into a temporary directory, loads them through TDGCImageLib and checks
 * widths, drawn pixels, copies and error messages. library() builds the content and Loaded writes
 * and loads it, so tests using them start from a container that has been through the real writer
 * and reader. The failed loads are also checked for what they leave behind.
 */
#include <gtest/gtest.h>
#include <QImage>
#include <QPainter>

#include "animed/library/ui/drawable_library.h"
#include "common/core/error.h"
#include "common/testing/temp_dir.h"
#include "imagelib/test_libraries.h"

namespace {

// Every pixel has the value fill, 1 by default, which is red in this palette. Entry 0 gets a
// visible colour so that a drawing that used it would be noticed.
imagelib::ImageLibrary library(std::initializer_list<std::pair<int, int>> sizes, std::uint8_t fill = 1) {
    imagelib::ImageLibrary lib;
    lib.header.palette[0] = {200, 100, 50, 1};  // drawn black all the same
    lib.header.palette[1] = {255, 0, 0, 1};
    for (auto [w, h] : sizes)
        lib.images.push_back(imagelib::makeImage(w, h, "i", std::vector<std::uint8_t>(w * h, fill)));
    return lib;
}

// Keeps the directory beside the library, so a test can write further files there and load them
// into the same object.
struct Loaded {
    kit::testing::TempDir dir;
    TDGCImageLib lib;
    explicit Loaded(const imagelib::ImageLibrary& l, const char* name = "t.iml") {
        dir.write(name, imagelib::writeLibrary(l));
        lib.LoadFromFile((dir / name).string());
    }
};

}  // namespace

TEST(ImageLibraryContainer, TileWidthIsTheWidthOfTheSecondImage) {
    EXPECT_EQ(Loaded(library({})).lib.TileWidth(), 0);
    EXPECT_EQ(Loaded(library({{16, 16}})).lib.TileWidth(), 0);
    EXPECT_EQ(Loaded(library({{16, 16}, {32, 32}})).lib.TileWidth(), 32);
}

TEST(ImageLibraryContainer, DrawsOpaqueWithColourZeroBlackAndIgnoresBadIndexes) {
    auto l = library({{30, 10}, {2, 2}}, 1);
    // Mixed values in the second image, so one drawing shows both a black and a coloured pixel.
    l.images[1] = imagelib::makeImage(2, 2, "z", std::vector<std::uint8_t>{0, 1, 1, 0});
    Loaded loaded(l);
    QImage canvas(40, 12, QImage::Format_RGB32);
    canvas.fill(Qt::white);
    {
        // The painter ends with its block, before the canvas is read.
        QPainter p(&canvas);
        loaded.lib.DrawImage(p, 0, 0, -1);
        loaded.lib.DrawImage(p, 0, 0, loaded.lib.Count());
    }
    EXPECT_EQ(canvas.pixel(0, 0), qRgb(255, 255, 255));
    {
        QPainter p(&canvas);
        loaded.lib.DrawImage(p, 0, 0, 0);
        loaded.lib.DrawImage(p, 35, 10, 1);
    }
    EXPECT_EQ(canvas.pixel(29, 9), qRgb(255, 0, 0));
    EXPECT_EQ(canvas.pixel(30, 9), qRgb(255, 255, 255));  // only 30 of the 32 stored columns
    EXPECT_EQ(canvas.pixel(35, 10), qRgb(0, 0, 0));       // value 0 is black, not palette entry 0
    EXPECT_EQ(canvas.pixel(36, 10), qRgb(255, 0, 0));
}

// Every draw gives the pixels of the image's picture, whatever the canvas.
TEST(ImageLibraryContainer, DrawingGivesThePixelsOfThePicture) {
    imagelib::ImageLibrary l;
    for (int i = 0; i < 256; ++i)
        l.header.palette[static_cast<std::size_t>(i)] = {
            static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(255 - i), static_cast<std::uint8_t>(i * 7), 1};
    std::vector<std::uint8_t> values(17 * 15);
    // 31 * i cut to a byte gives 255 different values, so nearly the whole colour table is used; i
    // = 9 gives 279 - 256 = 23. Width 17 is no multiple of 4, so the stored rows have padding that
    // must not be drawn.
    for (std::size_t i = 0; i < values.size(); ++i) values[i] = static_cast<std::uint8_t>(i * 31);
    l.images.push_back(imagelib::makeImage(17, 15, "odd", values));
    Loaded loaded(l);
    for (QImage::Format format : {QImage::Format_RGB32, QImage::Format_ARGB32_Premultiplied, QImage::Format_ARGB32}) {
        QImage drawn(24, 20, format), expected(24, 20, format);
        drawn.fill(Qt::white);
        expected.fill(Qt::white);
        {
            QPainter p(&drawn);
            loaded.lib.DrawImage(p, 3, 2, 0);
        }
        {
            QPainter p(&expected);
            p.drawImage(3, 2, loaded.lib.ImageAt(0));
        }
        EXPECT_EQ(drawn, expected) << format;
    }
}

TEST(ImageLibraryContainer, FailedLoadLeavesItEmpty) {
    Loaded loaded(library({{16, 16}, {16, 16}}));
    kit::Bytes bad = imagelib::writeLibrary(library({{16, 16}, {16, 16}}));
    // One changed byte near the start is enough for the reader to refuse the file. The container
    // already holds the good file's images, so the test also shows that a failed load drops them.
    bad[3] = '1';
    loaded.dir.write("bad.iml", bad);
    try {
        loaded.lib.LoadFromFile((loaded.dir / "bad.iml").string());
        FAIL();
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "Not a valid Image Library File");
    }
    EXPECT_EQ(loaded.lib.Count(), 0);
    EXPECT_EQ(loaded.lib.FileName(), "");
    EXPECT_THROW(loaded.lib.LoadFromFile((loaded.dir / "missing.iml").string()), kit::Error);
    EXPECT_EQ(loaded.lib.Count(), 0);
}

TEST(ImageLibraryContainer, WidthWhoseStrideWrapsIn32BitsIsRefused) {
    kit::testing::TempDir dir;
    dir.write("Emerald.iml", imagelib::testing::wrappingWidthLibrary());
    TDGCImageLib lib;
    try {
        lib.LoadFromFile((dir / "Emerald.iml").string());
        FAIL();
    } catch (const kit::Error& e) {
        EXPECT_NE(std::string(e.what()).find("ends before the pixel block of image 0 is complete"), std::string::npos)
            << e.what();
    }
    EXPECT_EQ(lib.Count(), 0);
}

TEST(ImageLibraryContainer, MakeBitmapFailsWhenNoPictureResults) {
    const QList<QRgb> table(256, qRgb(0, 0, 0));
    // Four bytes make one padded row of width 3, which the last check uses; the huge size has to
    // fail without reading pixels.
    const std::uint8_t bits[4] = {};
    try {
        (void)makeBitmap(table, bits, 1 << 30, 1 << 30);
        FAIL();
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "CreateDIBitmap failed");
    }
    EXPECT_FALSE(makeBitmap(table, bits, 3, 1).isNull());
}

TEST(ImageLibraryContainer, AssignFromAnEmptyContainerKeepsTheTargetPalette) {
    Loaded loaded(library({{4, 4}}));
    TDGCImages empty;
    empty.AssignTo(loaded.lib.Images());
    // An empty source empties the target, yet the palette read from the file is still there.
    EXPECT_EQ(loaded.lib.Count(), 0);
    EXPECT_EQ(loaded.lib.Images().Palette()[1].red, 255);

    Loaded other(library({{4, 4}, {8, 2}}));
    TDGCImages copy;
    other.lib.Images().AssignTo(copy);
    EXPECT_EQ(copy.Count(), 2);
    EXPECT_EQ(copy.WriteData(), other.lib.Images().WriteData());
    // Different addresses show that the copy has pixel blocks of its own.
    EXPECT_NE(copy.GetImageEntry(1).bits, other.lib.Images().GetImageEntry(1).bits);
}
