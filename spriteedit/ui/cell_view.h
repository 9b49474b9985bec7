#pragma once
#include <QAction>
#include <QMenu>
#include <QPoint>
#include <QScrollArea>

#include "common/ui/tools/tool.h"
#include "spriteedit/ui/sheet_views.h"

namespace spriteedit {

class SheetDocument;

// The zoomed view of the working copy in its scroll box: each pixel a square of zoom + 1
// screen pixels. It turns the mouse into pixels of the cell once (perhaps outside it, for a
// drag that left the view) and reports them as tool events. Ctrl with the wheel zooms around
// the pointer, the plain wheel scrolls, other zooming keeps the middle of the view in place;
// a sheet opens at the zoom that fits the view.
class CellView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kMaxZoom = 40;

    CellView(SheetDocument& document, QWidget* parent = nullptr);

    PictureBox* picture() const { return box_; }
    int zoom() const { return zoom_; }
    // 0..40; the view becomes a square of (zoom + 1) x cell size screen pixels. The pixel at
    // the middle of the view stays there.
    void setZoom(int zoom);
    // The same, keeping the pixel at `anchor` (a point of the viewport) under it.
    void zoomAround(int zoom, QPoint anchor);
    void zoomIn() { setZoom(zoom_ + 1); }
    void zoomOut() { setZoom(zoom_ - 1); }
    // The largest zoom at which the whole cell fits the viewport.
    void fitZoom();
    // The pixel lines ("Show Grid"), drawn from a zoom where they fit.
    void setGridShown(bool on);
    bool gridShown() const;
    // View > "Zoom In", "Zoom Out" and "Show Grid" (G), their keys working in the window.
    void addViewItems(QMenu& menu, QWidget& window);
    QAction* gridAction() const { return gridAction_; }
    // Draws the working copy, with a tool's preview over it.
    void showWorkingCopy();
    void showPreview(const kit::tools::ToolPreview& preview);

signals:
    // The pixel under the mouse, on every move over the view.
    void cursorMoved(QPoint pixel);
    void pressed(const kit::tools::ToolEvent& e);
    void moved(const kit::tools::ToolEvent& e);
    void released(const kit::tools::ToolEvent& e);
    void zoomChanged(int zoom);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;
    void wheelEvent(QWheelEvent* e) override;
    void showEvent(QShowEvent* e) override;

private:
    kit::grid::Point pixelAt(QPoint pos) const;

    SheetDocument& document_;
    PictureBox* box_;
    QAction* gridAction_ = nullptr;
    int zoom_ = 0;
    bool shownOnce_ = false;
    int wheelTurn_ = 0;  // of the wheel with Ctrl, not yet a whole zoom step
};

}  // namespace spriteedit
