/*
 * Checks the PNG code by encoding generated pictures and decoding them again, by cutting and
 * altering the bytes, and by making saves and sinks fail. The writer is also driven directly, to
 * test its row counting, its size limits and the way a sink's error comes out.
 */
#include "animed/render/core/png_file.h"

#include <gtest/gtest.h>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"

namespace {

// Red depends on x, green on y and blue on both, so swapped axes, shifted rows or exchanged
// channels change the pixels. Values wrap at 256: x = 37 gives red 259 - 256 = 3.
render::RgbImage gradient(int w, int h) {
    render::RgbImage pic(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pic.setPixel(x, y,
                         {static_cast<std::uint8_t>(x * 7), static_cast<std::uint8_t>(y * 13),
                          static_cast<std::uint8_t>(x ^ y)});
    return pic;
}

}  // namespace

TEST(PngFile, RoundTripsEveryPixel) {
    // A single pixel, a row of 111 bytes that is no multiple of four, and a picture whose width
    // goes past 255.
    for (auto [w, h] : {std::pair{1, 1}, std::pair{37, 5}, std::pair{300, 200}}) {
        const render::RgbImage pic = gradient(w, h);
        const kit::Bytes png = render::encodePng(pic);
        const render::RgbImage back = render::decodePng(png, "t.png");
        ASSERT_EQ(back.width(), w);
        ASSERT_EQ(back.height(), h);
        EXPECT_EQ(back.pixels(), pic.pixels());
    }
    EXPECT_THROW(render::encodePng(render::RgbImage()), kit::Error);
}

TEST(PngFile, DamagedFilesAreErrorsNamingTheFile) {
    kit::Bytes png = render::encodePng(gradient(40, 40));
    // A cut at 4 falls inside the eight-byte signature; one at 30 passes that check but ends
    // within the header chunk, which runs to byte 33; half the file lacks the rest of the pixel
    // data or the end.
    for (std::size_t cut : {std::size_t{4}, std::size_t{30}, png.size() / 2}) {
        const kit::Bytes part(png.begin(), png.begin() + static_cast<std::ptrdiff_t>(cut));
        try {
            render::decodePng(part, "cut.png");
            ADD_FAILURE() << "a PNG cut at " << cut << " was read";
        } catch (const kit::Error& e) {
            EXPECT_NE(std::string(e.what()).find("cut.png"), std::string::npos) << e.what();
        }
    }
    png[40] ^= 0xff;  // inside the header chunk: its checksum fails
    EXPECT_THROW(render::decodePng(png, "bad.png"), kit::Error);
}

TEST(PngFile, AFailedSaveLeavesThePreviousFileWhole) {
    kit::testing::TempDir dir;
    const auto path = dir / "out.png";
    render::savePng(path, gradient(3, 3));
    const kit::Bytes before = kit::readFile(path);
    kit::testing::failSave = [](const std::filesystem::path&) { return true; };
    EXPECT_THROW(render::savePng(path, gradient(9, 9)), kit::Error);
    // The hook is shared state, so it is cleared as soon as the failing save is over.
    kit::testing::failSave = nullptr;
    EXPECT_EQ(kit::readFile(path), before);
    EXPECT_EQ(render::decodePng(before, "out.png").width(), 3);
}

TEST(PngFile, TheWriterRefusesWrongRowCountsAndPassesTheSinksErrorOn) {
    const render::RgbImage pic = gradient(4, 3);
    auto discard = [](const std::uint8_t*, std::size_t) {};
    {
        render::PngWriter w(4, 3, discard);
        w.writeRows(pic.row(0), 2, pic.rowBytes());
        EXPECT_THROW(w.finish(), kit::Error);  // a row missing
    }
    {
        render::PngWriter w(4, 3, discard);
        // The count is refused before a row is read, so the fourth row, which pic does not have,
        // is not touched.
        EXPECT_THROW(w.writeRows(pic.row(0), 4, pic.rowBytes()), kit::Error);  // one too many
    }
    EXPECT_THROW(render::PngWriter(0, 3, discard), kit::Error);
    // The unsigned 1 makes the sum 0x80000000, which still fits in 32 bits, instead of overflowing
    // a signed int.
    EXPECT_THROW(render::PngWriter(4, render::kMaxPngSide + 1u, discard), kit::Error);
    try {
        render::PngWriter w(4, 3,
                            [](const std::uint8_t*, std::size_t) { throw kit::Error("Cannot save x.png: disk full"); });
        // So small a picture stays in the writer's buffer, so the sink first runs, and throws,
        // inside finish(). Its text must come out unchanged, without the writer's own prefix.
        w.writeRows(pic.row(0), 3, pic.rowBytes());
        w.finish();
        ADD_FAILURE() << "the sink's error was lost";
    } catch (const kit::Error& e) {
        EXPECT_STREQ(e.what(), "Cannot save x.png: disk full");
    }
    // Sides past libpng's own default limit of a million pixels are the format's to refuse.
    std::size_t bytes = 0;
    // One row keeps the test cheap: 3,600,000 bytes before packing, however wide the picture is.
    render::PngWriter wide(1'200'000, 1, [&bytes](const std::uint8_t*, std::size_t n) { bytes += n; });
    const std::vector<std::uint8_t> row(1'200'000 * 3, 9);
    wide.writeRows(row.data(), 1, row.size());
    wide.finish();
    EXPECT_GT(bytes, 0u);
}
