#pragma once
#include <QLabel>
#include <QPushButton>
#include <QSlider>
#include <QWidget>

#include "common/core/grid_shapes.h"
#include "spriteedit/ui/sheet_views.h"

namespace spriteedit {

class CellView;
class SheetDocument;

// The window's right-hand column, what painting uses: the zoom slider of the cell view, the two
// colour swatches, "Clear", "Revert", "Pick Color" and the palette view. The current colour is
// the one the tools paint with; the right swatch shows it, the left one the entry under the
// pointer in the palette view and the current colour after it changes; each shows its entry's
// number. In pick mode the next press on the cell view takes its colour from the working copy.
class PaintPanel : public QWidget {
    Q_OBJECT
public:
    PaintPanel(SheetDocument& document, CellView& view, QWidget* parent);

    int currentColour() const { return currentColour_; }
    bool picking() const { return picking_; }
    void togglePicking();
    // Pick mode: the colour of that pixel of the working copy becomes current, and pick mode
    // ends; a pixel outside the cell changes nothing.
    void pickAt(kit::grid::Point pixel);

private:
    void chooseEntryAt(QPoint pos);
    void previewEntryAt(QPoint pos);
    void drawPalette();
    void setSwatch(QLabel* swatch, int entry);

    SheetDocument& document_;
    QLabel* shape1_;
    QLabel* shape2_;
    PictureBox* paletteView_;
    QPushButton* pickButton_;
    int currentColour_ = 0;
    bool picking_ = false;
};

}  // namespace spriteedit
