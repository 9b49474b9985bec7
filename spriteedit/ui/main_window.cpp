/*
 * Assembles the sprite editor's window and carries its commands from menus, buttons, dropped files
 * and keys to the sheet's document. Construction builds the menus first and the body second,
 * because the body's view and tools add their own items to menus that must already exist. Opening,
 * saving and exporting run through the window's prompts, and a held tool drag is ended before the
 * document is touched. Presses in the cell view go to the tools, or to the palette in pick mode.
 * Settings are read from the folder current at construction and written back once a close has been
 * agreed to.
 */
#include "spriteedit/ui/main_window.h"

#include <QCloseEvent>
#include <QFrame>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPushButton>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/ui/document_state.h"
#include "common/ui/document_title.h"
#include "common/ui/file_drops.h"
#include "common/ui/file_menu.h"
#include "common/ui/help_menu.h"
#include "common/ui/run_action.h"
#include "spriteedit/ui/cell_list.h"
#include "spriteedit/ui/cell_view.h"
#include "spriteedit/ui/options_panel.h"
#include "spriteedit/ui/paint_panel.h"
#include "spriteedit/ui/sprite_map.h"
#include "spriteedit/ui/tools/sprite_tools.h"

namespace spriteedit {

namespace {

// Each label is followed by its patterns, with several patterns joined by a semicolon. The window
// tests compare the whole text, so a reworded label has to change there as well.
constexpr const char* kSheetFilter = "Graphische Bestanden|*.bmp;*.iff|Bitmap|*.bmp|IFF ILBM|*.iff|All Files|*.*";
constexpr const char* kLibraryFilter = "Image Library|*.iml";

// The parent owns the button, so callers may drop the pointer once it is laid out and connected.
// The object name is what the tests search for.
QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// Members are initialised in the order the header declares them, not in the order written here:
// openPrompts_ has to be declared before prompts_, which is bound to the object it owns.
MainWindow::MainWindow(kit::Prompts& prompts, QWidget* parent)
    : QMainWindow(parent),
      openPrompts_(std::make_unique<kit::OpenPrompts>(prompts)),
      recent_(std::make_unique<kit::RecentFiles>(std::filesystem::current_path() / kSettingsFileName)),
      prompts_(*openPrompts_),
      document_(new SheetDocument(this)) {
    // Hooked up before any sheet can be opened, so that files chosen in the dialog and files given
    // to openFile() both reach the recent list.
    openPrompts_->recordOpens(recent_.get());
    // The title names the sheet's file and marks unsaved changes.
    (new kit::DocumentTitle(this, "Vesper Editor V 0.06 beta"))->follow(&document_->state());
    resize(824, 612);
    // The window must be able to hold the focus itself, as keyPressEvent() leaves keys alone while
    // a control has it.
    setFocusPolicy(Qt::StrongFocus);
    // Qt shows the modified mark at the "[*]" in the title, so this link is what makes the mark
    // come and go.
    connect(&document_->state(), &kit::DocumentState::modifiedChanged, this, &QWidget::setWindowModified);
    // The order matters: buildBody() dereferences viewMenu_ and toolsMenu_, which are null until
    // buildMenus() has set them.
    buildMenus();
    buildBody();
    kit::FileDrops::install(this, [this](const QString& f) { openFile(f); });

    std::error_code ec;
    // The folder is fixed here, so a later change of the working folder does not send the settings
    // written at close somewhere else.
    settingsFolder_ = std::filesystem::current_path(ec);
    const SpriteSettings settings = loadSpriteSettings(settingsPath());
    options_->showSettings(settings);
    view_->setGridShown(settings.grid);
    document_->recovery().reportTo(prompts_);
    // Comes last, because the callbacks need a finished window: recovering ends a tool drag and
    // fills the document, and saving reads the start folder from the Options panel.
    kit::offerRecovery(prompts_, "spriteedit",
                       {{"sheet", [this](const kit::Bytes& data, const QString& path) { recover(data, path); },
                         [this] { return &document_->state(); }, [this] { return saveSheetAs(); }}});
}

MainWindow::~MainWindow() = default;

int MainWindow::currentColour() const { return paint_->currentColour(); }
bool MainWindow::pickMode() const { return paint_->picking(); }
// Panels count from 1, so panel 1 is status_[0]. The number is not checked; callers must stay
// within 1 to 4.
QString MainWindow::statusText(int panel) const { return status_[panel - 1]->text(); }

void MainWindow::buildMenus() {
    QMenu* file = menuBar()->addMenu("File");
    QAction* about = file->addAction("About");
    about->setObjectName("About1");
    file->addSeparator();
    QAction* exit = file->addAction("Exit");
    exit->setObjectName("Exit1");
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // about_ is still null while the menus are built. The handler reads it when triggered, by
    // which time buildBody() has made the panel.
    connect(about, &QAction::triggered, this, [this] { about_->toggle(); });
    connect(exit, &QAction::triggered, this, &QWidget::close);
    // The desktop's keys for the window's own commands; being shortcuts, they no longer close it.
    kit::FileCommands commands;
    commands.open = {[this] { openSheet(); }, "&Load Vesper-Map..."};
    // "Save" is bound to the image library and "save as" to the sheet, so Ctrl+S exports the
    // library and Ctrl+Shift+S saves the bitmap.
    commands.save = {[this] { saveImageLibrary(); }, "&Save Imagelib..."};
    commands.saveAs = {[this] { saveSheetAs(); }, "Save &Bmp..."};
    commands.recent = recent_.get();
    commands.openFile = [this](const QString& f) { openFile(f); };
    // About and Exit are in the menu already, and these commands still end up above them: load,
    // recent files, the two saves, then About and Exit.
    kit::addFileCommands(file, this, commands);

    QMenu* edit = menuBar()->addMenu("Edit");
    edit->setObjectName("Edit1");
    QUndoStack& stack = document_->undoStack();
    // Actions made by the stack follow its enabled state and step names by themselves.
    QAction* undo = stack.createUndoAction(this);
    undo->setObjectName("Undo1");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = stack.createRedoAction(this);
    redo->setObjectName("Redo1");
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // A stroke still held down is finished first, so that it is the step undone.
    for (QAction* a : {undo, redo}) disconnect(a, &QAction::triggered, &stack, nullptr);
    // The action's own link to the stack was cut above. With it left in place, one trigger would
    // undo two steps.
    connect(undo, &QAction::triggered, this, [this, &stack] {
        endToolDrag();
        stack.undo();
    });
    connect(redo, &QAction::triggered, this, [this, &stack] {
        endToolDrag();
        stack.redo();
    });
    edit->addAction(undo);
    edit->addAction(redo);

    // Both menus are kept as members because they are completed later: the cell view adds its
    // items here and the tools add theirs to Tools.
    viewMenu_ = menuBar()->addMenu("View");
    viewMenu_->setObjectName("View1");
    toolsMenu_ = menuBar()->addMenu("Tools");
    QAction* pick = toolsMenu_->addAction("Pick Color");
    pick->setObjectName("PickColor1");
    pick->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* options = toolsMenu_->addAction("Options");
    options->setObjectName("Options1");
    connect(pick, &QAction::triggered, this, [this] { paint_->togglePicking(); });
    connect(options, &QAction::triggered, this, [this] { options_->showPanel(); });
}

// Creation order follows the dependencies: the paint panel takes the view, and the tools take the
// view and read their colour from the paint panel.
void MainWindow::buildBody() {
    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* outer = new QVBoxLayout(central);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);

