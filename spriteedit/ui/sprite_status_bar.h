#pragma once
#include <QStatusBar>
#include <array>

class QLabel;

namespace spriteedit {

// The sprite editor's status bar of four panels: the cell under the pointer ("Co 3,5"),
// "Modified" once painted, the note of the sheet opened, and the sprite map's cell under
// the pointer.
class SpriteStatusBar : public QStatusBar {
    Q_OBJECT
public:
    explicit SpriteStatusBar(QWidget* parent);

    QLabel* panel(int panel) const { return panels_.at(panel - 1); }  // panels 1..4

private:
    std::array<QLabel*, 4> panels_{};
};

}  // namespace spriteedit
