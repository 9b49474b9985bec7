// The cell view as a user of pixel editors expects it: it opens at the zoom that fits, beside
// the sprite map; Ctrl with the wheel zooms around the pointer, the wheel alone scrolls, the
// zoom commands keep the middle; the grid of pixel lines; the swatches' entry numbers.
#include "spriteedit/ui/cell_view.h"

#include <gtest/gtest.h>
#include <QApplication>
#include <QScrollBar>
#include <QTest>
#include <QWheelEvent>

#include "common/core/ini_file.h"
#include "common/testing/scripted_prompts.h"
#include "common/testing/temp_dir.h"
#include "spriteedit/core/test_sheets.h"
#include "spriteedit/ui/main_window.h"
#include "spriteedit/ui/window_steps_test.h"

using namespace spriteedit;
using namespace spriteedit::testing;

namespace {

class CellViewWindow : public ::testing::Test {
protected:
    CellViewWindow() : cwd_(dir_.path()) {
        dir_.write("s16.bmp", encodeSheet(patternSheet(16)));
        dir_.write("s32.bmp", encodeSheet(patternSheet(32)));
    }
    MainWindow& window() {
        if (!window_) {
            window_ = std::make_unique<MainWindow>(prompts_);
            window_->show();
            window_->activateWindow();
            EXPECT_TRUE(QTest::qWaitForWindowActive(window_.get()));  // the keys act in the active window
        }
        return *window_;
    }
    void load(const std::string& name) {
        prompts_.files.push_back(QString::fromStdString((dir_ / name).string()));
        window().openSheet();
    }
    CellView* view() { return window().findChild<CellView*>("ScrollBox1"); }
    QWidget* box() { return window().findChild<QWidget*>("Paintbox1"); }
    int zoom() { return window().findChild<QSlider*>("TrackBar1")->value(); }
    // The pixel of the cell shown at a point of the viewport.
    QPoint pixelAt(QPoint viewportPoint) {
        const QPoint inBox = box()->mapFrom(view()->viewport(), viewportPoint);
        return inBox / (zoom() + 1);
    }
    // The system's wheel over the picture reaches the scroll box's viewport, the picture taking
    // none of it; a test's own event goes no further than where it is sent, so it goes there.
    void wheel(QPoint viewportPoint, int angle, Qt::KeyboardModifiers modifiers) {
        QWidget* target = view()->viewport();
        const QPointF at(viewportPoint);
        QWheelEvent e(at, target->mapToGlobal(at), QPoint(), QPoint(0, angle), Qt::NoButton, modifiers,
                      Qt::NoScrollPhase, false);
        QApplication::sendEvent(target, &e);
    }

    kit::testing::TempDir dir_;
    kit::testing::ScopedCwd cwd_;
    kit::testing::ScriptedPrompts prompts_;
    std::unique_ptr<MainWindow> window_;
};

// The largest zoom at which the cell fits the viewport.
bool fits(CellView* view, int cellSize, int zoom) {
    const QSize room = view->viewport()->size();
    return (zoom + 1) * cellSize <= std::min(room.width(), room.height()) &&
           (zoom == CellView::kMaxZoom || (zoom + 2) * cellSize > std::min(room.width(), room.height()));
}

}  // namespace

TEST_F(CellViewWindow, OpensAtTheZoomThatFitsWithTheSpriteMapBesideTheView) {
    MainWindow& w = window();
    EXPECT_GT(zoom(), 0);
    EXPECT_TRUE(fits(view(), 16, zoom())) << zoom();
    EXPECT_EQ(box()->size(), QSize(16, 16) * (zoom() + 1));
    const auto inWindow = [&](const char* name) {
        auto* c = w.findChild<QWidget*>(name);
        return QRect(c->mapTo(&w, QPoint(0, 0)), c->size());
    };
    EXPECT_TRUE(inWindow("Panel7").isValid());
    EXPECT_FALSE(inWindow("Panel7").intersects(inWindow("ScrollBox1")));
    EXPECT_TRUE(w.rect().contains(inWindow("Panel7")));
    // It keeps to its place below the view as the window grows, until it is moved elsewhere.
    w.resize(1200, 720);
    QApplication::processEvents();
    EXPECT_FALSE(inWindow("Panel7").intersects(inWindow("ScrollBox1")));
    EXPECT_EQ(inWindow("Panel7").top(), inWindow("ScrollBox1").bottom() + 1);
    w.findChild<QWidget*>("Panel7")->move(300, 20);
    w.resize(1000, 700);
    QApplication::processEvents();
    EXPECT_EQ(w.findChild<QWidget*>("Panel7")->pos(), QPoint(300, 20));
    w.resize(824, 612);
    for (const char* name : {"s32.bmp", "s16.bmp"}) {
        SCOPED_TRACE(name);
        setZoom(w, 40);
        load(name);
        EXPECT_TRUE(fits(view(), w.sheet().cellSize, zoom())) << zoom();
        EXPECT_EQ(box()->width(), w.sheet().cellSize * (zoom() + 1));
        EXPECT_EQ(view()->horizontalScrollBar()->maximum(), 0) << "nothing to scroll";
    }
}