    // Tool bar.
    auto* bar = new QFrame(central);
    bar->setObjectName("ToolBar");
    bar->setFrameStyle(QFrame::Panel | QFrame::Raised);
    auto* barLayout = new QHBoxLayout(bar);
    barLayout->setContentsMargins(4, 2, 4, 2);
    QPushButton* load = button("Load Vesper-Map", "LoadBtn", bar);
    QPushButton* saveLib = button("Save Imagelib", "SaveLibBtn", bar);
    QPushButton* saveBmp = button("Save Bmp", "SavebmpBtn", bar);
    QPushButton* refresh = button("Refresh All", "RefreshAllBtn", bar);
    for (QPushButton* b : {load, saveLib, saveBmp, refresh}) barLayout->addWidget(b);
    barLayout->addStretch();
    outer->addWidget(bar);
    connect(load, &QPushButton::clicked, this, [this] { openSheet(); });
    connect(saveLib, &QPushButton::clicked, this, [this] { saveImageLibrary(); });
    connect(saveBmp, &QPushButton::clicked, this, [this] { saveSheetAs(); });

    auto* body = new QWidget(central);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    outer->addWidget(body, 1);

    // Left: the thumbnail over the cell list; middle: the zoomed view, with room below it for
    // the sprite map to open in.
    cellList_ = new CellList(*document_, body);
    columns->addWidget(cellList_);
    auto* middle = new QVBoxLayout;
    middle->setSpacing(0);
    view_ = new CellView(*document_, body);
    middle->addWidget(view_, 1);
    // An empty widget that keeps space free in the layout. The sprite map lies over it without
    // being in the layout itself, so it can be dragged away.
    mapPlace_ = new QWidget(body);
    middle->addWidget(mapPlace_);
    columns->addLayout(middle, 1);
    view_->addViewItems(*viewMenu_, *this);

