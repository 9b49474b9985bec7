/*
 * Turns mouse and key events into a selected rectangle or a stamp floating under the pointer.
 * While a stamp floats it takes the presses; without one, a press starts a drag or clears the
 * selection. The drag keeps its raw rectangle in selection_, and copying, erasing and flipping
 * read it through selection(), which clips it to the level. Edits leave as new steps through
 * host_.commit, while preview() only describes what would be written.
 */
#include "animed/levels/ui/tools/select_tool.h"

#include <algorithm>

#include "animed/levels/ui/tools/tool_icon.h"

namespace levels {

namespace {

// QRect's two-point constructor takes both corners as inside, so a drag from (5, 2) to (3, 4)
// covers columns 3 to 5 and rows 2 to 4, and a single press gives a 1 x 1 rectangle.
QRect cellsBetween(CellPos a, CellPos b) {
    return QRect(QPoint(std::min(a.x, b.x), std::min(a.y, b.y)), QPoint(std::max(a.x, b.x), std::max(a.y, b.y)));
}

using Step = kit::tools::ToolHost::Step;

}  // namespace

QIcon SelectTool::icon() const {
    return drawnToolIcon([](QPainter& p, qreal s) {
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(0, 0, 128), s / 12, Qt::DashLine));
        p.drawRect(QRectF(s * 0.15, s * 0.2, s * 0.7, s * 0.6));
    });
}

// Clipped on each call, so the result follows the bounds the host reports now: columns 8 to 12 in
// a level 10 wide come back as 8 to 9.
QRect SelectTool::selection() const {
    const kit::grid::Size bounds = host_.bounds();
    return selection_ & QRect(0, 0, bounds.width, bounds.height);
}

void SelectTool::press(const ToolEvent& e) {
    if (floating_) {
        if (e.button == Qt::LeftButton) {
            at_ = e.at;
            host_.commit(QStringLiteral("Paste"), stampWrites(*floating_, at_.x, at_.y), Step::New);
        } else if (e.button == Qt::RightButton) {
            floating_.reset();
        }
        // Other buttons end here too, so no selection drag can start while a stamp floats.
        return;
    }
    if (e.button == Qt::RightButton) {
        dragging_ = false;
        selection_ = QRect();
    } else if (e.button == Qt::LeftButton) {
        dragging_ = true;
        anchor_ = e.at;
        selection_ = cellsBetween(anchor_, anchor_);
    }
}

void SelectTool::move(const ToolEvent& e) {
    // Kept up to date without a drag as well, because the floating preview and pointer() read it.
    at_ = e.at;
    if (dragging_) selection_ = cellsBetween(anchor_, at_);
}

void SelectTool::release(const ToolEvent& e) {
    if (!dragging_ || e.button != Qt::LeftButton) return;
    dragging_ = false;
    selection_ = cellsBetween(anchor_, e.at);
    // Stores the clipped rectangle, so cells dragged beyond the edge do not join the selection if
    // the bounds grow later.
    selection_ = selection();
}

bool SelectTool::key(int key) {
    if (key != Qt::Key_Escape) return false;
    // One press drops one thing: the stamp goes first, and a selection under it needs a second
    // Esc.
    if (floating_) floating_.reset();
    else if (dragging_ || !selection_.isEmpty()) {
        dragging_ = false;
        selection_ = QRect();
    } else return false;
    return true;
}

ToolPreview SelectTool::preview() const {
    if (floating_) {
        const QRect outline(at_.x, at_.y, floating_->width, floating_->height);
        return {host_.allowed(stampWrites(*floating_, at_.x, at_.y)), outline};
    }
    return {{}, dragging_ ? selection_ : selection()};
}

void SelectTool::cancel() {
    dragging_ = false;
    floating_.reset();
}

CellStamp SelectTool::copySelection() const {
    const QRect s = selection();
    if (s.isEmpty()) return {};
    return copyStamp(host_.level(), s.left(), s.top(), s.right(), s.bottom());
}

void SelectTool::eraseSelection(const QString& step) {
    const QRect s = selection();
    std::vector<CellWrite> wished;
    // With nothing selected, the null rectangle has bottom -1 and top 0, so the loops do not run
    // and commit gets an empty list.
    for (int r = s.top(); r <= s.bottom(); ++r)
        for (int c = s.left(); c <= s.right(); ++c) wished.push_back({c, r, kEmpty});
    host_.commit(step, wished, Step::New);
}

void SelectTool::startFloating(CellStamp stamp, int column, int row) {
    dragging_ = false;
    // An empty stamp leaves one that already floats in place.
    if (stamp.empty()) return;
    floating_ = std::move(stamp);
    at_ = {column, row};
}

void SelectTool::flip(bool horizontally) {
    if (floating_) {
        if (horizontally) flipHorizontally(*floating_);
        else flipVertically(*floating_);
        return;
    }
    CellStamp cells = copySelection();
    if (cells.empty()) return;
    if (horizontally) flipHorizontally(cells);
    else flipVertically(cells);
    const QRect s = selection();
    host_.commit(horizontally ? QStringLiteral("Flip Horizontally") : QStringLiteral("Flip Vertically"),
                 stampWrites(cells, s.left(), s.top()), Step::New);
}

}  // namespace levels
