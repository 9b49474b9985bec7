/*
 * Builds the level editor page and wires its parts together around one LevelDocument, which holds
 * the level set and its undo stack. Mouse events from the view go to the tools; a change of
 * current level in the document comes back as a signal and redraws the labels, fields and view.
 * Opening a set takes a separate path, showOpenedSet(), which holds back that signal's redraw and
 * shows level 1 itself. Parts are made in a fixed order, because several receive pointers to
 * earlier ones, while button handlers that need later parts look them up when clicked.
 */
#include "animed/levels/ui/level_page.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>
#include <algorithm>
#include <optional>

#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/level_check_control.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_navigation.h"
#include "animed/levels/ui/level_status_bar.h"
#include "animed/levels/ui/level_tools.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/score_panel.h"
#include "animed/levels/ui/tools/select_tool.h"
#include "animed/levels/ui/whole_level_actions.h"
#include "animed/levels/ui/yam_editor.h"
#include "common/core/flag_scope.h"
#include "common/ui/number_field.h"
#include "common/ui/picture_button.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"
#include "common/ui/undo_keys.h"

namespace {

// Used twice: as the fixed width of the left column and as the left margin of the bottom row, so
// that the yam boxes start where the view does.
constexpr int kLeftColumnWidth = 112;

using kit::glyphIcon;
using kit::makePictureButton;

}  // namespace

// The order matters: build() hands *document_ to the parts, connectDocument() connects signals of
// parts that build() made, and watchUndoKeys() needs the finished fields.
LevelPage::LevelPage(const Deps& deps, QWidget* parent) : QWidget(parent), deps_(deps) {
    document_ = new LevelDocument(this);
    build();
    connectDocument();
    // Moving the focus ends a typing session.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focusWatch_ = connect(app, &QApplication::focusChanged, this, [this] { document_->endTypingSession(); });
    watchUndoKeys();
}

// The base class destructors delete the children, document_ among them, and the focus can move
// while they go. Cutting the connection first keeps the handler from calling a document that is
// already deleted.
LevelPage::~LevelPage() { disconnect(focusWatch_); }

// Makes the parts in order of need: the view area, palette, tools and launches come before the
// bars, whose buttons and tool bar are connected to them directly.
void LevelPage::build() {
    setObjectName("LevelPage");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    viewArea_ = new LevelViewArea(*document_, deps_.objectStrip, deps_.lastObjectCode, this);
    viewArea_->view()->onDrawFailure = [this](const QString& text) { deps_.prompts.error(text); };
    picker_ = new ObjectPicker(deps_.library, deps_.objectStrip, deps_.lastObjectCode, this);
    // The tools get a function rather than a code, so that each use reads the object selected in
    // the palette at that moment.
    tools_ = new levels::LevelTools(
        *document_, deps_.prompts, *viewArea_, [this] { return picker_->selectedObject(); }, this);
    launches_ = new LevelLaunches(*document_, deps_.prompts, deps_.launcher, this);

    // The top bar has to be built before the left column: it makes offsetLabel_, which
    // buildLeftColumn() passes on to LevelNavigation.
    outer->addWidget(buildTopBar());
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(buildLeftColumn());
    middle->addWidget(viewArea_->scrollBox(), 1);
    outer->addLayout(middle, 1);

    // The commands end a successful open by calling back into showOpenedSet(), so that the page
    // decides how a new set is shown.
    fileCommands_ = new LevelFileCommands(
        *document_, deps_.prompts, *viewArea_, [this](bool sizeInStatus) { showOpenedSet(sizeInStatus); }, this);

    properties_ = new PropertiesPanel(*document_, viewArea_->view());
    properties_->move(60, 60);
    // Borrows the label that otherwise gives the level's offset in its file.
    properties_->onDragged = [this](const QString& distance) { offsetLabel_->setText(distance); };

    outer->addWidget(buildBottom());
    statusBar_ = new LevelStatusBar(*document_, *viewArea_, this);
    outer->addWidget(statusBar_);
    // While Select is the tool, the status bar gives the size of the selection.
    connect(tools_, &levels::LevelTools::toolStateChanged, statusBar_, [this] {
        // Compares addresses, not kinds: Select is current when both references name the same tool
        // object. For other tools nullopt is passed, so no selection size is given.
        const bool selecting = &tools_->current() == &tools_->select();
        statusBar_->showSelection(selecting ? std::optional<QSize>(tools_->select().selection().size()) : std::nullopt);
    });

    about_ = new AboutPanel(this);
    about_->move(160, 90);
}

