#pragma once
#include <QCheckBox>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <functional>
#include <optional>

#include "spriteedit/floating_panel.h"
#include "spriteedit/sheet_views.h"

namespace spriteedit {

// The floating sprite map: the whole sheet 1:1, a click selects a cell, and in Move mode a
// drag exchanges two cells or (with Copy) copies one onto another.
class SpriteMapPanel : public FloatingPanel {
    Q_OBJECT
public:
    SpriteMapPanel(SpriteSheet& sheet, QWidget* parent = nullptr);

    // Called with the cell a click on the map selects.
    std::function<void(int cell)> onSelect;
    // When set, a Move or Copy drag hands its edit here instead of changing the sheet itself.
    std::function<void(int source, int target, bool copy, bool transparent)> onEdit;
    // Called after a Move or Copy changed cells (the working copy may have been reloaded).
    std::function<void(int source, int target)> onCellsChanged;
    // Called with the text for the hover panel of the status bar.
    std::function<void(const QString&)> onHover;

    bool moveMode() const { return moveMode_; }
    bool copyMode() const { return copyMode_; }
    bool dragging() const { return dragging_; }
    bool grid() const { return grid_; }
    std::optional<int> hoveredCell() const { return hovered_; }
    PictureBox* map() const { return map_; }
    QLabel* dragImage() const { return dragImage_; }

    void RefreshAllClick();
    void MoveBtnClick();
    void CopybtnClick();
    void ShowGridBtnClick();
    void PaintBox2MouseMove(QPoint pos);
    void PaintBox2MouseDown(QPoint pos);
    void PaintBox2MouseUp(QPoint pos);
    void PaintBox2Click();

private:
    std::optional<int> cellAt(QPoint pos) const;
    QPoint cellCorner(int cell) const;

    SpriteSheet& sheet_;
    TMovePanel* title_;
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
