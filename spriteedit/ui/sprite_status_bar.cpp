/*
 * Fills the bar with four labels, named StatusPanel1 to StatusPanel4 to match the numbers panel()
 * takes.
 */
#include "spriteedit/ui/sprite_status_bar.h"

#include <QLabel>

namespace spriteedit {

SpriteStatusBar::SpriteStatusBar(QWidget* parent) : QStatusBar(parent) {
    setObjectName("StatusBar1");
    const char* texts[4] = {"Co:", "Status", "", ""};
    for (int i = 0; i < 4; ++i) {
        panels_[i] = new QLabel(texts[i], this);
        panels_[i]->setObjectName(QString("StatusPanel%1").arg(i + 1));
        panels_[i]->setMinimumWidth(90);
        // Only the third panel stretches, taking the width left over.
        addWidget(panels_[i], i == 2 ? 1 : 0);
    }
}

}  // namespace spriteedit
