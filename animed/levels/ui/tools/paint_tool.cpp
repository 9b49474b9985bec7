#include "animed/levels/ui/tools/paint_tool.h"

#include "animed/levels/ui/tools/tool_icon.h"
#include "common/ui/prompts.h"

namespace levels {

namespace {

const QString kPlayerQuestion = "You can only have 1 Little Fellow, Do you want to move it here ?";

}  // namespace

QIcon PaintTool::icon() const {
    return drawnToolIcon([](QPainter& p, qreal s) {
        // A pencil, point down to the left.
        p.setPen(QPen(QColor(0, 0, 128), s / 12));
        p.setBrush(QColor(240, 200, 60));
        const QPolygonF body{{s * 0.30, s * 0.85}, {s * 0.15, s * 0.70}, {s * 0.70, s * 0.15}, {s * 0.85, s * 0.30}};
        p.drawPolygon(body);
        p.setBrush(QColor(0, 0, 128));
        p.drawPolygon(QPolygonF{{s * 0.30, s * 0.85}, {s * 0.15, s * 0.70}, {s * 0.08, s * 0.92}});
    });
}

void PaintTool::press(const ToolEvent& e) {
    madeStep_ = false;
    last_ = e.at;
    button_ = e.button;
    if (e.button == Qt::LeftButton) stroke(e.at, e.at, false);
    else if (e.button == Qt::RightButton) stroke(e.at, e.at, true);
}

void PaintTool::move(const ToolEvent& e) {
    const bool paint = e.modifiers == Qt::NoModifier && e.buttons == Qt::LeftButton;
    const bool erase = e.modifiers == Qt::NoModifier && e.buttons == Qt::RightButton;
    // A drag with the stroke's own button joins the cells it skipped; any other move paints
    // the cell under the pointer only.
    const bool joined = last_ && e.buttons == button_;
    if (paint || erase) stroke(joined ? *last_ : e.at, e.at, erase);
    last_ = e.at;
}

void PaintTool::release(const ToolEvent&) {
    last_.reset();
    button_ = Qt::NoButton;
    madeStep_ = false;
}

void PaintTool::stroke(CellPos from, CellPos to, bool erase) {
    const std::int32_t value = erase ? kEmpty : host_.selectedObject();
    if (value == kPlayer) {
        // One player per level: only the cell under the pointer, and only after a Yes.
        if (!host_.bounds().contains(to) || host_.level().grid.at(to.x, to.y) == kPlayer) return;
        if (!host_.prompts().askYesNo(kPlayerQuestion)) return;
        host_.movePlayer(to);
        madeStep_ = false;  // the stroke's cells after the move are a step of their own
        return;
    }
    std::vector<CellWrite> writes;
    for (const CellPos& p : kit::grid::line(from, to, host_.bounds())) writes.push_back({p.x, p.y, value});
    using Step = kit::tools::ToolHost::Step;
    if (host_.paint(erase ? QStringLiteral("Erase") : QStringLiteral("Paint"), writes,
                    madeStep_ ? Step::Joined : Step::New))
        madeStep_ = true;
}

}  // namespace levels
