// The description panel floats over the page; its title bar stays in reach.
#include <gtest/gtest.h>
#include <QApplication>
#include <QMouseEvent>

#include "animed/animation/ui/description_panel.h"
#include "common/ui/title_bar.h"

namespace {

// Sends one mouse event straight to w and returns once it has been handled. pos is in w's own
// coordinates and is mapped to the screen at each call, so the same pos means another screen point
// after the panel has moved. held is the button state after the event, hence none on a release.
void mouse(QWidget* w, QEvent::Type type, QPoint pos, Qt::MouseButtons held) {
    QMouseEvent e(type, QPointF(pos), QPointF(w->mapToGlobal(pos)),
                  type == QEvent::MouseMove ? Qt::NoButton : Qt::LeftButton, held, Qt::NoModifier);
    QApplication::sendEvent(w, &e);
}

TEST(DescriptionPanel, ItsTitleBarStaysInsideThePageWhileDraggedAndWhenThePageShrinks) {
    QWidget page;
    page.resize(1000, 700);
    auto* panel = new DescriptionPanel(&page);
    panel->move(100, 100);
    page.show();
    QApplication::processEvents();
    auto* title = panel->findChild<kit::TitleBar*>("AnimHdrTitle");
    ASSERT_NE(title, nullptr);
    auto titleInPage = [&] { return QRect(title->mapTo(&page, QPoint(0, 0)), title->size()); };
    // Far past the right edge, the bottom edge and the top left corner of the 1000 by 700 page.
    for (QPoint to : {QPoint(5000, 50), QPoint(50, 5000), QPoint(-5000, -5000)}) {
        mouse(title, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
        mouse(title, QEvent::MouseMove, QPoint(10, 5) + to, Qt::LeftButton);
        mouse(title, QEvent::MouseButtonRelease, QPoint(10, 5) + to, Qt::NoButton);
        EXPECT_TRUE(page.rect().contains(titleInPage())) << to.x() << "," << to.y();
    }
    mouse(title, QEvent::MouseButtonPress, QPoint(10, 5), Qt::LeftButton);
    // The last drag above should have left the bar at the top left, so this one takes it to about
    // 600, 500, outside the 500 by 300 page that follows.
    mouse(title, QEvent::MouseMove, QPoint(10 + 600, 5 + 500), Qt::LeftButton);
    mouse(title, QEvent::MouseButtonRelease, QPoint(10 + 600, 5 + 500), Qt::NoButton);
    page.resize(500, 300);
    QApplication::processEvents();
    EXPECT_TRUE(page.rect().contains(titleInPage()));
}

}  // namespace
