// Our PNG files read by a decoder that is not ours: Qt's image reader sees every pixel with
// its red, green and blue where we put them, whatever the compression, filter and band.
#include <gtest/gtest.h>
#include <QImage>

#include "animed/render/core/png_file.h"
#include "common/core/file_io.h"

namespace {

render::RgbImage colourful(int w, int h) {
    render::RgbImage pic(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            pic.setPixel(x, y,
                         {static_cast<std::uint8_t>(x * 9 + 1), static_cast<std::uint8_t>(y * 5 + 2),
                          static_cast<std::uint8_t>((x * y) ^ 0x5A)});
    pic.setPixel(0, 0, {255, 0, 0});  // pure red and pure blue, so that a swap cannot hide
    pic.setPixel(1, 0, {0, 0, 255});
    return pic;
}

::testing::AssertionResult sameAsQtReadsIt(const render::RgbImage& pic, const kit::Bytes& png) {
    const QImage read = QImage::fromData(png.data(), static_cast<int>(png.size()), "PNG");
    if (read.isNull()) return ::testing::AssertionFailure() << "Qt cannot read the file";
    if (read.width() != pic.width() || read.height() != pic.height())
        return ::testing::AssertionFailure() << "Qt reads " << read.width() << " x " << read.height();
    for (int y = 0; y < pic.height(); ++y)
        for (int x = 0; x < pic.width(); ++x) {
            const QRgb q = read.pixel(x, y);
            const render::Rgb want = pic.pixel(x, y);
            if (qRed(q) != want.r || qGreen(q) != want.g || qBlue(q) != want.b)
                return ::testing::AssertionFailure()
                       << "pixel (" << x << ", " << y << "): Qt reads " << qRed(q) << "," << qGreen(q) << ","
                       << qBlue(q) << ", we wrote " << int{want.r} << "," << int{want.g} << "," << int{want.b};
        }
    return ::testing::AssertionSuccess();
}

}  // namespace

TEST(PngByQt, EveryPixelOfEverySettingReadsBackInItsColours) {
    const render::RgbImage pic = colourful(37, 23);
    for (int level : {0, 1, 9})
        for (auto filter :
             {render::PngFilter::None, render::PngFilter::Sub, render::PngFilter::Up, render::PngFilter::Adaptive}) {
            SCOPED_TRACE(::testing::Message() << "level " << level << ", filter " << static_cast<int>(filter));
            // Written in bands of 5 rows, as the level pictures are.
            kit::Bytes png;
            render::PngWriter writer(
                37, 23, [&png](const std::uint8_t* d, std::size_t n) { png.insert(png.end(), d, d + n); }, level,
                filter);
            for (int top = 0; top < 23; top += 5)
                writer.writeRows(pic.row(top), static_cast<std::size_t>(std::min(5, 23 - top)), pic.rowBytes());
            writer.finish();
            EXPECT_TRUE(sameAsQtReadsIt(pic, png));
        }
    EXPECT_TRUE(sameAsQtReadsIt(pic, render::encodePng(pic)));
    EXPECT_EQ(render::decodePng(render::encodePng(pic), "t.png").pixels(), pic.pixels());
}