    // Right: the zoom, the colours, Clear and Revert.
    paint_ = new PaintPanel(*document_, *view_, body);
    columns->addWidget(paint_);

    // Status bar of four panels.
    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    setStatusBar(status);
    const char* texts[4] = {"Co:", "Status", "", ""};
    for (int i = 0; i < 4; ++i) {
        status_[i] = new QLabel(texts[i], status);
        status_[i]->setObjectName(QString("StatusPanel%1").arg(i + 1));
        status_[i]->setMinimumWidth(90);
        // The third panel takes the spare width because it shows the note about an opened sheet,
        // which can be a whole sentence.
        status->addWidget(status_[i], i == 2 ? 1 : 0);
    }

    // Floating panels over the body.
    map_ = new SpriteMapPanel(*document_, body);
    mapPlace_->setFixedHeight(map_->height());
    // Recording the starting position makes the map count as not yet moved, so the first layout
    // pass takes it to its place below the view.
    mapPlacedAt_ = map_->pos();
    mapPlace_->installEventFilter(this);
    connect(map_, &SpriteMapPanel::cellChosen, cellList_, &CellList::selectCell);
    connect(map_, &SpriteMapPanel::hovered, status_[3], &QLabel::setText);
    connect(refresh, &QPushButton::clicked, map_, &SpriteMapPanel::refresh);
    options_ = new OptionsPanel(body);
    options_->move(200, 60);
    // Hidden explicitly, since a child widget would otherwise appear together with the window.
    options_->hide();
    about_ = new AboutPanel(body);
    about_->move(230, 100);
    about_->hide();

    // The cell view's mouse goes to the tools, or in pick mode to the palette.
    tools_ = new SpriteTools(*document_, *view_,
                             {[this] { return paint_->currentColour(); }, [this] { status_[1]->setText("Modified"); }},
                             this);
    tools_->install(*this, *toolsMenu_);
    connect(view_, &CellView::cursorMoved, this,
            [this](QPoint p) { status_[0]->setText(QString("Co %1,%2").arg(p.x()).arg(p.y())); });
    connect(view_, &CellView::pressed, this, [this](const kit::tools::ToolEvent& e) {
        // A pick uses up the press: the tools do not see it and the status does not turn to
        // "Modified". The moves and the release that follow still reach the tools, which then have
        // no press to go with them.
        if (paint_->picking()) {
            paint_->pickAt(e.at);
            return;
        }
        status_[1]->setText("Modified");
        tools_->press(e);
    });
    connect(view_, &CellView::moved, tools_, &SpriteTools::move);
    connect(view_, &CellView::released, tools_, &SpriteTools::release);
    connect(document_, &SheetDocument::sheetReplaced, this, &MainWindow::showOpened);
    // Help comes last, after the tools' Cell menu.
    kit::addHelpMenu(menuBar(), this, kit::desktopLauncher(), prompts_, [this] { about_->toggle(); });
}

// ---- Files ----

void MainWindow::openFile(const QString& file) {
    // Runs the whole of openSheet() with the file standing in for the dialog's answer, so the
    // question about unsaved edits and the error reports are the same.
    openPrompts_->openWith(file, [this] { openSheet(); });
}

void MainWindow::openSheet() {
    // Before the question, so that a stroke still held counts as an edit when the modified state
    // is looked at.
    endToolDrag();
    // Returning here leaves the sheet and its edits alone. The callback lets the user save first;
    // it gives false when that save is cancelled or fails.
    if (!kit::confirmDiscard(prompts_, document_->state(), kit::Discarding::Opening, [this] { return saveSheetAs(); }))
        return;
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        request.filter = kSheetFilter;
        request.startFolder = options_->bitmapStartFolder();
        const auto file = prompts_.openFile(request);
        if (!file) return;
        // Repeated right before the sheet is replaced, in case a drag has begun since the first
        // call.
        endToolDrag();
        document_->open(*file);  // a refused file leaves the sheet as it was
    });
}

// An empty note is shown too, which clears what the previous sheet left in the panel.
void MainWindow::showOpened(const QString& note) { status_[2]->setText(note); }

