/*
 * Builds the panels of the level page's status bar and rewrites their texts. The cell, size and
 * selection texts change when a show function is called, and the constructor creates the level
 * check's control beside them. A header change in the document also leads to showSize, so the size
 * panels follow edits made elsewhere.
 */
#include "animed/levels/ui/level_status_bar.h"

#include <QLabel>

#include "animed/levels/ui/level_check_control.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_view_area.h"

LevelStatusBar::LevelStatusBar(LevelDocument& document, LevelViewArea& viewArea, QWidget* page)
    : QStatusBar(page), document_(document) {
    setObjectName("StatusBar1");
    setSizeGripEnabled(false);
    const std::array<int, 3> widths{50, 100, 100};
    const std::array<const char*, 3> texts{"Co:", "level Width:", "Level Heigth"};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* l = new QLabel(texts[i], this);
        l->setObjectName(QString("StatusPanel%1").arg(i));
        l->setMinimumWidth(widths[i]);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        addWidget(l);
        panels_[i] = l;
    }
    selection_ = new QLabel(this);
    selection_->setObjectName("SelectionPanel");
    selection_->setMinimumWidth(120);
    selection_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    // Stays hidden until showSelection is given a size.
    selection_->hide();
    addWidget(selection_);
    levelCheck_ = new LevelCheckControl(document, viewArea, page, this);
    // An undo or redo of a size shows the size it puts back.
    connect(&document_, &LevelDocument::headerChanged, this, [this, &viewArea](int level, const QList<int>& offsets) {
        // Header changes of another level, or of fields other than width and height, leave the
        // panels as they are.
        if (viewArea.ready() && level == document_.currentLevel() &&
            (offsets.contains(levels::field::width) || offsets.contains(levels::field::height)))
            showSize();
    });
}

// The panel must be 0 (cell), 1 (width) or 2 (height), since it indexes the array directly.
QString LevelStatusBar::panelText(int panel) const { return panels_[static_cast<std::size_t>(panel)]->text(); }

void LevelStatusBar::showCursor(int column, int row) { panels_[0]->setText(QString("Co: %1,%2").arg(column).arg(row)); }

void LevelStatusBar::showSelection(std::optional<QSize> size) {
    selection_->setVisible(size.has_value());
    // With nullopt the hidden label keeps its old text, and the next size overwrites it.
    if (!size) return;
    selection_->setText(size->isEmpty() ? QString("Selection: none")
                                        : QString("Selection: %1 x %2").arg(size->width()).arg(size->height()));
}

void LevelStatusBar::showSize() {
    const levels::LevelHeader& h = document_.currentHeader();
    panels_[1]->setText(QString("Level Width: %1").arg(h.width()));
    panels_[2]->setText(QString("Level Height: %1").arg(h.height()));
}
