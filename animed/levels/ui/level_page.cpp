#include "animed/levels/ui/level_page.h"

#include <QApplication>
#include <QFrame>
#include <QHBoxLayout>
#include <QLineEdit>
#include <QProgressBar>
#include <QScrollArea>
#include <QVBoxLayout>
#include <optional>

#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/level_check_control.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_menus.h"
#include "animed/levels/ui/level_navigation.h"
#include "animed/levels/ui/level_side_column.h"
#include "animed/levels/ui/level_status_bar.h"
#include "animed/levels/ui/level_tools.h"
#include "animed/levels/ui/level_top_bar.h"
#include "animed/levels/ui/level_view.h"
#include "animed/levels/ui/level_view_area.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/levels/ui/properties_panel.h"
#include "animed/levels/ui/score_panel.h"
#include "animed/levels/ui/tools/select_tool.h"
#include "animed/levels/ui/yam_editor.h"
#include "common/core/flag_scope.h"
#include "common/ui/number_field.h"
#include "common/ui/prompts.h"
#include "common/ui/undo_keys.h"

LevelPage::LevelPage(const Deps& deps, QWidget* parent) : QWidget(parent), deps_(deps) {
    document_ = new LevelDocument(this);
    build();
    connectDocument();
    // Moving the focus ends a typing session.
    if (auto* app = qobject_cast<QApplication*>(QCoreApplication::instance()))
        focusWatch_ = connect(app, &QApplication::focusChanged, this, [this] { document_->endTypingSession(); });
    watchUndoKeys();
}

LevelPage::~LevelPage() { disconnect(focusWatch_); }

void LevelPage::build() {
    setObjectName("LevelPage");
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    viewArea_ = new LevelViewArea(*document_, deps_.objectStrip, deps_.lastObjectCode, this);
    viewArea_->view()->onDrawFailure = [this](const QString& text) { deps_.prompts.error(text); };
    picker_ = new ObjectPicker(deps_.library, deps_.objectStrip, deps_.lastObjectCode, this);
    tools_ = new levels::LevelTools(
        *document_, deps_.prompts, *viewArea_, [this] { return picker_->selectedObject(); }, this);
    launches_ = new LevelLaunches(*document_, deps_.prompts, deps_.launcher, this);

    auto* topBar = new LevelTopBar(*tools_, this);
    outer->addWidget(topBar);
    sideColumn_ =
        new LevelSideColumn({*document_, deps_.prompts, *viewArea_, *launches_, *picker_, topBar->offsetLabel()}, this);
    connect(sideColumn_, &LevelSideColumn::levelSizeClicked, this, [this] { properties_->openLevelSize(); });
    connect(sideColumn_, &LevelSideColumn::yamClicked, this, [this] {
        yam_->showYam();
        scores_->load(document_->currentHeader());
    });
    auto* middle = new QHBoxLayout;
    middle->setSpacing(0);
    middle->addWidget(sideColumn_);
    middle->addWidget(viewArea_->scrollBox(), 1);
    outer->addLayout(middle, 1);

    fileCommands_ = new LevelFileCommands(
        *document_, deps_.prompts, *viewArea_, [this](bool sizeInStatus) { showOpenedSet(sizeInStatus); }, this);
    connect(topBar, &LevelTopBar::openClicked, fileCommands_, &LevelFileCommands::openLevels);
    connect(topBar, &LevelTopBar::saveClicked, fileCommands_, &LevelFileCommands::saveLevels);
    connect(topBar, &LevelTopBar::loadHollinClicked, fileCommands_, &LevelFileCommands::loadHollin);

    properties_ = new PropertiesPanel(*document_, viewArea_->view());
    properties_->move(60, 60);
    properties_->onDragged = [topBar](const QString& distance) { topBar->offsetLabel()->setText(distance); };

    outer->addWidget(buildBottom());
    statusBar_ = new LevelStatusBar(*document_, *viewArea_, this);
    outer->addWidget(statusBar_);
    // While Select is the tool, the status bar gives the size of the selection.
    connect(tools_, &levels::LevelTools::toolStateChanged, statusBar_, [this] {
        const bool selecting = &tools_->current() == &tools_->select();
        statusBar_->showSelection(selecting ? std::optional<QSize>(tools_->select().selection().size()) : std::nullopt);
    });

    about_ = new AboutPanel(this);
    about_->move(160, 90);
    menus_ = new LevelMenus({*document_, deps_.prompts, *tools_, *viewArea_, *properties_, *statusBar_}, this);
}

