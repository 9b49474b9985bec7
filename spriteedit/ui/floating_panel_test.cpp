// Floating panels: their title strips stay in reach, and only their frame resizes them.
#include <gtest/gtest.h>
#include <QApplication>
#include <QLabel>
#include <QMouseEvent>
#include <QScrollArea>
#include <QVBoxLayout>

#include "spriteedit/ui/floating_panel.h"

using namespace spriteedit;

namespace {

// Qt passes a mouse event that the widget does not accept on to its parent, so a press sent to a
// label can reach the panel. The tests of the frame rely on this.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButton button = Qt::LeftButton) {
    const bool held = type != QEvent::MouseButtonRelease;
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)), type == QEvent::MouseMove ? Qt::NoButton : button,
                  held ? Qt::MouseButtons(button) : Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

// Presses at `from` on w, moves by `by` in w's coordinates, releases.
void drag(QWidget* w, QPoint from, QPoint by, Qt::MouseButton button = Qt::LeftButton) {
    mouse(w, QEvent::MouseButtonPress, from, button);
    // The position is mapped to the screen before w moves. The release is mapped afterwards, so on
    // a widget that followed the drag it lies further on.
    mouse(w, QEvent::MouseMove, from + by, button);
    mouse(w, QEvent::MouseButtonRelease, from + by, button);
}

// A window body with a panel like the sprite map's: title strip, a label, an empty scroll box.
struct Panels : ::testing::Test {
    Panels() {
        body.resize(824, 560);
        panel = new FloatingPanel(&body);
        auto* layout = new QVBoxLayout(panel);
        // The margin leaves a band around the children where childAt finds nothing, the place from
        // which the panel can be resized.
        layout->setContentsMargins(5, 5, 5, 5);
        strip = new TitleStrip("Sprite Map", panel);
        layout->addWidget(strip);
        label = new QLabel("Transparent", panel);
        layout->addWidget(label);
        scroll = new QScrollArea(panel);
        layout->addWidget(scroll, 1);
        panel->setGeometry(126, 290, 561, 241);
        body.show();
        // Lets the layout place the children before a test reads their positions or presses on
        // them.
        QApplication::processEvents();
    }
    QRect stripInBody() const { return QRect(strip->mapTo(&body, QPoint(0, 0)), strip->size()); }

    // Owns the panel and, through it, the other widgets, so the raw pointers need no delete.
    QWidget body;
    FloatingPanel* panel;
    TitleStrip* strip;
    QLabel* label;
    QScrollArea* scroll;
};

TEST_F(Panels, TheTitleStripStaysInsideTheWindowWhileDraggedAndWhenItShrinks) {
    // Each distance exceeds the room left in the 824 by 560 body, and each drag starts where the
    // last one ended.
    for (QPoint by : {QPoint(2000, 0), QPoint(0, 2000), QPoint(-3000, 0), QPoint(0, -3000), QPoint(900, 900)}) {
        drag(strip, QPoint(20, 5), by);
        EXPECT_TRUE(body.rect().contains(stripInBody())) << by.x() << "," << by.y();
    }
    drag(strip, QPoint(20, 5), QPoint(-40, -40));  // a drag inside keeps following the pointer
    const QPoint at = panel->pos();
    drag(strip, QPoint(20, 5), QPoint(-30, -20));
    EXPECT_EQ(panel->pos(), at + QPoint(-30, -20));

    // The strip, a little narrower than the 561 pixel panel, cannot fit into 400.
    body.resize(400, 200);
    QApplication::processEvents();
    EXPECT_EQ(stripInBody().left(), 0) << "wider than the window: its left end stays in sight";
    EXPECT_GE(stripInBody().top(), 0);
    EXPECT_LE(stripInBody().bottom(), body.height() - 1);

    // A hidden panel is brought back when it is shown again.
    panel->hide();
    panel->move(5000, 5000);
    body.resize(824, 560);
    panel->show();
    EXPECT_TRUE(body.rect().contains(stripInBody()));
}

TEST_F(Panels, OnlyTheFramePressedWithoutAChildResizes) {
    const QSize start = panel->size();
    // Had any of these presses started a resize, the panel would have grown by 50 by 30.
    drag(label, QPoint(5, 5), QPoint(50, 30));
    drag(scroll->viewport(), QPoint(20, 20), QPoint(50, 30));
    drag(strip, QPoint(20, 5), QPoint(50, 30), Qt::RightButton);
    EXPECT_EQ(panel->size(), start);

    const QPoint at = panel->pos();
    strip->setMoveWho(TitleStrip::mwNone);
    drag(strip, QPoint(20, 5), QPoint(50, 30));
    EXPECT_EQ(panel->size(), start) << "a press on an mwNone strip does nothing";
    EXPECT_EQ(panel->pos(), at);

    // Two pixels in from the left and bottom edges is clear of the children. The size goes from
    // 561 by 241 to 611 by 271, far above the minimum of 60 by 40.
    drag(panel, QPoint(2, panel->height() - 2), QPoint(50, 30));  // the frame itself
    EXPECT_EQ(panel->size(), start + QSize(50, 30));

    panel->setResizable(false);
    drag(panel, QPoint(2, panel->height() - 2), QPoint(50, 30));
    EXPECT_EQ(panel->size(), start + QSize(50, 30));
}

}  // namespace
