// The command line's pictures against the editor's own drawing: the object strip that the
// animation page builds and the level view that shows a level, for the demo content.
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <filesystem>
#include <memory>

#include "animed/animation/ui/object_strip.h"
#include "animed/importers/level_file.h"
#include "animed/levels/ui/level_view.h"
#include "animed/library/ui/drawable_library.h"
#include "animed/render/core/level_picture.h"
#include "animed/render/core/object_sources.h"
#include "common/core/file_io.h"

namespace {

// Renders object strips and demo levels twice, once with the editor's widgets and once with the
// render core, and requires the two to agree pixel for pixel. Both sides start from the same files
// or the same in-memory fixture, each through its own library class, and compare() reduces a pair
// of pictures to a count and a first position. ObjectStrip keeps references to the library and
// map, so the Demo or fixture that owns them has to stay alive while a strip is used.
const std::filesystem::path kDemo = KIT_DEMO_DIR;

// Pixels that differ, and the first of them.
struct Difference {
    // Zero means equal; -1 means the sizes differ and no pixel was compared.
    int count = 0;
    QString first;
};

Difference compare(const QImage& window, const render::RgbImage& ours) {
    Difference d;
    const QImage w = window.convertToFormat(QImage::Format_RGB32);
    // Has to come before the pixel loop, which indexes both pictures by the window's width and
    // height.
    if (w.width() != ours.width() || w.height() != ours.height()) {
        d.count = -1;
        d.first =
            QString("sizes %1 x %2 and %3 x %4").arg(w.width()).arg(w.height()).arg(ours.width()).arg(ours.height());
        return d;
    }
    for (int y = 0; y < w.height(); ++y)
        for (int x = 0; x < w.width(); ++x) {
            const QRgb a = w.pixel(x, y);
            const render::Rgb b = ours.pixel(x, y);
            if (qRed(a) != b.r || qGreen(a) != b.g || qBlue(a) != b.b) {
                // Only the first mismatch finds the count at 0, so `first` holds the topmost
                // differing row's leftmost pixel.
                if (d.count++ == 0) d.first = QString("at %1,%2").arg(x).arg(y);
            }
        }
    return d;
}

struct Demo {
    std::unique_ptr<render::ObjectSources> sources = render::loadObjectSources(kDemo / "Emerald.iml");
    TDGCImageLib library;
    std::unique_ptr<levels::LevelSet> set = std::make_unique<levels::LevelSet>();
    Demo() {
        library.LoadFromFile((kDemo / "Emerald.iml").string());
        levels::readLevelFile(kDemo / "levels.map", *set);
    }
};

}  // namespace

TEST(WindowPixels, TheObjectStripMatchesTheAnimationPages) {
    Demo demo;
    ASSERT_EQ(demo.library.TileWidth(), 16);
    for (int tile : {16, 32}) {
        const QImage window = anim::buildObjectStrip(demo.library, demo.sources->map, 255, tile);
        render::ObjectStrip strip(demo.sources->library, demo.sources->map, 255, tile);
        const Difference d = compare(window, strip.picture());
        EXPECT_EQ(d.count, 0) << "tile " << tile << ": first " << d.first.toStdString();
    }
}

TEST(WindowPixels, DemoLevelsMatchTheLevelView) {
    Demo demo;
    const QImage windowStrip = anim::buildObjectStrip(demo.library, demo.sources->map, 255, 16);
    render::ObjectStrip strip(demo.sources->library, demo.sources->map, 255, 16);
    int drawn = 0;
    for (int n : {1, 2, 3, 4}) {
        const levels::Level& level = demo.set->level(n);
        ASSERT_GT(level.header.width(), 1) << "demo level " << n;
        // By the x * 32 / tile rule of ObjectStrip::scaledRows, 16 takes every second pixel, 7
        // takes the uneven columns 0, 4, 9, 13, 18, 22, 27, and 40 enlarges, repeating some
        // pixels.
        for (int tile : {16, 7, 40}) {
            LevelView view(windowStrip, 255);
            view.setLevel(&level);
            view.setTileSize(tile);
            // grab() draws the widget at its current size, so the view must cover exactly the
            // whole level for the sizes to match.
            view.resize(level.header.width() * tile, level.header.height() * tile);
            view.rebuild();
            const Difference d = compare(view.grab().toImage(), render::renderLevel(level, strip, tile));
            EXPECT_EQ(d.count, 0) << "level " << n << " tile " << tile << ": first " << d.first.toStdString();
            ++drawn;
        }
    }
    EXPECT_EQ(drawn, 12);
}

TEST(WindowPixels, WideTallAndMissingPicturesMatchTheAnimationPagesStrip) {
    imagelib::ImageLibrary lib;
    for (int i = 0; i < 256; ++i)
        lib.header.palette[static_cast<std::size_t>(i)] = {
            static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i * 5), static_cast<std::uint8_t>(255 - i), 1};
    // 13 is odd, so 256 consecutive pixels take 256 different palette indices; the seed keeps
    // images of equal size distinct.
    auto pattern = [](int w, int h, int seed) {
        std::vector<std::uint8_t> px(static_cast<std::size_t>(w * h));
        for (std::size_t p = 0; p < px.size(); ++p)
            px[p] = static_cast<std::uint8_t>((p * 13 + static_cast<std::size_t>(seed)) % 256);
        return imagelib::makeImage(w, h, "p", px);
    };
    // Sizes around the 32-pixel cell: smaller, one pixel over, and far over both ways; index 5 has
    // no width.
    lib.images = {pattern(16, 16, 1), pattern(16, 16, 2), pattern(45, 70, 3), pattern(7, 5, 4), pattern(33, 33, 5)};
    lib.images.push_back(imagelib::makeImage(0, 4, "empty", {}));
    anim::AnimationMap map;
    // -1 and 70000 name no image in the list of six, and repeated numbers let several codes share
    // one image.
    const int editorImages[] = {0, 2, 1, -1, 3, 2, 70000, 4, 5, 4, 2, 1};
    for (std::size_t c = 0; c < std::size(editorImages); ++c)
        map.records[c].imageSlots[anim::kEditorSlot] = editorImages[c];
    // Cycles through -1 to 5: code 12 gets 4, code 13 gets 5, code 14 gets -1.
    for (std::size_t c = std::size(editorImages); c < 256; ++c)
        map.records[c].imageSlots[anim::kEditorSlot] = static_cast<int>(c % 7) - 1;

    TDGCImageLib library;
    library.Images().ReadData(imagelib::writeLibrary(lib), "fixture.iml");
    for (int tile : {16, 32}) {
        render::ObjectStrip strip(lib, map, 255, tile);
        const Difference d = compare(anim::buildObjectStrip(library, map, 255, tile), strip.picture());
        EXPECT_EQ(d.count, 0) << "tile " << tile << ": first " << d.first.toStdString();
    }
}
