#pragma once
#include <QFrame>
#include <QObject>
#include <QPushButton>

#include "common/core/grid_shapes.h"
#include "spriteedit/ui/sheet_views.h"

namespace spriteedit {

class SheetDocument;

// The palette view, the two colour swatches and "Pick Color": which colour the tools paint
// with. The right swatch shows the current colour; the left one the entry under the pointer
// in the palette view, and the current colour after it changes. In pick mode the next press on
// the cell view takes its colour from the working copy.
class PalettePanel : public QObject {
    Q_OBJECT
public:
    PalettePanel(SheetDocument& document, QWidget* parent);

    // For the page to place: Shape1 and Shape2 side by side; Image1; Button4.
    QWidget* swatches() const { return swatches_; }
    PictureBox* paletteView() const { return paletteView_; }
    QPushButton* pickButton() const { return pickButton_; }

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
    void setSwatch(QFrame* swatch, int entry);

    SheetDocument& document_;
    QWidget* swatches_;
    QFrame* shape1_;
    QFrame* shape2_;
    PictureBox* paletteView_;
    QPushButton* pickButton_;
    int currentColour_ = 0;
    bool picking_ = false;
};

}  // namespace spriteedit