QWidget* LevelPage::buildTopBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName("Panel14");
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(4, 2, 4, 2);
    auto* open =
        makePictureButton(bar, "SpeedButton1", style()->standardIcon(QStyle::SP_DialogOpenButton), "Open levels");
    // fileCommands_ is still null while this bar is built. The handler captures the page and reads
    // the pointer at the click, when build() has long finished.
    connect(open, &QToolButton::clicked, this, [this] { fileCommands_->openLevels(); });
    l->addWidget(open);
    // The three buttons are one command: each saves the whole set.
    for (const char* name : {"SpeedButton2", "SpeedButton3", "SpeedButton4"}) {
        auto* save = makePictureButton(bar, name, style()->standardIcon(QStyle::SP_DialogSaveButton),
                                       "Save all 100 levels as a level map (.map)");
        connect(save, &QToolButton::clicked, this, [this] { fileCommands_->saveLevels(); });
        l->addWidget(save);
    }
    offsetLabel_ = new QLabel("0", bar);
    offsetLabel_->setObjectName("Label24");
    offsetLabel_->setMinimumWidth(80);
    auto* offsetCaption = new QLabel("Offset:", bar);
    offsetCaption->setObjectName("OffsetCaption");
    for (QLabel* label : {offsetCaption, offsetLabel_})
        label->setToolTip(
            "Where the level shown begins in the file it was read from, in bytes "
            "(while the properties panel's title bar is dragged: how far the pointer moved)");
    l->addSpacing(12);
    l->addWidget(tools_->makeToolBar(bar));
    l->addSpacing(12);
    l->addWidget(offsetCaption);
    l->addWidget(offsetLabel_);
    auto* hollin = new QPushButton("Load Hollin", bar);
    hollin->setObjectName("Button31");
    // An explicit hide() lasts when the bar itself is shown, so the button stays out of sight
    // although its handler is connected.
    hollin->hide();
    connect(hollin, &QPushButton::clicked, this, [this] { fileCommands_->loadHollin(); });
    l->addWidget(hollin);
    l->addStretch(1);
    return bar;
}

QWidget* LevelPage::buildLeftColumn() {
    auto* col = new QFrame(this);
    col->setObjectName("Panel20");
    col->setFixedWidth(kLeftColumnWidth);
    auto* l = new QVBoxLayout(col);
    l->setContentsMargins(3, 3, 3, 3);
    l->setSpacing(3);

    auto* goRow = new QHBoxLayout;
    // The range starts at 0, not 1, because Go accepts 0 and takes it as the first level.
    levelNumber_ = new kit::NumberField(0, 100, col);
    levelNumber_->setObjectName("SpinEdit1");
    levelNumber_->setValue(0);
    auto* go = new QPushButton("Go", col);
    go->setObjectName("Button30");
    go->setFixedWidth(36);
    auto* size = makePictureButton(col, "LevelSizeButton", glyphIcon("W H"), "Level size");
    size->setIconSize(QSize(16, 16));
    // Goes through the page because properties_ is made only after this column; a direct
    // connection here would be given a null receiver.
    connect(size, &QToolButton::clicked, this, [this] { properties_->openLevelSize(); });
    goRow->addWidget(levelNumber_, 1);
    goRow->addWidget(go);
    goRow->addWidget(size);
    l->addLayout(goRow);

    // Puts two buttons side by side in a row of their own; rows appear in the order of the calls.
    auto addPair = [&](QToolButton* a, QToolButton* b) {
        auto* row = new QHBoxLayout;
        row->addWidget(a);
        row->addWidget(b);
        l->addLayout(row);
    };
    QStyle* s = style();
    auto* prev = makePictureButton(col, "BitBtn1", s->standardIcon(QStyle::SP_ArrowLeft), "Previous level");
    auto* next = makePictureButton(col, "BitBtn2", s->standardIcon(QStyle::SP_ArrowRight), "Next level");
    addPair(prev, next);
    auto* zoomIn = makePictureButton(col, "BitBtn3", glyphIcon("+"), "Zoom in");
    auto* zoomOut = makePictureButton(col, "BitBtn4", glyphIcon(QString(QChar(0x2212))), "Zoom out");
    // viewArea_ already exists, so it can be the receiver itself, unlike the parts reached through
    // a lambda.
    connect(zoomIn, &QToolButton::clicked, viewArea_, &LevelViewArea::zoomIn);
    connect(zoomOut, &QToolButton::clicked, viewArea_, &LevelViewArea::zoomOut);
    addPair(zoomIn, zoomOut);
    auto* clear = makePictureButton(col, "BitBtn8", s->standardIcon(QStyle::SP_TrashIcon), "Clear the level");
    auto* test = makePictureButton(col, "BitBtn7", s->standardIcon(QStyle::SP_MediaPlay), "Try the level in the game");
    connect(clear, &QToolButton::clicked, this,
            [this] { kit::runAction(deps_.prompts, [this] { levels::clearLevel(*document_, deps_.prompts); }); });
    connect(test, &QToolButton::clicked, launches_, &LevelLaunches::testLevel);
    addPair(clear, test);
    auto* bd4 = makePictureButton(col, "BitBtn9", glyphIcon("BD4"), "Export to BoulderDash 4");
    connect(bd4, &QToolButton::clicked, launches_, &LevelLaunches::exportToBd4);
    auto* spare = makePictureButton(col, "BitBtn5", s->standardIcon(QStyle::SP_FileIcon), "This button has no action");
    addPair(bd4, spare);

    auto* yam = new QPushButton("Yam", col);
    yam->setObjectName("Button28");
    // Refills the yam boxes and score fields from the current level, the same two calls that
    // follow each drawing of the level. Both panels are made later, in buildBottom().
    connect(yam, &QPushButton::clicked, this, [this] {
        yam_->showYam();
        scores_->load(document_->currentHeader());
    });
    l->addWidget(yam);

    levelLabel_ = new QLabel("Level 1", col);
    levelLabel_->setObjectName("Label8");
    l->addWidget(levelLabel_);
    auto* collect = new QLabel("Diamonds to collect:", col);
    collect->setWordWrap(true);
    l->addWidget(collect);
    diamondsEdit_ = new QLineEdit("0", col);
    diamondsEdit_->setObjectName("Edit1");
    QPalette ep = diamondsEdit_->palette();
    ep.setColor(QPalette::Base, Qt::black);
    ep.setColor(QPalette::Text, Qt::white);
    diamondsEdit_->setPalette(ep);
    diamonds_ = new DiamondsField(*document_, deps_.prompts, diamondsEdit_);
    l->addWidget(diamondsEdit_);

    // Needs the number field and both labels, so it is made once they exist. Go, Previous and Next
    // were created further up but can be connected only now.
    navigation_ = new LevelNavigation(*document_, levelNumber_, levelLabel_, offsetLabel_, this);
    connect(go, &QPushButton::clicked, navigation_, &LevelNavigation::goToChosenLevel);
    connect(prev, &QToolButton::clicked, navigation_, &LevelNavigation::goToPreviousLevel);
    connect(next, &QToolButton::clicked, navigation_, &LevelNavigation::goToNextLevel);

    // The palette's widgets were made with the picker before this column existed, so they are
    // moved into it here. The stretch of 1 lets the list take the height left over.
    picker_->picture()->setParent(col);
    picker_->palette()->setParent(col);
    l->addWidget(picker_->picture());
    l->addWidget(picker_->palette(), 1);
    return col;
}

