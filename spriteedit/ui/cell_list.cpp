/*
 * Keeps a list of cell numbers and a thumbnail in step with the document. A new current row
 * selects its cell in the document, whose signals then refresh the thumbnail. Row changes made by
 * code are kept from selecting by filling_, and rowChangedByClick_ tells a click that chose a new
 * row from one on the current row.
 */
#include "spriteedit/ui/cell_list.h"

#include <QEvent>
#include <QVBoxLayout>

#include "spriteedit/ui/sheet_document.h"
#include "spriteedit/ui/sheet_views.h"

namespace spriteedit {

CellList::CellList(SheetDocument& document, QWidget* parent) : QWidget(parent), document_(document) {
    setFixedWidth(121);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    thumbnail_ = new QLabel(this);
    thumbnail_->setObjectName("SourceImage");
    thumbnail_->setFixedSize(32, 32);
    layout->addWidget(thumbnail_, 0, Qt::AlignHCenter);
    list_ = new QListWidget(this);
    list_->setObjectName("ListBox1");
    layout->addWidget(list_, 1);

    connect(list_, &QListWidget::currentRowChanged, this, [this](int row) {
        rowChangedByClick_ = true;
        if (!filling_) document_.selectCell(row);
    });
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::clicked, this, [this](const QModelIndex&) {
        // Qt sends clicked on the release, after any row change from the press; if the row did
        // change, its cell has been selected already.
        if (!rowChangedByClick_) document_.selectCell(list_->currentRow());
    });
    connect(&document_, &SheetDocument::sheetReplaced, this, [this] { fill(); });
    connect(&document_, &SheetDocument::cellSelected, this, [this] { showThumbnail(); });
    // The thumbnail follows Clear, Revert and the map's edits, not the tools' pixels.
    connect(&document_, &SheetDocument::workingChanged, this, [this](bool wholeCell) {
        if (wholeCell) showThumbnail();
    });
}

void CellList::fill() {
    filling_ = true;
    list_->clear();
    QStringList lines;
    for (int i = 0; i < kCellCount; ++i) lines << QString::number(i);
    list_->addItems(lines);
    // With no current cell, row 0 is only highlighted; the document is not told to select it.
    list_->setCurrentRow(document_.currentCell().value_or(0));
    filling_ = false;
    showThumbnail();
}

void CellList::selectCell(int cell) {
    filling_ = true;
    list_->setCurrentRow(cell);
    filling_ = false;
    // Called directly, because setCurrentRow signals nothing when the row is already current.
    document_.selectCell(cell);
}

void CellList::showThumbnail() {
    const SpriteSheet& sheet = document_.sheet();
    const QImage cell = cellPicture(sheet.working, sheet.cellSize, sheetColours(sheet));
    thumbnail_->setPixmap(QPixmap::fromImage(cell.scaled(32, 32)));
}

bool CellList::eventFilter(QObject* watched, QEvent* e) {
    // Cleared at the press, before the list reacts to it and may change the row.
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonPress) rowChangedByClick_ = false;
    return QWidget::eventFilter(watched, e);
}

}  // namespace spriteedit
