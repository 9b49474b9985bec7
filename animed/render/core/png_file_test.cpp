#include "animed/render/core/png_file.h"

#include <gtest/gtest.h>

#include "common/core/error.h"
#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"

namespace {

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
    kit::testing::failSave = nullptr;
    EXPECT_EQ(kit::readFile(path), before);
    EXPECT_EQ(render::decodePng(before, "out.png").width(), 3);
}