QWidget* LevelPage::buildBottom() {
    auto* bottom = new QWidget(this);
    // As tall as the yam boxes and the score panel's five rows need, no taller.
    bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* l = new QHBoxLayout(bottom);
    // The left margin keeps the area under the left column empty.
    l->setContentsMargins(kLeftColumnWidth, 2, 2, 2);
    yam_ = new YamEditor(
        *document_, deps_.objectStrip, [this] { return picker_->selectedObject(); }, l, bottom);
    scores_ = new ScorePanel(*document_, bottom);
    l->addWidget(scores_);
    l->addStretch(1);
    return bottom;
}

// Connects the two directions of traffic: input from the view to the tools and status bar, and
// changes in the document back to what the page shows.
void LevelPage::connectDocument() {
    connect(viewArea_, &LevelViewArea::mousePressed, tools_, &levels::LevelTools::press);
    connect(viewArea_, &LevelViewArea::mouseReleased, tools_, &levels::LevelTools::release);
    connect(viewArea_, &LevelViewArea::mouseMoved, this, [this](const levels::ToolEvent& e) {
        // While the properties panel is being dragged, pointer moves belong to the panel; passing
        // them on would let the current tool follow the drag across the level.
        if (!properties_->dragging()) tools_->move(e);
    });
    connect(viewArea_, &LevelViewArea::cursorMoved, this, [this](int column, int row) {
        if (!properties_->dragging()) statusBar_->showCursor(column, row);
    });
    // Every whole drawing of the level draws its yam boxes and score fields too.
    connect(viewArea_, &LevelViewArea::levelDrawn, this, [this] {
        yam_->showYam();
        scores_->load(document_->currentHeader());
    });
    connect(document_, &LevelDocument::currentLevelChanged, this, [this] {
        // showOpenedSet() also changes the current level, but before the tiles are fitted and the
        // view is ready. It does the showing itself, so this redraw is left out.
        if (!showingOpened_) showLevel();
    });
    // A recovered set is shown as an opened one.
    connect(document_, &LevelDocument::setReplaced, this, [this] {
        // During an open the file commands call showOpenedSet() when they are done; reacting here
        // too would show the set twice, the first time in the middle of the sequence.
        if (fileCommands_->opening()) return;
        viewArea_->fillScrollBox();
        showOpenedSet(true);
    });
}

