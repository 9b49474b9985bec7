#pragma once
#include <QPoint>
#include <QScrollArea>

#include "common/ui/tools/tool.h"
#include "spriteedit/ui/sheet_views.h"

namespace spriteedit {

class SheetDocument;

// The zoomed view of the working copy in its scroll box: each pixel a square of zoom + 1
// screen pixels. It turns the mouse into pixels of the cell once (perhaps outside it, for a
// drag that left the view) and reports them as tool events.
class CellView : public QScrollArea {
    Q_OBJECT
public:
    static constexpr int kMaxZoom = 40;

    CellView(SheetDocument& document, QWidget* parent = nullptr);

    PictureBox* picture() const { return box_; }
    int zoom() const { return zoom_; }
    // 0..40; the view becomes a square of (zoom + 1) x cell size screen pixels.
    void setZoom(int zoom);
    // Draws the working copy, with a tool's preview over it.
    void showWorkingCopy();
    void showPreview(const kit::tools::ToolPreview& preview);

signals:
    // The pixel under the mouse, on every move over the view.
    void cursorMoved(QPoint pixel);
    void pressed(const kit::tools::ToolEvent& e);
    void moved(const kit::tools::ToolEvent& e);
    void released(const kit::tools::ToolEvent& e);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    kit::grid::Point pixelAt(QPoint pos) const;

    SheetDocument& document_;
    PictureBox* box_;
    int zoom_ = 0;
};

}  // namespace spriteedit
