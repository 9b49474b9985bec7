/*
 * Turns the scrolling box's size, its zoom and the mouse into tiles and cells, and has the view
 * drawn to match. The tile size follows from the view's pixels divided by the current level's
 * width and height, so a change of the view's size is followed by fitTiles and then a draw.
 * Document signals come in by another path: single cells go straight to drawCell, while header and
 * level changes end in drawLevel. Until setReady is called these signals are dropped and a resize
 * leaves the tile size alone.
 */
#include "animed/levels/ui/level_view_area.h"

#include <QAction>
#include <QCoreApplication>
#include <QEvent>
#include <QMenu>
#include <QMouseEvent>
#include <QScrollArea>
#include <QScrollBar>
#include <QWheelEvent>
#include <algorithm>
#include <exception>

#include "animed/levels/core/level_shapes.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_view.h"
#include "common/core/ini_file.h"
#include "common/ui/run_action.h"

namespace {

// Division that rounds down for a negative too; b must be above 0. With b = 32, a = -1 gives -((1
// + 31) / 32) = -1, where plain division would give 0 and merge that strip with the first column.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

}  // namespace

LevelViewArea::LevelViewArea(LevelDocument& document, const QImage& objectStrip, int lastObjectCode, QWidget* parent)
    : QObject(parent), document_(document) {
    scroll_ = new QScrollArea(parent);
    scroll_->setObjectName("ScrollBox1");
    scroll_->setWidgetResizable(true);
    scroll_->setBackgroundRole(QPalette::Dark);
    view_ = new LevelView(objectStrip, lastObjectCode);
    view_->onMouseMove = [this](QMouseEvent* e) {
        if (tileSize_ <= 0) return;
        const QPoint p = e->position().toPoint();
        emit cursorMoved(p.x() / tileSize_, p.y() / tileSize_);
        emit mouseMoved(cellEvent(*e));
    };
    view_->onMousePress = [this](QMouseEvent* e) {
        if (tileSize_ > 0) emit mousePressed(cellEvent(*e));
    };
    // A release is passed on even without a tile size, so a tool that saw the press also sees its
    // end; the cell is then left at its default.
    view_->onMouseRelease = [this](QMouseEvent* e) { emit mouseReleased(cellEvent(*e)); };
    view_->onZoomWheel = [this](QWheelEvent* e) {
        const int turn = e->angleDelta().y();
        if (turn == 0) return;
        // The event's position is in view pixels, while zoomAt wants a point of the viewport,
        // hence the mapping.
        zoomAt(turn > 0, view_->mapTo(scroll_->viewport(), e->position().toPoint()));
    };
    // A plain turn of the wheel scrolls the box, as over any scrolled view.
    view_->onScrollWheel = [this](QWheelEvent* e) { QCoreApplication::sendEvent(scroll_->viewport(), e); };
    // Every change of the view's size (the window's, a zoom) gives the tile size for it.
    view_->installEventFilter(this);
    scroll_->setWidget(view_);

    connect(&document_, &LevelDocument::cellsChanged, this, &LevelViewArea::drawCells);
    connect(&document_, &LevelDocument::headerChanged, this, &LevelViewArea::headerChanged);
    connect(&document_, &LevelDocument::levelChanged, this, [this](int level, bool refit) {
        if (!ready_ || level != document_.currentLevel()) return;
        // Without refit the level is drawn at the tile size already in use.
        if (refit) fitTiles();
        drawLevel();
    });
}

kit::tools::ToolEvent LevelViewArea::cellEvent(const QMouseEvent& e) const {
    kit::tools::ToolEvent t;
    const QPoint p = e.position().toPoint();
    if (tileSize_ > 0) {
        t.at.x = floorDiv(p.x(), tileSize_);
        t.at.y = floorDiv(p.y(), tileSize_);
    }
    t.button = e.button();
    t.buttons = e.buttons();
    t.modifiers = e.modifiers();
    return t;
}

bool LevelViewArea::eventFilter(QObject* watched, QEvent* event) {
    // Runs before the view's own resize handling, which draws it with this tile size.
    if (watched == view_ && event->type() == QEvent::Resize && ready_) fitTiles();
    return QObject::eventFilter(watched, event);
}

// The smaller quotient wins so that both directions fit: a 640 x 480 view of a 20 x 12 level gives
// min(32, 40) = 32. A width or height of 0 counts as 1 to avoid dividing by zero, and a view with
// fewer pixels than cells gives 0.
void LevelViewArea::fitTiles() {
    const levels::LevelHeader& h = document_.currentHeader();
    const int w = std::max(h.width(), 1), ht = std::max(h.height(), 1);
    tileSize_ = std::min(view_->width() / w, view_->height() / ht);
    view_->setTileSize(tileSize_);
}

void LevelViewArea::drawLevel() {
    view_->setLevel(&document_.level(document_.currentLevel()));
    view_->setTileSize(tileSize_);
    view_->rebuild();
    emit levelDrawn();
}