// For the three number fields the function passed along reports whether the field's own editor has
// something to undo or redo. It captures the pointer by value, since it outlives the loop.
void LevelPage::watchUndoKeys() {
    // The score fields and the diamonds field undo through the document's steps, never as text.
    for (int i = 0; i < 15; ++i) kit::leaveUndoKeysToWindow(scores_->box(i));
    kit::leaveUndoKeysToWindow(diamondsEdit_);
    // The size fields are read by Apply only, the level number by Go only; while they hold
    // typing of their own they undo it.
    for (kit::NumberField* f : {properties_->widthEdit(), properties_->heightEdit(), levelNumber_})
        kit::leaveUndoKeysToWindow(
            f, [f](bool redo) { return redo ? f->editor()->isRedoAvailable() : f->editor()->isUndoAvailable(); });
}

// Moves the floating panels to the window while keeping each one shown or hidden as it was.
// Without a window they stay where they are.
void LevelPage::attachFloatingPanels(QWidget* window) {
    if (!window) return;
    for (QWidget* panel : {static_cast<QWidget*>(properties_), static_cast<QWidget*>(about_)}) {
        // Must be read before setParent(), which hides a widget. isHidden() is asked because
        // isVisible() would also be false for a shown panel whose parent is not on screen yet.
        const bool shown = !panel->isHidden();
        panel->setParent(window);
        panel->setVisible(shown);
        if (shown) panel->raise();
    }
}

void LevelPage::refillObjectPalette() { picker_->refill(); }

void LevelPage::redrawFromObjectStrip() {
    picker_->showSelectedObject();
    // Before the first set has been shown the view is not ready, and only the palette picture is
    // renewed.
    if (viewArea_->ready()) drawLevel();
}

QMenu* LevelPage::levelMenu(QMenuBar* bar) {
    // Looks for the menu by object name among the bar's direct children. This lets addLevelMenu()
    // and addEditingMenus() run in either order and still share one menu.
    auto* level = bar->findChild<QMenu*>("Level1", Qt::FindDirectChildrenOnly);
    if (!level) {
        level = bar->addMenu("&Level");
        level->setObjectName("Level1");
    }
    return level;
}

void LevelPage::addViewItems(QMenu* view, const std::filesystem::path& settings) {
    viewArea_->addShowGridItem(view, settings, deps_.prompts, this);
}

void LevelPage::addLevelMenu(QMenuBar* bar) {
    QAction* check = levelMenu(bar)->addAction("Check Levels...");
    check->setObjectName("CheckLevels1");
    connect(check, &QAction::triggered, levelCheck(), &LevelCheckControl::openList);
}

void LevelPage::addEditingMenus(QMenuBar* bar, QMenu* edit) {
    // Without an Edit menu only its items are left out; the Level and Tools menus are still
    // filled.
    if (edit) tools_->addEditItems(edit);
    QMenu* level = levelMenu(bar);
    QAction* size = level->addAction("Level Size...");
    size->setObjectName("LevelSize1");
    connect(size, &QAction::triggered, properties_, &PropertiesPanel::openLevelSize);
    levels::addWholeLevelItems(level, *document_, deps_.prompts, this);
    tools_->addToolsMenu(bar);
}

QString LevelPage::statusText(int panel) const { return statusBar_->panelText(panel); }
LevelCheckControl* LevelPage::levelCheck() const { return statusBar_->levelCheck(); }
QFrame* LevelPage::convertPanel() const { return fileCommands_->progressPanel(); }
QProgressBar* LevelPage::gauge() const { return fileCommands_->gauge(); }

void LevelPage::drawLevel() { viewArea_->drawLevel(); }

// Runs when the current level changes. The tiles are fitted before drawing, since the new level
// may have another size; the drawing also refreshes yam boxes and scores through levelDrawn. The
// tools are told last, when the level is on view.
void LevelPage::showLevel() {
    navigation_->showCurrentLevel();
    viewArea_->fitTiles();
    diamonds_->load();
    statusBar_->showSize();
    drawLevel();
    tools_->levelShown();
}

void LevelPage::showOpenedSet(bool sizeInStatus) {
    {
        // Set only for this block: the change to level 1 must not start showLevel(), but later
        // changes of level must.
        const kit::FlagScope showing(showingOpened_);
        document_->setCurrentLevel(1);
    }
    // Each opened set starts with object 1 selected, whatever was selected before.
    picker_->selectObject(1);
    viewArea_->fitTiles();
    if (sizeInStatus) statusBar_->showSize();
    diamonds_->load();
    navigation_->showCurrentLevel();
    // Marks the view ready before the first drawing; from here on redrawFromObjectStrip() draws
    // the level as well.
    viewArea_->setReady();
    drawLevel();
    statusBar_->levelCheck()->levelChanged();
    tools_->levelShown();
}
