/*
 * Stacks a menu bar over a scroll area in the given window, then sizes the window from the form,
 * so the form must have its final size before the call.
 */
#include "common/ui/scrolling_form.h"

#include <QMenu>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QVBoxLayout>
#include <QWidget>

#include "common/ui/file_menu.h"
#include "common/ui/help_menu.h"

namespace kit {

QScrollArea* scrollingForm(QWidget* window, QWidget* form, Prompts& prompts, const FileCommands& commands,
                           const std::function<void()>& about) {
    auto* layout = new QVBoxLayout(window);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto* bar = new QMenuBar(window);
    layout->setMenuBar(bar);
    QMenu* file = bar->addMenu("&File");
    file->setObjectName("File1");
    addFileCommands(file, window, commands);
    addHelpMenu(bar, window, desktopLauncher(), prompts, about);

    auto* scroll = new QScrollArea(window);
    scroll->setObjectName("FormScroll");
    scroll->setFrameShape(QFrame::NoFrame);
    // The scroll area takes ownership of the form and, not being set resizable, leaves its size
    // alone.
    scroll->setWidget(form);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(scroll);

    window->setMinimumSize(320, 240);
    // The menu bar takes height from the window: a form of 800 by 600 under a 22-pixel bar needs
    // 800 by 622.
    QSize size(form->width(), form->height() + bar->sizeHint().height());
    if (const QScreen* screen = window->screen()) size = size.boundedTo(screen->availableGeometry().size());
    window->resize(size);
    return scroll;
}

}  // namespace kit
