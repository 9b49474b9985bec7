/*
 * Builds the row of controls above the level view, all of it in the constructor. Each button's
 * click is connected straight to one of the bar's own signals, so no file work is done here. The
 * widgets belong to the bar through Qt's parent ownership, and the offset label is also kept as a
 * member so that its text can be changed later.
 */
#include "animed/levels/ui/level_top_bar.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>

#include "animed/levels/ui/level_tools.h"
#include "common/ui/picture_button.h"

LevelTopBar::LevelTopBar(levels::LevelTools& tools, QWidget* parent) : QFrame(parent) {
    setObjectName("Panel14");
    setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* l = new QHBoxLayout(this);
    l->setContentsMargins(4, 2, 4, 2);
    auto* open =
        kit::makePictureButton(this, "SpeedButton1", style()->standardIcon(QStyle::SP_DialogOpenButton), "Open levels");
    connect(open, &QToolButton::clicked, this, &LevelTopBar::openClicked);
    l->addWidget(open);
    // The three buttons are one command: each saves the whole set.
    for (const char* name : {"SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
        auto* save = kit::makePictureButton(this, name, style()->standardIcon(QStyle::SP_DialogSaveButton),
                                            "Save all 100 levels as a level map (.map)");
        connect(save, &QToolButton::clicked, this, &LevelTopBar::saveClicked);
        l->addWidget(save);
    }
    // The minimum width keeps the row from shifting while the number is still short.
    offsetLabel_ = new QLabel("0", this);
    offsetLabel_->setObjectName("Label24");
    offsetLabel_->setMinimumWidth(80);
    auto* offsetCaption = new QLabel("Offset:", this);
    offsetCaption->setObjectName("OffsetCaption");
    for (QLabel* label : {offsetCaption, offsetLabel_})
        label->setToolTip(
            "Where the level shown begins in the file it was read from, in bytes "
            "(while the properties panel's title bar is dragged: how far the pointer moved)");
    l->addSpacing(12);
    l->addWidget(tools.makeToolBar(this));
    l->addSpacing(12);
    l->addWidget(offsetCaption);
    l->addWidget(offsetLabel_);
    auto* hollin = new QPushButton("Load Hollin", this);
    hollin->setObjectName("Button31");
    // Hidden explicitly, so showing the bar does not show it; its click is connected all the same.
    hollin->hide();
    connect(hollin, &QPushButton::clicked, this, &LevelTopBar::loadHollinClicked);
    l->addWidget(hollin);
    // Takes the spare width, so the controls stay together at the left.
    l->addStretch(1);
}
