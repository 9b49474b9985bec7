#pragma once
#include <QLabel>
#include <QListWidget>
#include <QWidget>

namespace spriteedit {

class SheetDocument;

// The left column: the thumbnail of the current cell over the list of the 800 cells. Choosing
// a line selects its cell; so does a click on the line already chosen, which writes the cell's
// pending edits back as a click on the selected cell of the map does.
class CellList : public QWidget {
    Q_OBJECT
public:
    CellList(SheetDocument& document, QWidget* parent);

    QListWidget* list() const { return list_; }
    // The line of the cell becomes the chosen one, and the cell is selected.
    void selectCell(int cell);

protected:
    bool eventFilter(QObject* watched, QEvent* e) override;

private:
    void fill();
    void showThumbnail();

    SheetDocument& document_;
    QLabel* thumbnail_;
    QListWidget* list_;
    bool filling_ = false;            // the list is being filled or set by code
    bool rowChangedByClick_ = false;  // the press of the click under way chose another line
};

}  // namespace spriteedit
