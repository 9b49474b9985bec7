#include "animed/levels/ui/level_check_control.h"

#include <QFrame>
#include <QLabel>
#include <QPoint>
#include <QScrollArea>
#include <QStatusBar>
#include <QTabWidget>
#include <QUndoStack>
#include <vector>

#include "animed/levels/ui/level_check_dialog.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "common/core/flag_scope.h"

LevelCheckControl::LevelCheckControl(LevelDocument& document, LevelViewArea& viewArea, QWidget* page, QStatusBar* bar)
    : QObject(page), document_(document), viewArea_(viewArea), page_(page) {
    label_ = new QLabel("Findings:", bar);
    label_->setObjectName("CheckPanel");
    label_->setMinimumWidth(100);
    label_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    bar->addWidget(label_);
    // Every edit, undo and redo is a move of the stack.
    connect(document_.undoStack(), &QUndoStack::indexChanged, this, [this] { levelChanged(); });
    connect(&document_, &LevelDocument::currentLevelChanged, this, [this] { levelChanged(); });
}

QString LevelCheckControl::countText(int findings) { return QString("Findings: %1").arg(findings); }

void LevelCheckControl::levelChanged() {
    viewArea_.view()->clearMarks();
    const levels::LevelSet& set = document_.levelSet();
    label_->setText(countText(static_cast<int>(levels::checkLevel(set, set.currentLevel()).findings.size())));
    // The list is never rebuilt under the row being activated.
    if (dialog_ && dialog_->isVisible() && !goingTo_) dialog_->refresh();
}

void LevelCheckControl::openList() {
    if (!dialog_) {
        dialog_ = new LevelCheckDialog(document_.levelSet(), page_);
        dialog_->onGoTo = [this](const levels::Finding& f) { goTo(f); };
    }
    dialog_->refresh();
    dialog_->show();
    dialog_->raise();
    dialog_->activateWindow();
}

void LevelCheckControl::goTo(const levels::Finding& finding) {
    // The page comes to the front of the window's tabs (a tab widget's pages lie in its
    // own stack, one level further down).
    for (QWidget* w = page_; w->parentWidget(); w = w->parentWidget())
        if (auto* tabs = qobject_cast<QTabWidget*>(w->parentWidget()->parentWidget()); tabs && tabs->indexOf(w) >= 0)
            tabs->setCurrentWidget(w);
    {
        const kit::FlagScope going(goingTo_);
        if (finding.level != document_.currentLevel()) document_.setCurrentLevel(finding.level);
    }
    std::vector<QPoint> cells;
    cells.reserve(finding.cells.size());
    for (const levels::CellPlace& c : finding.cells) cells.emplace_back(c.column, c.row);
    LevelView* view = viewArea_.view();
    view->setMarks(cells);
    // A zoomed view scrolls to the first marked cell.
    if (!cells.empty()) {
        const QRect first = view->cellRect(cells[0].x(), cells[0].y());
        viewArea_.scrollBox()->ensureVisible(first.center().x(), first.center().y(), first.width(), first.height());
    }
}