QWidget* LevelPage::buildBottom() {
    auto* bottom = new QWidget(this);
    // As tall as the yam boxes and the score panel's five rows need, no taller.
    bottom->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
    auto* l = new QHBoxLayout(bottom);
    l->setContentsMargins(LevelSideColumn::kWidth, 2, 2, 2);
    yam_ = new YamEditor(
        *document_, deps_.objectStrip, [this] { return picker_->selectedObject(); }, l, bottom);
    scores_ = new ScorePanel(*document_, bottom);
    l->addWidget(scores_);
    l->addStretch(1);
    return bottom;
}

void LevelPage::connectDocument() {
    connect(viewArea_, &LevelViewArea::mousePressed, tools_, &levels::LevelTools::press);
    connect(viewArea_, &LevelViewArea::mouseReleased, tools_, &levels::LevelTools::release);
    connect(viewArea_, &LevelViewArea::mouseMoved, this, [this](const levels::ToolEvent& e) {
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
        if (!showingOpened_) showLevel();
    });
    // A recovered set is shown as an opened one.
    connect(document_, &LevelDocument::setReplaced, this, [this] {
        if (fileCommands_->opening()) return;
        viewArea_->fillScrollBox();
        showOpenedSet(true);
    });
}

void LevelPage::watchUndoKeys() {
    // The score fields and the diamonds field undo through the document's steps, never as text.
    for (int i = 0; i < 15; ++i) kit::leaveUndoKeysToWindow(scores_->box(i));
    kit::leaveUndoKeysToWindow(sideColumn_->diamondsEdit());
    // The size fields are read by Apply only, the level number by Go only; while they hold
    // typing of their own they undo it.
    for (kit::NumberField* f : {properties_->widthEdit(), properties_->heightEdit(), sideColumn_->levelNumber()})
        kit::leaveUndoKeysToWindow(
            f, [f](bool redo) { return redo ? f->editor()->isRedoAvailable() : f->editor()->isUndoAvailable(); });
}

void LevelPage::attachFloatingPanels(QWidget* window) {
    if (!window) return;
    for (QWidget* panel : {static_cast<QWidget*>(properties_), static_cast<QWidget*>(about_)}) {
        const bool shown = !panel->isHidden();
        panel->setParent(window);
        panel->setVisible(shown);
        if (shown) panel->raise();
    }
}

void LevelPage::refillObjectPalette() { picker_->refill(); }

void LevelPage::redrawFromObjectStrip() {
    picker_->showSelectedObject();
    if (viewArea_->ready()) drawLevel();
}

QString LevelPage::statusText(int panel) const { return statusBar_->panelText(panel); }
LevelNavigation& LevelPage::navigation() const { return sideColumn_->navigation(); }
LevelCheckControl* LevelPage::levelCheck() const { return statusBar_->levelCheck(); }
QFrame* LevelPage::convertPanel() const { return fileCommands_->progressPanel(); }
QProgressBar* LevelPage::gauge() const { return fileCommands_->gauge(); }

void LevelPage::drawLevel() { viewArea_->drawLevel(); }

void LevelPage::showLevel() {
    sideColumn_->navigation().showCurrentLevel();
    viewArea_->fitTiles();
    sideColumn_->diamonds().load();
    statusBar_->showSize();
    drawLevel();
    tools_->levelShown();
}

void LevelPage::showOpenedSet(bool sizeInStatus) {
    {
        const kit::FlagScope showing(showingOpened_);
        document_->setCurrentLevel(1);
    }
    picker_->selectObject(1);
    viewArea_->fitTiles();
    if (sizeInStatus) statusBar_->showSize();
    sideColumn_->diamonds().load();
    sideColumn_->navigation().showCurrentLevel();
    viewArea_->setReady();
    drawLevel();
    statusBar_->levelCheck()->levelChanged();
    tools_->levelShown();
}
