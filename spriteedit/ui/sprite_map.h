#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <optional>

#include "spriteedit/ui/floating_panel.h"
#include "spriteedit/ui/sheet_views.h"

namespace spriteedit {

class SheetDocument;

// The floating sprite map: the whole sheet 1:1, a click selects a cell, and in Move mode a
// drag exchanges two cells or (with Copy) copies one onto another, as one step each.
class SpriteMapPanel : public FloatingPanel {
    Q_OBJECT
public:
    SpriteMapPanel(SheetDocument& document, QWidget* parent = nullptr);

    bool moveMode() const { return moveMode_; }
    bool copyMode() const { return copyMode_; }
    bool dragging() const { return dragging_; }
    bool grid() const { return grid_; }
    std::optional<int> hoveredCell() const { return hovered_; }
    PictureBox* map() const { return map_; }
    QLabel* dragImage() const { return dragImage_; }

    // Draws the map again from the sheet's cells ("Refresh All").
    void refresh();
    void toggleMoveMode();
    void toggleCopyMode();
    void toggleGrid();

signals:
    // A click on the map chose this cell.
    void cellChosen(int cell);
    // The text for the hover panel of the status bar: the cell under the mouse, or empty.
    void hovered(const QString& text);

private:
    void hoverAt(QPoint pos);
    void pressAt(QPoint pos);
    void releaseAt(QPoint pos);
    void clickAt();
    std::optional<int> cellAt(QPoint pos) const;
    QPoint cellCorner(int cell) const;

    SheetDocument& document_;
    const SpriteSheet& sheet_;
    TitleStrip* title_;
    QPushButton* gridBtn_;
    QPushButton* moveBtn_;
    QPushButton* copyBtn_;
    QCheckBox* transparent_;
    QScrollArea* scroll_;
    PictureBox* map_;
    SpriteMapRenderer renderer_;
    QLabel* dragImage_;

    std::optional<int> hovered_;
    bool moveMode_ = false;
    bool copyMode_ = false;
    bool dragging_ = false;
    bool grid_ = false;
    bool dragEnded_ = false;  // the release that ended a drag is no selecting click
    int source_ = 0;
};

}  // namespace spriteedit
