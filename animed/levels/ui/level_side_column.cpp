/*
 * Builds the column of controls beside the level view from top to bottom and connects them to the
 * parts it is given. Zooming goes to the view area, trying and exporting to the launches, and
 * clearing runs on the document, while the level size and Yam buttons are passed on as the
 * column's own signals. The level number, its label and the offset label outside the column are
 * handed to a LevelNavigation, so they must exist before it does. The object picker's widgets are
 * taken in last and fill the remaining height.
 */
#include "animed/levels/ui/level_side_column.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_navigation.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/levels/ui/score_panel.h"
#include "animed/levels/ui/whole_level_actions.h"
#include "common/ui/number_field.h"
#include "common/ui/picture_button.h"
#include "common/ui/run_action.h"

using kit::glyphIcon;
using kit::makePictureButton;

LevelSideColumn::LevelSideColumn(const Parts& parts, QWidget* parent) : QFrame(parent) {
    setObjectName("Panel20");
    setFixedWidth(kWidth);
    auto* l = new QVBoxLayout(this);
    l->setContentsMargins(3, 3, 3, 3);
    l->setSpacing(3);

    auto* goRow = new QHBoxLayout;
    // Accepts 0 to 100 and starts at 0, while the label below starts at Level 1.
    levelNumber_ = new kit::NumberField(0, 100, this);
    levelNumber_->setObjectName("SpinEdit1");
    levelNumber_->setValue(0);
    auto* go = new QPushButton("Go", this);
    go->setObjectName("Button30");
    go->setFixedWidth(36);
    auto* size = makePictureButton(this, "LevelSizeButton", glyphIcon("W H"), "Level size");
    size->setIconSize(QSize(16, 16));
    // Connects a signal to a signal: the column only reports the click and whoever owns it decides
    // what happens.
    connect(size, &QToolButton::clicked, this, &LevelSideColumn::levelSizeClicked);
    // The stretch of 1 gives the number field the width that the two buttons leave.
    goRow->addWidget(levelNumber_, 1);
    goRow->addWidget(go);
    goRow->addWidget(size);
    l->addLayout(goRow);

    // Puts two buttons side by side as the next row. Rows appear in the order of the calls, so
    // moving a call moves its row.
    auto addPair = [&](QToolButton* a, QToolButton* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        l->addLayout(row);
    };
    QStyle* s = style();
    auto* prev = makePictureButton(this, "BitBtn1", s->standardIcon(QStyle::SP_ArrowLeft), "Previous level");
    auto* next = makePictureButton(this, "BitBtn2", s->standardIcon(QStyle::SP_ArrowRight), "Next level");
    addPair(prev, next);
    auto* zoomIn = makePictureButton(this, "BitBtn3", glyphIcon("+"), "Zoom in");
    auto* zoomOut = makePictureButton(this, "BitBtn4", glyphIcon(QString(QChar(0x2212))), "Zoom out");
    connect(zoomIn, &QToolButton::clicked, &parts.viewArea, &LevelViewArea::zoomIn);
    connect(zoomOut, &QToolButton::clicked, &parts.viewArea, &LevelViewArea::zoomOut);
    addPair(zoomIn, zoomOut);
    auto* clear = makePictureButton(this, "BitBtn8", s->standardIcon(QStyle::SP_TrashIcon), "Clear the level");
    auto* test = makePictureButton(this, "BitBtn7", s->standardIcon(QStyle::SP_MediaPlay), "Try the level in the game");
    // Local references let the lambda below capture the document and the prompts themselves and
    // not the parts struct, which need not outlive the constructor. Both objects must outlive the
    // column, since the connection ends only with the column or the button.
    LevelDocument& document = parts.document;
    kit::Prompts& prompts = parts.prompts;
    connect(clear, &QToolButton::clicked, this, [&document, &prompts] {
        kit::runAction(prompts, [&document, &prompts] { levels::clearLevel(document, prompts); });
    });
    connect(test, &QToolButton::clicked, &parts.launches, &LevelLaunches::testLevel);
    addPair(clear, test);
    auto* bd4 = makePictureButton(this, "BitBtn9", glyphIcon("BD4"), "Export to BoulderDash 4");
    connect(bd4, &QToolButton::clicked, &parts.launches, &LevelLaunches::exportToBd4);
    auto* spare = makePictureButton(this, "BitBtn5", s->standardIcon(QStyle::SP_FileIcon), "This button has no action");
    addPair(bd4, spare);

    auto* yam = new QPushButton("Yam", this);
    yam->setObjectName("Button28");
    connect(yam, &QPushButton::clicked, this, &LevelSideColumn::yamClicked);
    l->addWidget(yam);

    auto* levelLabel = new QLabel("Level 1", this);
    levelLabel->setObjectName("Label8");
    l->addWidget(levelLabel);
    auto* collect = new QLabel("Diamonds to collect:", this);
    collect->setWordWrap(true);
    l->addWidget(collect);
    diamondsEdit_ = new QLineEdit("0", this);
    diamondsEdit_->setObjectName("Edit1");
    // palette() returns a copy, so the colours take effect only when it is set back.
    QPalette ep = diamondsEdit_->palette();
    ep.setColor(QPalette::Base, Qt::black);
    ep.setColor(QPalette::Text, Qt::white);
    diamondsEdit_->setPalette(ep);
    // Works on the edit just created and on the document, so it has to come after the edit.
    diamonds_ = new DiamondsField(parts.document, parts.prompts, diamondsEdit_);
    l->addWidget(diamondsEdit_);

    // Created after the widgets it is given and before the connections to Go, Previous and Next,
    // which need it as their receiver.
    navigation_ = new LevelNavigation(parts.document, levelNumber_, levelLabel, parts.offsetLabel, this);
    connect(go, &QPushButton::clicked, navigation_, &LevelNavigation::goToChosenLevel);
    connect(prev, &QToolButton::clicked, navigation_, &LevelNavigation::goToPreviousLevel);
    connect(next, &QToolButton::clicked, navigation_, &LevelNavigation::goToNextLevel);

    // The picker's widgets become children of the column, which from then on deletes them along
    // with itself under Qt's parent rule.
    parts.picker.picture()->setParent(this);
    parts.picker.palette()->setParent(this);
    l->addWidget(parts.picker.picture());
    // The only stretch in the column, so the palette takes the spare height and the rows above
    // keep theirs.
    l->addWidget(parts.picker.palette(), 1);
}
