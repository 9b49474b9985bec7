#include "animed/app/page_covers.h"

#include <QLabel>
#include <QStackedLayout>
#include <QTabWidget>
#include <QVBoxLayout>

namespace page_covers {

QWidget* makeClosedPage(QTabWidget* pages, const char* coverName) {
    auto* holder = new QWidget(pages);
    auto* stack = new QStackedLayout(holder);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* cover = new QLabel("This area is closed.", holder);
    cover->setObjectName(coverName);
    cover->setAlignment(Qt::AlignCenter);
    cover->setFrameShape(QFrame::Panel);
    cover->setFrameShadow(QFrame::Raised);
    cover->setAutoFillBackground(true);
    // The way in, a line below the cover's own text.
    auto* way = new QLabel("Start animed with --all-pages, or use View > Open All Pages", cover);
    way->setObjectName(QString(coverName) + "Hint");
    way->setAlignment(Qt::AlignCenter);
    auto* lines = new QVBoxLayout(cover);
    lines->addStretch(1);
    lines->addSpacing(3 * cover->fontMetrics().height());
    lines->addWidget(way);
    lines->addStretch(1);
    stack->addWidget(cover);
    return holder;
}

void uncoverPage(QTabWidget* pages, QWidget*& holder, QWidget* content, const QString& tab) {
    const int index = pages->indexOf(holder);
    pages->removeTab(index);
    pages->insertTab(index, content, tab);
    content->setEnabled(true);
    delete holder;  // and its cover
    holder = nullptr;
}

void coverContent(QWidget* holder, QWidget* content) {
    content->setEnabled(false);
    // Beneath the cover, which stays the current one: the content is never laid out for a
    // page that cannot be seen.
    static_cast<QStackedLayout*>(holder->layout())->insertWidget(0, content);
}

}  // namespace page_covers