void LevelViewArea::fillScrollBox() {
    scroll_->setWidgetResizable(true);
    view_->resize(scroll_->viewport()->size());
}

void LevelViewArea::zoomIn() { zoomAt(true, scroll_->viewport()->rect().center()); }
void LevelViewArea::zoomOut() { zoomAt(false, scroll_->viewport()->rect().center()); }

void LevelViewArea::zoomAt(bool in, QPoint at) {
    // The spot of the view under `at`, in tiles as they are now.
    const QPoint before = view_->mapFrom(scroll_->viewport(), at);
    const int oldTile = tileSize_;
    if (in) zoomInView();
    else zoomOutView();
    if (oldTile <= 0 || tileSize_ <= 0) return;
    // Scales by the real tile sizes, since rounding down means a step is not always exactly
    // double: 1400 pixels over 64 columns give 21, and 2800 give 43, so x = 300 moves to 300 * 43
    // / 21 = 614. With the pointer at 100 the bar goes to 514. The 64-bit product cannot overflow
    // at large zooms.
    const QPoint after(static_cast<int>(static_cast<qint64>(before.x()) * tileSize_ / oldTile),
                       static_cast<int>(static_cast<qint64>(before.y()) * tileSize_ / oldTile));
    scroll_->horizontalScrollBar()->setValue(after.x() - at.x());
    scroll_->verticalScrollBar()->setValue(after.y() - at.y());
}

void LevelViewArea::zoomInView() {
    // Must come before the resize, or the box would stretch the view back to its own size. The fit
    // below is explicit because a hidden widget gets its resize event only later.
    scroll_->setWidgetResizable(false);
    view_->resize(view_->width() * 2, view_->height() * 2);
    fitTiles();
    drawLevel();
}

void LevelViewArea::zoomOutView() {
    const int w = view_->width() / 2, h = view_->height() / 2;
    view_->resize(w, h);
    // Once the halved width fits, the box takes over the size again and may enlarge the view, so
    // the tiles are fitted after this line and not before.
    if (scroll_->width() >= w) scroll_->setWidgetResizable(true);
    fitTiles();
    drawLevel();
}

// Can lower the tile size but not raise it: with 640 pixels, going from 20 to 40 columns takes 32
// down to 16, and going back to 20 leaves 16. The view learns the new size from the drawLevel that
// follows.
void LevelViewArea::shrinkTilesToWidth(int levelWidth) {
    const int a = view_->width() / std::max(levelWidth, 1);
    if (a < tileSize_) tileSize_ = a;
}

void LevelViewArea::drawCells(int level, const QList<QPoint>& cells) {
    if (!ready_ || level != document_.currentLevel()) return;
    // Only the cells in sight of the level's width and height.
    const levels::LevelHeader& h = document_.currentHeader();
    const int w = std::min(h.width(), levels::kGridColumns), ht = std::min(h.height(), levels::kGridRows);
    const levels::LevelSet& set = document_.levelSet();
    for (const QPoint& c : cells)
        if (c.x() < w && c.y() < ht) view_->drawCell(c.x(), c.y(), set.cell(level, c.x(), c.y()));
}

void LevelViewArea::headerChanged(int level, const QList<int>& offsets) {
    if (!ready_ || level != document_.currentLevel()) return;
    const bool size = std::any_of(offsets.begin(), offsets.end(),
                                  [](int o) { return o == levels::field::width || o == levels::field::height; });
    if (!size) return;
    shrinkTilesToWidth(document_.currentHeader().width());
    drawLevel();
}

void LevelViewArea::addShowGridItem(QMenu* view, const std::filesystem::path& settings, kit::Prompts& prompts,
                                    QWidget* page) {
    QAction* grid = view->addAction("Show Grid");
    grid->setObjectName("ShowGrid1");
    grid->setCheckable(true);
    grid->setShortcut(QKeySequence(Qt::Key_G));
    grid->setShortcutContext(Qt::WidgetWithChildrenShortcut);
    page->addAction(grid);
    try {
        // Set before toggled is connected, so reading the setting does not write it back.
        grid->setChecked(kit::IniFile::load(settings).getInt("View", "ShowGrid", 0) == 1);
    } catch (const std::exception&) {
        // Unreadable settings: no grid, as on a first start.
    }
    view_->setShowGrid(grid->isChecked());
    connect(grid, &QAction::toggled, this, [this, settings, &prompts](bool on) {
        view_->setShowGrid(on);
        kit::runAction(prompts, [&] {
            // Loaded afresh at each toggle, so other settings saved in the meantime survive the
            // save. The lambda holds prompts by reference, so that object must outlive the action.
            kit::IniFile ini = kit::IniFile::load(settings);
            ini.set("View", "ShowGrid", on ? "1" : "0");
            ini.save(settings);
        });
    });
}