TEST_F(CellViewWindow, CtrlWheelZoomsAroundThePointerAndTheWheelScrolls) {
    MainWindow& w = window();
    load("s32.bmp");
    setZoom(w, 20);  // larger than the view, whatever the step: it scrolls
    view()->horizontalScrollBar()->setValue(100);
    view()->verticalScrollBar()->setValue(60);
    struct Case {
        QPoint at;
        int angle;
        int zoomAfter;
    };
    for (const Case c : {Case{{40, 50}, 120, 21}, Case{{200, 130}, 240, 23}, Case{{13, 40}, -360, 20},
                         Case{{120, 90}, 60, 20}, Case{{120, 90}, 60, 21}}) {
        SCOPED_TRACE(c.angle);
        const QPoint before = pixelAt(c.at);
        wheel(c.at, c.angle, Qt::ControlModifier);
        EXPECT_EQ(zoom(), c.zoomAfter) << "two half notches make one step";
        EXPECT_EQ(pixelAt(c.at), before) << "the pixel under the pointer stays under it";
        EXPECT_EQ(box()->width(), 32 * (zoom() + 1));
    }
    // The wheel alone scrolls and keeps the zoom.
    const int was = zoom(), top = view()->verticalScrollBar()->value();
    wheel({50, 50}, -120, Qt::NoModifier);
    EXPECT_EQ(zoom(), was);
    EXPECT_GT(view()->verticalScrollBar()->value(), top);
}

TEST_F(CellViewWindow, ZoomInAndOutKeepTheMiddleOfTheView) {
    MainWindow& w = window();
    load("s32.bmp");
    setZoom(w, 21);  // larger than the view at every step below: it scrolls
    view()->horizontalScrollBar()->setValue(90);
    view()->verticalScrollBar()->setValue(40);
    const QPoint middle = view()->viewport()->rect().center();
    const QPoint pixel = pixelAt(middle);
    triggerAction(w, "ZoomIn1");
    EXPECT_EQ(zoom(), 22);
    EXPECT_EQ(pixelAt(middle), pixel);
    QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    QTest::keyClick(&w, Qt::Key_Minus, Qt::ControlModifier);
    EXPECT_EQ(zoom(), 20);
    EXPECT_EQ(pixelAt(middle), pixel);
    EXPECT_TRUE(w.isVisible()) << "the zoom keys are shortcuts: Ctrl with them closes nothing";
    setZoom(w, 25);  // the slider too
    EXPECT_EQ(pixelAt(middle), pixel);
}

TEST_F(CellViewWindow, TheGridIsDrawnWhenOnWhereItFitsAndRemembered) {
    MainWindow& w = window();
    load("s16.bmp");
    const QColor line(128, 128, 128);
    const auto shownAt = [&](int x, int y) { return QColor(box()->grab().toImage().pixel(x, y)); };
    const kit::Rgb& c = w.sheet().palette[at(w.sheet().working, 1, 0)];
    const QColor pixel10(c.r, c.g, c.b);
    setZoom(w, 7);  // 8 screen pixels a pixel
    EXPECT_EQ(shownAt(8, 3), pixel10);
    QTest::keyClick(&w, Qt::Key_G);
    EXPECT_TRUE(w.findChild<QAction*>("ShowGrid1")->isChecked());
    EXPECT_EQ(shownAt(8, 3), line) << "the line between pixels 0 and 1";
    EXPECT_EQ(shownAt(10, 3), pixel10);
    setZoom(w, 1);  // 2 screen pixels a pixel: no room for lines
    EXPECT_EQ(shownAt(2, 1), pixel10);
    w.close();
    EXPECT_EQ(kit::IniFile::load(dir_ / "Sprite.bdi").getInt("View", "Grid", 0), 1);

    kit::testing::ScriptedPrompts prompts;
    MainWindow again(prompts);
    EXPECT_TRUE(again.findChild<QAction*>("ShowGrid1")->isChecked());
    triggerAction(again, "ShowGrid1");
    again.close();
    EXPECT_EQ(kit::IniFile::load(dir_ / "Sprite.bdi").getInt("View", "Grid", 1), 0);
}

TEST_F(CellViewWindow, TheSwatchesShowTheirPaletteEntry) {
    MainWindow& w = window();
    load("s16.bmp");
    const auto text = [&](const char* name) { return w.findChild<QLabel*>(name)->text(); };
    EXPECT_EQ(text("Shape1"), "0");
    EXPECT_EQ(text("Shape2"), "0");
    choosePaletteEntry(w, QPoint(12 + 5, 8 * 2 + 3));  // entry 34
    EXPECT_EQ(text("Shape1"), "34");
    EXPECT_EQ(text("Shape2"), "34");
    auto* palette = w.findChild<QWidget*>("Image1");
    QMouseEvent hover(QEvent::MouseMove, QPointF(50, 100), palette->mapToGlobal(QPointF(50, 100)), Qt::NoButton,
                      Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(palette, &hover);  // entry 140 under the pointer
    EXPECT_EQ(text("Shape1"), "140");
    EXPECT_EQ(text("Shape2"), "34");
}