// Unlike openSheet() it asks nothing about unsaved edits; the constructor offers it before the
// user can have made any.
void MainWindow::recover(const kit::Bytes& content, const QString& realPath) {
    endToolDrag();
    document_->recover(content, realPath);
}

bool MainWindow::saveSheetAs() {
    bool saved = false;
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        request.confirmOverwrite = true;
        request.startFolder = options_->bitmapStartFolder();
        const auto file = prompts_.saveFile(request);
        if (!file) return;
        endToolDrag();
        document_->save(*file);
        // Reached after save() has returned. A cancelled dialog or a save that throws skips it, so
        // confirmDiscard() is not told that the edits are on disk.
        saved = true;
    });
    return saved;
}

void MainWindow::saveImageLibrary() {
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        request.filter = kLibraryFilter;
        request.defaultSuffix = "iml";
        request.confirmOverwrite = true;
        request.startFolder = options_->libraryStartFolder();
        const auto file = prompts_.saveFile(request);
        if (!file) return;
        endToolDrag();
        // The panel keeps separate sprite numbers for 16- and 32-pixel sheets, so the loaded
        // sheet's cell size picks which one is used.
        document_->exportLibrary(*file, options_->sprites(sheet().cellSize), options_->allColoursUsed());
    });
}

void MainWindow::endToolDrag() {
    // tools_ is null until late in buildBody(), hence the check.
    if (tools_) tools_->cancel();
}

// ---- Closing ----

void MainWindow::saveSettings() {
    // A failed write is reported and goes no further, so it does not stop the close that called
    // it.
    kit::runAction(prompts_, [&] {
        SpriteSettings settings = options_->settings();
        // The grid switch belongs to the view, not to the Options panel, so it has to be added
        // before writing.
        settings.grid = view_->gridShown();
        saveSpriteSettings(settingsPath(), settings);
    });
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // The sprite map opens below the view, beside it rather than over it, and follows its place
    // as the window is resized until it is moved elsewhere.
    if (watched == mapPlace_ && (e->type() == QEvent::Move || e->type() == QEvent::Resize) &&
        map_->pos() == mapPlacedAt_) {
        // With the map last put at (140, 330) and its place now at (140, 450), the map follows to
        // (140, 450). Had the user dragged it to (150, 330), the comparison above would fail and
        // it would stay.
        mapPlacedAt_ = mapPlace_->pos();
        map_->move(mapPlacedAt_);
    }
    // The event is passed on in either case, so the placeholder still gets its own move or resize.
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::closeEvent(QCloseEvent* e) {
    endToolDrag();
    if (!kit::confirmDiscard(prompts_, document_->state(), kit::Discarding::Closing,
                             [this] { return saveSheetAs(); })) {
        e->ignore();
        return;
    }
    // Settings and recovery data are touched after the user has agreed to close; a cancelled close
    // must leave the recovery data in place.
    saveSettings();
    document_->discardRecovery();  // saved or given up
    e->accept();
}

bool MainWindow::isShortcut(int key, Qt::KeyboardModifiers modifiers) const {
    // Other modifier bits, such as the one for the numeric keypad, are masked off because they
    // would make an otherwise equal sequence differ.
    const QKeySequence pressed(
        QKeyCombination(modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier),
                        static_cast<Qt::Key>(key)));
    // Looks through the actions of the window and its children whatever their state, and through
    // each of their sequences: Ctrl+Y is found as the second one of redo.
    for (const QAction* a : findChildren<QAction*>())
        for (const QKeySequence& s : a->shortcuts())
            if (s == pressed) return true;
    return false;
}

// Not the Ctrl key alone (the start of every shortcut) and not a shortcut of the window, even
// one whose item is disabled (Ctrl+Z with nothing to undo), so that a shortcut never loses the
// unsaved edits.
void MainWindow::closeOnCtrlKey(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Shift or Alt beside Ctrl makes the comparison fail: Ctrl+W closes the window, while
    // Ctrl+Shift+Q does nothing here.
    if (held != Qt::ControlModifier || key == Qt::Key_Control || isShortcut(key, modifiers)) return;
    // Goes through closeEvent(), so unsaved edits are still asked about.
    close();
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    // Only keys pressed while the window itself has the focus; a control's keys are its own.
    QWidget* focus = focusWidget();
    if (focus && focus != this) return QMainWindow::keyPressEvent(e);
    // The tools are asked first, and a key they take does not go on to closeOnCtrlKey(). They get
    // the key without its modifiers.
    if (tools_->key(e->key())) return;
    closeOnCtrlKey(e->key(), e->modifiers());
}

}  // namespace spriteedit
