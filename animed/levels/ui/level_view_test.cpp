// The level view at large zooms: what it keeps in memory, what it shows after scrolling,
// and what it shows when it cannot draw.
#include <QApplication>
#include <QScrollArea>
#include <QScrollBar>
#include <QTest>

#include "animed/levels/ui/level_page_fixture.h"

using namespace levels_test;

namespace {

// A full backing of 4096 x 2304 pixels at four bytes each takes 36 MiB, which leaves 28 MiB for
// the scaled strip.
constexpr qint64 kBound = 64ll * 1024 * 1024;

// A strip whose every pixel differs: cell c, pixel (x, y) is (c, 8x, 8y).
QImage patternStrip() {
    QImage strip(32, 32 * 255, QImage::Format_RGB32);
    // Row 70, for example, is cell 2, row 6, so red is 2 and blue 48. The largest product is 31 *
    // 8 = 248, which still fits a colour byte.
    for (int y = 0; y < strip.height(); ++y)
        for (int x = 0; x < 32; ++x) strip.setPixel(x, y, qRgb(y / 32, x * 8, (y % 32) * 8));
    return strip;
}

// The colour a view of tile t shows at view point (x, y) over a cell holding v.
QRgb expected(int v, int t, qint64 x, qint64 y) {
    // Worked for v = 7, t = 21, x = 30: 30 % 21 = 9, then 9 * 32 / 21 = 13, so green is 104. The
    // integer divisions have to happen in this order to match the view's nearest-pixel rule.
    return qRgb(v, static_cast<int>((x % t) * 32 / t) * 8, static_cast<int>((y % t) * 32 / t) * 8);
}

class LevelViewTest : public PageTest {};

TEST_F(LevelViewTest, FiveZoomsOnAFullLevelStayUnderTheBoundAndScrollIntoSight) {
    page->show();
    QApplication::processEvents();
    // The sum reaches 63 + 93 = 156 at most, so the codes run from 1 to 157. No cell is empty, and
    // code 250, painted further down, occurs nowhere in the level.
    for (int c = 0; c < 64; ++c)
        for (int r = 0; r < 32; ++r) set().cell(1, c, r) = 1 + (c + 3 * r) % 250;
    openWithLevel1(64, 32);
    for (int i = 0; i < 5; ++i) {
        page->viewArea().zoomIn();
        QApplication::processEvents();
        EXPECT_LE(page->viewArea().view()->backing().sizeInBytes(), kBound) << "zoom " << i + 1;
        EXPECT_LE(page->viewArea().view()->memoryBytes(), kBound) << "zoom " << i + 1;
    }
    auto* box = child<QScrollArea>("ScrollBox1");
    const int t = page->viewArea().tileSize();
    // Makes sure the zooms really reached a size where the bound matters: at 300 the whole level
    // would be 19200 x 9600 pixels, over 700 MB at four bytes each.
    ASSERT_GE(t, 300);
    // Bottom right, then the middle: the cells in sight are drawn.
    for (double at : {1.0, 0.5}) {
        box->horizontalScrollBar()->setValue(static_cast<int>(box->horizontalScrollBar()->maximum() * at));
        box->verticalScrollBar()->setValue(static_cast<int>(box->verticalScrollBar()->maximum() * at));
        QApplication::processEvents();
        const QImage seen = box->viewport()->grab().toImage();
        // The view point under the viewport's top left corner; adding it to a grabbed pixel gives
        // the view point whose cell is looked up.
        const QPoint origin = page->viewArea().view()->mapFrom(box->viewport(), QPoint(0, 0));
        for (QPoint p :
             {QPoint(5, 5), QPoint(seen.width() / 2, seen.height() / 3), QPoint(seen.width() - 5, seen.height() - 5)}) {
            const QPoint v = origin + p;
            const int c = v.x() / t, r = v.y() / t;
            // The view can be larger than the level's 64 x 32 cells, and what lies beyond them is
            // expected to be black.
            const QRgb want = c < 64 && r < 32 ? stripColor(1 + (c + 3 * r) % 250) : qRgb(0, 0, 0);
            EXPECT_EQ(seen.pixel(p), want) << at << " " << c << "," << r;
        }
        EXPECT_LE(page->viewArea().view()->memoryBytes(), kBound);
    }
    // Painting a cell in sight changes that cell's square only.
    const QPoint origin = page->viewArea().view()->mapFrom(box->viewport(), QPoint(0, 0));
    // The cell at the origin may be cut off by the edge of the box; the next one across and down
    // starts inside it.
    const int c = origin.x() / t + 1, r = origin.y() / t + 1;
    const QImage before = page->viewArea().view()->backing().copy();
    const QRect window = page->viewArea().view()->backingRect();
    page->objectPicker().selectObject(250);
    moveTo(c, r);
    levels_test::pressMouse(*page, Qt::LeftButton);
    const QImage after = page->viewArea().view()->backing();
    // Both images are compared pixel by pixel, which means something only if they cover the same
    // part of the view.
    ASSERT_EQ(page->viewArea().view()->backingRect(), window);
    const QRect square = page->viewArea().view()->cellRect(c, r).translated(-window.topLeft());
    int changed = 0;
    // Sampling each seventh pixel keeps the loop short, and a square of 300 pixels or more cannot
    // slip between the samples. The count proves that the square was really hit.
    for (int y = 0; y < after.height(); y += 7)
        for (int x = 0; x < after.width(); x += 7) {
            const bool inside = square.contains(x, y);
            if (inside) ++changed;
            ASSERT_EQ(after.pixel(x, y), inside ? stripColor(250) : before.pixel(x, y)) << x << "," << y;
        }
    EXPECT_GT(changed, 0);
}

TEST(LevelView, ScalesEveryTileSizeByNearestPixelWithinTheBound) {
    const QImage strip = patternStrip();
    levels::Level level;
    // Tiles 21 and 336 are within kMaxCachedTile (512) and use the cached rows; 1344 and 40000 are
    // above it and are filled from the strip itself.
    struct Case {
        int width, height, tile;
    };
    // Small tiles, a cached zoomed tile, and tiles far beyond any screen.
    for (const Case& k : {Case{64, 32, 21}, Case{64, 32, 336}, Case{40, 22, 1344}, Case{1, 1, 40000}}) {
        level.header.setWidth(k.width);
        level.header.setHeight(k.height);
        for (int c = 0; c < k.width; ++c)
            for (int r = 0; r < k.height; ++r) level.grid.at(c, r) = 1 + (c * 5 + r) % 200;
        QScrollArea box;
        box.resize(900, 600);
        auto* view = new LevelView(strip, 255);
        view->setLevel(&level);
        view->setTileSize(k.tile);
        view->resize(k.width * k.tile, k.height * k.tile);
        // The box owns the view from here and deletes it at the end of the turn; strip is declared
        // outside the loop because the view keeps a reference to it.
        box.setWidget(view);
        box.show();
        for (double at : {0.0, 0.37, 1.0}) {
            box.horizontalScrollBar()->setValue(static_cast<int>(box.horizontalScrollBar()->maximum() * at));
            box.verticalScrollBar()->setValue(static_cast<int>(box.verticalScrollBar()->maximum() * at));
            // Draws at once for the new scroll position, without waiting for the event loop.
            view->rebuild();
            EXPECT_LE(view->memoryBytes(), kBound) << k.tile;
            const QRect part = view->backingRect();
            ASSERT_FALSE(part.isEmpty());
            EXPECT_LE(part.width(), box.viewport()->width());
            for (int i = 0; i < 40; ++i) {
                // The 40 points run along a diagonal from the bottom left (i = 0) to the top right
                // (i = 39), so both edges of the drawn part are checked in each direction.
                const int x = part.left() + (part.width() - 1) * i / 39,
                          y = part.top() + (part.height() - 1) * (39 - i) / 39;
                const int v = level.grid.at(x / k.tile, y / k.tile);
                ASSERT_EQ(view->pixelAt({x, y}), expected(v, k.tile, x, y)) << k.tile << " at " << x << "," << y;
            }
        }
        // A painted cell in sight shows the same pixels as a full draw of it.
        const QRect part = view->backingRect();
        const int c = part.center().x() / k.tile, r = part.center().y() / k.tile;
        // Writes to the view alone; the grid keeps its old value, so the expected colour is worked
        // out from 7 and not from the level.
        view->drawCell(c, r, 7);
        const QPoint p = part.center();
        EXPECT_EQ(view->pixelAt(p), expected(7, k.tile, p.x(), p.y())) << k.tile;
    }
}

// A view whose memory always runs out.
class StarvedView : public LevelView {
public:
    using LevelView::LevelView;

protected:
    // A null image is how this hook reports that memory ran out.
    QImage allocateBacking(QSize) override { return QImage(); }
};

TEST(LevelView, AFailureToDrawIsReportedAndShownNotBlack) {
    const QImage strip = makeStrip();
    levels::Level level;
    level.header.setWidth(4);
    level.header.setHeight(4);
    level.grid.at(1, 1) = 5;
    StarvedView view(strip, 255);
    QStringList told;
    view.onDrawFailure = [&](const QString& text) { told << text; };
    view.setLevel(&level);
    view.resize(200, 200);
    view.setTileSize(50);
    view.rebuild();
    // The second failing draw must add nothing to told, as the view is already in its failed
    // state.
    view.rebuild();
    EXPECT_TRUE(view.drawFailed());
    EXPECT_EQ(told, QStringList{LevelView::drawFailureText()}) << "told once, not at every draw";
    view.drawCell(1, 1, 9);  // nothing to draw into: no crash
    const QImage shown = view.grab().toImage();
    // This point lies in cell (0, 0), away from the one cell the test sets, so a colour other than
    // black shows that the failure picture was painted.
    EXPECT_NE(shown.pixel(2, 2), qRgb(0, 0, 0));
}

}  // namespace
