#pragma once
#include <QObject>
#include <QPoint>
#include <filesystem>

#include "common/ui/tools/tool.h"

class LevelDocument;
class LevelView;
class QMenu;
class QMouseEvent;
class QScrollArea;
class QWidget;
namespace kit {
class Prompts;
}

// The level view in its scrolling box: the tile size, drawing the current level and what
// changes in it, the zoom, and the mouse turned into cells once for the tools.
class LevelViewArea : public QObject {
    Q_OBJECT
public:
    LevelViewArea(LevelDocument& document, const QImage& objectStrip, int lastObjectCode, QWidget* parent);

    QScrollArea* scrollBox() const { return scroll_; }
    LevelView* view() const { return view_; }
    int tileSize() const { return tileSize_; }
    // True once the first open sequence has shown a level.
    bool ready() const { return ready_; }
    void setReady() { ready_ = true; }

    // The tiles as large as fit the level's width and height in the view.
    void fitTiles();
    // The current level drawn again as a whole.
    void drawLevel();
    // The view takes the room its box has (a zoom is undone), whatever the window's size.
    void fillScrollBox();
    // The zoom steps keep the cell at the centre of the box where it is.
    void zoomIn();
    void zoomOut();
    // A zoom step that keeps the point `at` of the box's viewport over the same spot of the
    // level (Ctrl and the wheel zoom around the pointer).
    void zoomAt(bool in, QPoint at);
    // View > "Show Grid" (G while `page` has the focus): lines between the cells, remembered
    // in [View] ShowGrid of the settings file.
    void addShowGridItem(QMenu* view, const std::filesystem::path& settings, kit::Prompts& prompts, QWidget* page);
    // The tiles shrink when the level no longer fits the view's width at their size.
    void shrinkTilesToWidth(int levelWidth);

signals:
    // The mouse over the view, in cells of the current level (left of or above the view the
    // cells there, -1 and less).
    void mousePressed(const kit::tools::ToolEvent& e);
    void mouseMoved(const kit::tools::ToolEvent& e);
    void mouseReleased(const kit::tools::ToolEvent& e);
    // The cell under the pointer as the status bar shows it.
    void cursorMoved(int column, int row);
    // The current level was drawn again as a whole (the yam boxes and score fields follow).
    void levelDrawn();

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
    kit::tools::ToolEvent cellEvent(const QMouseEvent& e) const;
    void drawCells(int level, const QList<QPoint>& cells);
    void headerChanged(int level, const QList<int>& offsets);
    void zoomInView();
    void zoomOutView();

    LevelDocument& document_;
    QScrollArea* scroll_ = nullptr;
    LevelView* view_ = nullptr;
    int tileSize_ = 0;
    bool ready_ = false;
};
