/*
 * Builds the sprite editor's window and turns its mouse, list and menu events into changes of one
 * SpriteSheet. The sheet is loaded in place, because the map, the tools and the undo commands all
 * work on the same object. Painting goes into the sheet's working copy; selecting a cell writes
 * that copy back and loads the next one. Changes that can be undone go through undoStack_, whose
 * commands report back through sheetChanged, and document_ follows the stack to know about unsaved
 * work. Actions that would disturb a stroke in progress call finishStroke first.
 */
#include "spriteedit/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMenuBar>
#include <QPainter>
#include <QStatusBar>
#include <QVBoxLayout>

#include "common/ui/file_drops.h"
#include "common/ui/file_menu.h"
#include "common/ui/help_menu.h"
#include "common/ui/run_action.h"
#include "common/ui/undo_keys.h"
#include "imagelib/image_library.h"
#include "spriteedit/library_export.h"
#include "spriteedit/ui/tools/sprite_tools.h"

namespace spriteedit {

namespace {

// Names and patterns alternate between the bars; several patterns of one entry are parted by
// semicolons.
constexpr const char* kSheetFilter = "Graphische Bestanden|*.bmp;*.iff|Bitmap|*.bmp|IFF ILBM|*.iff|All Files|*.*";
constexpr const char* kLibraryFilter = "Image Library|*.iml";

// Floor division: a position left of or above the view is no pixel of it.
int floorDiv(int a, int b) { return a >= 0 ? a / b : -((-a + b - 1) / b); }

// Encodes the name the way Qt does for the file system, so that names with letters outside ASCII
// reach the file functions in the right bytes.
std::string localPath(const QString& path) { return QFile::encodeName(path).toStdString(); }

QPushButton* button(const QString& text, const char* name, QWidget* parent) {
    auto* b = new QPushButton(text, parent);
    b->setObjectName(name);
    return b;
}

}  // namespace

// prompts_ refers to the object that openPrompts_ owns, so openPrompts_ has to be made first and
// kept as long as the window asks anything.
MainWindow::MainWindow(kit::Prompts& prompts, QWidget* parent)
    : QMainWindow(parent),
      openPrompts_(std::make_unique<kit::OpenPrompts>(prompts)),
      recent_(std::make_unique<kit::RecentFiles>(std::filesystem::current_path() / kSettingsFileName)),
      prompts_(*openPrompts_),
      sheet_(std::make_unique<SpriteSheet>()) {
    openPrompts_->recordOpens(recent_.get());
    // Creates the widgets, undoStack_ and document_, so it comes before FormCreate, which fills
    // the option fields, and before the recovery writer, which needs document_.
    buildWindow();
    kit::FileDrops::install(this, [this](const QString& f) { openFile(f); });
    FormCreate();
    // While the sheet is modified a copy of it is kept for a restart after a crash: the cells
    // with the working copy put back into its cell, as a later selection would.
    recovery_ = new kit::RecoveryWriter(
        *document_, "spriteedit", "sheet",
        [this] {
            // The sheet is copied now and encoded when the returned function runs, so later edits
            // cannot mix into it. The shared pointer is there because a std::function must be
            // copyable.
            auto copy = std::make_shared<SpriteSheet>(*sheet_);
            return std::function<kit::Bytes()>([copy] {
                // Selecting the cell that is already selected writes the working copy back and
                // loads the same cell again. It is done on the copy, so the live selection and its
                // pending edits stay as they are.
                if (copy->previousCell) copy->select(*copy->previousCell);
                return encodeSheet(*copy);
            });
        },
        kit::RecoveryStore(), this);
    recovery_->reportTo(prompts_);
    // Comes last because recover fills the list, the palette and the map, which all have to exist
    // by then.
    kit::offerRecovery(prompts_, "spriteedit",
                       {{"sheet", [this](const kit::Bytes& data, const QString& path) { recover(data, path); },
                         [this] { return document_; }, [this] { return saveSheetAs(); }}});
}

MainWindow::~MainWindow() = default;

// Dropped, recent and command-line files take the same way as a file picked in the dialog,
// including the question about unsaved changes.
void MainWindow::openFile(const QString& file) {
    openPrompts_->openWith(file, [this] { LoadVesperMap(); });
}

// The order matters in places: the undo stack comes before document_, which watches it, and the
// tools come after the zoomed view and the stack they are given.
void MainWindow::buildWindow() {
    // The title marks unsaved changes the platform's way ("[*]" shows nothing otherwise).
    setWindowTitle("Vesper Editor V 0.06 beta[*]");
    resize(824, 612);
    setFocusPolicy(Qt::StrongFocus);

    // Menus.
    QMenu* file = menuBar()->addMenu("File");
    QAction* about = file->addAction("About");
    about->setObjectName("About1");
    file->addSeparator();
    QAction* exit = file->addAction("Exit");
    exit->setObjectName("Exit1");
    exit->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Q));
    // The desktop's keys for the window's own commands; being shortcuts, they no longer close it.
    kit::FileCommands commands;
    // The menu entries and the tool bar buttons further down call the same methods, so a change to
    // one of these methods affects both.
    commands.open = {[this] { LoadVesperMap(); }, "&Load Vesper-Map..."};
    commands.save = {[this] { SaveLib(); }, "&Save Imagelib..."};
    commands.saveAs = {[this] { SavebmpBtnClick(); }, "Save &Bmp..."};
    commands.recent = recent_.get();
    commands.openFile = [this](const QString& f) { openFile(f); };
    kit::addFileCommands(file, this, commands);
    // One undo stack for the sheet; loading a sheet empties it.
    undoStack_ = new QUndoStack(this);
    undoStack_->setUndoLimit(1000);
    document_ = new kit::DocumentState(undoStack_, this);
    connect(document_, &kit::DocumentState::modifiedChanged, this, &QWidget::setWindowModified);
    QMenu* edit = menuBar()->addMenu("Edit");
    edit->setObjectName("Edit1");
    undoAction_ = undoStack_->createUndoAction(this);
    undoAction_->setObjectName("Undo1");
    undoAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    redoAction_ = undoStack_->createRedoAction(this);
    redoAction_->setObjectName("Redo1");
    redoAction_->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    // A stroke still held down is finished first, so that it is the step undone.
    for (QAction* a : {undoAction_, redoAction_}) disconnect(a, &QAction::triggered, undoStack_, nullptr);
    // An action from createUndoAction is wired to the stack already. That connection is cut above;
    // otherwise each trigger would undo two steps.
    connect(undoAction_, &QAction::triggered, this, [this] {
        finishStroke();
        undoStack_->undo();
    });
    connect(redoAction_, &QAction::triggered, this, [this] {
        finishStroke();
        undoStack_->redo();
    });
    edit->addAction(undoAction_);
    edit->addAction(redoAction_);
    QMenu* tools = menuBar()->addMenu("Tools");
    pickAction_ = tools->addAction("Pick Color");
    pickAction_->setObjectName("PickColor1");
    pickAction_->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F));
    QAction* options = tools->addAction("Options");
    options->setObjectName("Options1");
    connect(about, &QAction::triggered, this, [this] { About1Click(); });
    connect(exit, &QAction::triggered, this, [this] { Exit1Click(); });
    connect(pickAction_, &QAction::triggered, this, [this] { Button4Click(); });
    connect(options, &QAction::triggered, this, [this] { Options1Click(); });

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
    connect(load, &QPushButton::clicked, this, [this] { LoadVesperMap(); });
    connect(saveLib, &QPushButton::clicked, this, [this] { SaveLib(); });
    connect(saveBmp, &QPushButton::clicked, this, [this] { SavebmpBtnClick(); });
    connect(refresh, &QPushButton::clicked, this, [this] { RefreshAllClick(); });

    auto* body = new QWidget(central);
    auto* columns = new QHBoxLayout(body);
    columns->setContentsMargins(0, 0, 0, 0);
    columns->setSpacing(0);
    outer->addWidget(body, 1);

    // Left column: thumbnail over the cell list.
    auto* left = new QWidget(body);
    left->setFixedWidth(121);
    auto* leftLayout = new QVBoxLayout(left);
    leftLayout->setContentsMargins(4, 4, 4, 4);
    sourceImage_ = new QLabel(left);
    sourceImage_->setObjectName("SourceImage");
    sourceImage_->setFixedSize(32, 32);
    leftLayout->addWidget(sourceImage_, 0, Qt::AlignHCenter);
    list_ = new QListWidget(left);
    list_->setObjectName("ListBox1");
    leftLayout->addWidget(list_, 1);
    columns->addWidget(left);
    // A mouse press clears rowChangedByClick_ in eventFilter, and a row change sets it here. The
    // clicked handler below then runs the steps only if no row changed, so one click never runs
    // them twice. filling_ silences the changes made by code.
    connect(list_, &QListWidget::currentRowChanged, this, [this](int) {
        rowChangedByClick_ = true;
        if (!filling_) ListBox1Click(SelectTrigger::Other);
    });
    // A click on the line already selected changes no row, yet runs the selection steps too
    // (its pending edits are written back), as a click on the selected cell of the map does.
    list_->viewport()->installEventFilter(this);
    connect(list_, &QListWidget::clicked, this, [this](const QModelIndex&) {
        if (!rowChangedByClick_) ListBox1Click(SelectTrigger::Other);
    });

    // Middle: the zoomed view in its scroll box.
    zoomScroll_ = new QScrollArea(body);
    zoomScroll_->setObjectName("ScrollBox1");
    // Made without a parent, since the scroll area takes ownership in setWidget.
    zoomView_ = new PictureBox;
    zoomView_->setObjectName("Paintbox1");
    zoomScroll_->setWidget(zoomView_);
    columns->addWidget(zoomScroll_, 1);
    connect(zoomView_, &PictureBox::pressed, this, [this](QPoint p, Qt::MouseButton) { PaintBox1MouseDown(p); });
    connect(zoomView_, &PictureBox::moved, this, [this](QPoint p) { PaintBox1MouseMove(p); });
    connect(zoomView_, &PictureBox::released, this, [this](QPoint, Qt::MouseButton) { PaintBox1MouseUp(); });

    // Right column: zoom, swatches, buttons, palette.
    auto* right = new QWidget(body);
    right->setFixedWidth(105);
    auto* rightLayout = new QVBoxLayout(right);
    rightLayout->setContentsMargins(3, 4, 3, 4);
    rightLayout->addWidget(new QLabel("Zoom", right));
    zoom_ = new QSlider(Qt::Horizontal, right);
    zoom_->setObjectName("TrackBar1");
    // The slider value plus 1 is the zoom factor, so the range is 1 to 41 screen pixels for each
    // cell pixel.
    zoom_->setRange(0, 40);
    zoom_->setSingleStep(1);
    zoom_->setPageStep(1);
    rightLayout->addWidget(zoom_);
    connect(zoom_, &QSlider::valueChanged, this, [this](int) { TrackBar1Change(); });
    auto* swatches = new QHBoxLayout;
    // Each pair holds the address of a member, so the loop stores the new frame in shape1_ or
    // shape2_ itself. The first also follows the mouse over the palette, the second shows only the
    // chosen colour.
    for (auto [swatch, name] : {std::pair{&shape1_, "Shape1"}, std::pair{&shape2_, "Shape2"}}) {
        *swatch = new QFrame(right);
        (*swatch)->setObjectName(name);
        (*swatch)->setFixedSize(40, 24);
        (*swatch)->setFrameStyle(QFrame::Box);
        (*swatch)->setAutoFillBackground(true);
        swatches->addWidget(*swatch);
    }
    rightLayout->addLayout(swatches);
    QPushButton* clear = button("Clear", "ClearBtn", right);
    QPushButton* revert = button("Revert", "Revert", right);
    pickBtn_ = button("Pick Color", "Button4", right);
    pickBtn_->setCheckable(true);
    for (QPushButton* b : {clear, revert, pickBtn_}) rightLayout->addWidget(b);
    connect(clear, &QPushButton::clicked, this, [this] { ClearBtnClick(); });
    connect(revert, &QPushButton::clicked, this, [this] { RevertClick(); });
    connect(pickBtn_, &QPushButton::clicked, this, [this] { Button4Click(); });
    rightLayout->addStretch();
    paletteView_ = new PictureBox(right);
    paletteView_->setObjectName("Image1");
    // Eight columns of 12 pixels take 96 of the 99, and 32 rows of 8 pixels take all 256.
    // drawPalette and the two Image1 handlers rely on the same numbers.
    paletteView_->setFixedSize(99, 256);
    rightLayout->addWidget(paletteView_);
    columns->addWidget(right);
    connect(paletteView_, &PictureBox::pressed, this, [this](QPoint p, Qt::MouseButton) { Image1MouseDown(p); });
    connect(paletteView_, &PictureBox::moved, this, [this](QPoint p) { Image1MouseMove(p); });

    // Status bar of four panels.
    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    setStatusBar(status);
    const char* texts[4] = {"Co:", "Status", "", ""};
    for (int i = 0; i < 4; ++i) {
        status_[i] = new QLabel(texts[i], status);
        status_[i]->setObjectName(QString("StatusPanel%1").arg(i + 1));
        status_[i]->setMinimumWidth(90);
        // Only the third panel stretches, as it holds the note of a load, which can be long.
        status->addWidget(status_[i], i == 2 ? 1 : 0);
    }

    // Floating panels over the body.
    map_ = new SpriteMapPanel(*sheet_, body);
    map_->move(126, 290);
    // A click on the map goes through the list, so both show the same selected cell.
    map_->onSelect = [this](int cell) { selectRow(cell); };
    // The map only asks for the change. Pushing a command runs it at once, so the move or copy
    // happens inside push and is on the undo stack from the start.
    map_->onEdit = [this](int source, int target, bool copy, bool transparent) {
        finishStroke();
        const SheetChanged changed = [this](bool w) { sheetChanged(w); };
        if (copy) {
            undoStack_->push(new CopyCellsCommand(*sheet_, source, target, transparent, changed));
        } else {
            undoStack_->push(new MoveCellsCommand(*sheet_, source, target, changed));
        }
    };
    map_->onCellsChanged = [this](int source, int target) {
        // The working copy was reloaded when the selected cell took part.
        if (sheet_->previousCell && (*sheet_->previousCell == source || *sheet_->previousCell == target)) ShowCell();
    };
    map_->onHover = [this](const QString& text) { status_[3]->setText(text); };
    // The cast is sound because buildOptionsPanel creates a FloatingPanel and returns it as a
    // plain widget; buildAboutPanel does the same.
    options_ = static_cast<FloatingPanel*>(buildOptionsPanel(body));
    options_->move(200, 60);
    options_->hide();
    about_ = static_cast<FloatingPanel*>(buildAboutPanel(body));
    about_->move(230, 100);
    about_->hide();

    // The first drawing, done before any sheet is loaded, so that the swatches, palette and zoomed
    // view are not left blank.
    for (QFrame* s : {shape1_, shape2_}) setSwatch(s, 0);
    drawPalette();
    TrackBar1Change();

    // The zoomed view's tools (the pencil is the painting below) and the Cell menu.
    SpriteTools::Window hooks;
    hooks.colour = [this] { return currentColour_; };
    hooks.beginStroke = [this] { beginStroke(); };
    // Undo or a selection can end a stroke while the button is still down. drawing_ is false then,
    // and further movement paints nothing.
    hooks.continueStroke = [this] {
        if (drawing_) paintCursorPixel();
    };
    hooks.endStroke = [this] { finishStroke(); };
    hooks.showWorking = [this] { SpriteRefresh(); };
    hooks.modified = [this] { status_[1]->setText("Modified"); };
    hooks.changed = [this](bool w) { sheetChanged(w); };
    // From here on finishStroke also reaches the tools; until this line tools_ is empty, which is
    // why it tests the pointer.
    tools_ = new SpriteTools(*sheet_, *undoStack_, *zoomView_, std::move(hooks), this);
    tools_->install(*this, *tools);
    // Help comes last, after the tools' Cell menu.
    kit::addHelpMenu(menuBar(), this, kit::desktopLauncher(), prompts_, [this] { About1Click(); });
}

QWidget* MainWindow::buildOptionsPanel(QWidget* parent) {
    auto* panel = new FloatingPanel(parent);
    panel->setObjectName("OptionsPanel");
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* title = new TMovePanel("Options", panel);
    title->setObjectName("OptionsTitle");
    auto* titleLayout = new QHBoxLayout(title);
    titleLayout->setContentsMargins(0, 0, 4, 0);
    titleLayout->addStretch();
    auto* close = new ClickLabel("x", title);
    close->setObjectName("Label5");
    QFont bold = close->font();
    bold.setBold(true);
    close->setFont(bold);
    close->setStyleSheet("color: white");
    close->setCursor(Qt::ArrowCursor);
    titleLayout->addWidget(close);
    layout->addWidget(title);
    connect(close, &ClickLabel::clicked, this, [this] { Label5Click(); });

    auto* form = new QGridLayout;
    bitmapDir_ = new QLineEdit(panel);
    bitmapDir_->setObjectName("BitmapDirEdit");
    imlDir_ = new QLineEdit(panel);
    imlDir_->setObjectName("ImlDirEdit");
    sprites16_ = new kit::NumberField(0, 800, panel);
    sprites16_->setObjectName("SpinEdit16");
    // The upper limit matches the 800 cells of a sheet.
    sprites32_ = new kit::NumberField(0, 800, panel);
    sprites32_->setObjectName("SpinEdit32");
    allColoursUsed_ = new QCheckBox("Set all colors to used", panel);
    allColoursUsed_->setObjectName("ColorCheckbox");
    allColoursUsed_->setChecked(true);
    auto* version = new kit::NumberField(0, 255, panel);
    version->setObjectName("VersionEdit");
    version->setValue(6);
    form->addWidget(new QLabel("Bitmap Dir", panel), 0, 0);
    form->addWidget(bitmapDir_, 0, 1, 1, 3);
    form->addWidget(new QLabel("Iml Dir", panel), 1, 0);
    form->addWidget(imlDir_, 1, 1, 1, 3);
    form->addWidget(new QLabel("Sprites 16:", panel), 2, 0);
    form->addWidget(sprites16_, 2, 1);
    form->addWidget(new QLabel("Sprites 32:", panel), 2, 2);
    form->addWidget(sprites32_, 2, 3);
    form->addWidget(allColoursUsed_, 3, 0, 1, 2);
    form->addWidget(new QLabel("ImageLib Version:", panel), 4, 0);
    form->addWidget(version, 4, 1);
    // A child without a cursor of its own shows that of its parent, so each one gets its own here.
    // The OK button is made later and therefore sets its cursor itself.
    for (QWidget* w : panel->findChildren<QWidget*>()) w->setCursor(w == title ? Qt::SizeAllCursor : Qt::ArrowCursor);
    layout->addLayout(form);
    layout->addStretch();
    QPushButton* ok = button("OK", "Button5", panel);
    ok->setCursor(Qt::ArrowCursor);
    layout->addWidget(ok, 0, Qt::AlignRight);
    connect(ok, &QPushButton::clicked, this, [this] { Button5Click(); });
    // The settings fields have no steps: the undo keys reach the sheet's steps from them,
    // after any typing of their own in the field.
    for (QLineEdit* e : {bitmapDir_, imlDir_})
        kit::leaveUndoKeysToWindow(e, [e](bool redo) { return redo ? e->isRedoAvailable() : e->isUndoAvailable(); });
    // The fields for numbers keep their text in an inner editor, so that editor is asked whether
    // it has typing to undo or redo.
    for (kit::NumberField* f : {sprites16_, sprites32_, version})
        kit::leaveUndoKeysToWindow(
            f, [f](bool redo) { return redo ? f->editor()->isRedoAvailable() : f->editor()->isUndoAvailable(); });
    panel->resize(417, 241);
    return panel;
}

QWidget* MainWindow::buildAboutPanel(QWidget* parent) {
    auto* panel = new FloatingPanel(parent);
    panel->setObjectName("AboutPanel");
    panel->setResizable(false);
    auto* layout = new QVBoxLayout(panel);
    layout->setContentsMargins(5, 5, 5, 5);
    auto* title = new TMovePanel("About", panel);
    title->setObjectName("AboutTitle");
    layout->addWidget(title);
    auto* text = new QLabel(
        "Vesper Editor V 0.06 beta\n\nPaints the cells of a sprite sheet,\nrearranges them on the "
        "sprite map\nand writes them as an image library.",
        panel);
    text->setAlignment(Qt::AlignCenter);
    text->setCursor(Qt::ArrowCursor);
    layout->addWidget(text, 1);
    QPushButton* ok = button("OK", "Button3", panel);
    ok->setCursor(Qt::ArrowCursor);
    layout->addWidget(ok, 0, Qt::AlignHCenter);
    connect(ok, &QPushButton::clicked, this, [this] { Button3Click(); });
    panel->resize(361, 209);
    return panel;
}

// Panels are counted from 1 here, as in their object names, but status_ starts at 0.
QString MainWindow::statusText(int panel) const { return status_[panel - 1]->text(); }

// remembered is updated as well as returned. Loading and Save Bmp pass the same variable and so
// share a folder, while the image library has its own.
QString MainWindow::startFolder(const QString& field, QString& remembered) const {
    // A field that names no folder leaves the dialog where it was last started.
    if (!field.isEmpty() && QFileInfo(field).isDir()) remembered = field;
    return remembered;
}

// ---- Loading and selection ----

void MainWindow::LoadVesperMap() {
    // Comes before the question about unsaved changes, so that a stroke still under way is settled
    // when it is asked.
    finishStroke();
    // The third way out of the question is saveSheetAs. If the user cancels there, its result is
    // false, which tells the question that nothing was saved.
    if (!kit::confirmDiscard(prompts_, *document_, kit::Discarding::Opening, [this] { return saveSheetAs(); })) return;
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        request.filter = kSheetFilter;
        request.startFolder = startFolder(bitmapDir_->text(), lastBitmapFolder_);
        const auto file = prompts_.openFile(request);
        if (!file) return;
        // Every check comes before the sheet is touched: a refused load leaves it as it was.
        std::string note;
        // Done once more because dialogs have been open since the first call.
        finishStroke();
        // Fills the existing object instead of replacing it, since the map, the tools and the
        // commands keep working on it. If the file is refused, the exception skips the lines
        // below, and the file name and the undo steps stay too.
        loadSheetInto(localPath(*file), *sheet_, &note);
        document_->setFileName(*file);
        showLoadedSheet(note);
    });
}

// Shared by loading and recovery; expects the new content to be in *sheet_ already. Everything
// that depends on the sheet is brought up to date here.
void MainWindow::showLoadedSheet(const std::string& note) {
    undoStack_->clear();  // a new sheet: the steps of the old one are gone
    document_->markClean();
    status_[2]->setText(QString::fromStdString(note));
    drawPalette();
    // The new sheet may have another cell size, and the size of the zoomed view depends on it.
    TrackBar1Change();
    // Emptying and refilling the list changes the current row several times. With filling_ set
    // none of these runs the selection steps; they run once, below, when the list is complete.
    filling_ = true;
    list_->clear();
    QStringList lines;
    for (int i = 0; i < kCellCount; ++i) lines << QString::number(i);
    list_->addItems(lines);
    list_->setCurrentRow(0);
    filling_ = false;
    // Nothing is selected right after a load, so this loads cell 0 without writing anything back.
    ListBox1Click(SelectTrigger::Other);
    RefreshAllClick();
}

// Does what a load does, but with bytes kept from an earlier run instead of a file.
void MainWindow::recover(const std::vector<std::uint8_t>& content, const QString& realPath) {
    finishStroke();
    std::string note;
    readSheetInto(content, realPath.toStdString(), *sheet_, &note);
    document_->setFileName(realPath);
    showLoadedSheet(note);
    // Has to follow showLoadedSheet, which marks the document clean. The recovered content is not
    // in the file yet, so it must count as unsaved.
    document_->markChanged();
}

// Setting the row that is already current sends no signal. So the signal is held back in either
// case and the steps are called directly, which makes them run exactly once.
void MainWindow::selectRow(int row) {
    filling_ = true;
    list_->setCurrentRow(row);
    filling_ = false;
    ListBox1Click(SelectTrigger::Other);
}

// The one place where a selection takes effect, whether it comes from the list, the map, a load or
// the Revert button.
void MainWindow::ListBox1Click(SelectTrigger trigger) {
    finishStroke();
    if (!sheet_->loaded || list_->currentRow() < 0) return;
    // Reverting the selected cell throws edits away, so it becomes an undo step. Other cases go to
    // select, which changes nothing and returns false when there is no such cell.
    if (trigger == SelectTrigger::Revert && sheet_->previousCell == list_->currentRow()) {
        undoStack_->push(new RevertCommand(*sheet_, [this](bool w) { sheetChanged(w); }));
        ShowCell();  // shown even when there was nothing to drop
        return;
    }
    if (sheet_->select(list_->currentRow(), trigger)) ShowCell();
}

void MainWindow::RevertClick() { ListBox1Click(SelectTrigger::Revert); }

void MainWindow::ClearBtnClick() {
    finishStroke();
    // Without a loaded sheet and a selected cell there is no cell that the step could belong to.
    if (sheet_->loaded && sheet_->previousCell) {
        undoStack_->push(new ClearCommand(*sheet_, [this](bool w) { sheetChanged(w); }));
    } else {
        sheet_->clearWorking();  // before a load: no lasting effect, no step
    }
    ShowCell();
}

// Ends whatever the mouse has under way. A stroke that changed a pixel is on the undo stack
// already and stays there as a finished step.
void MainWindow::finishStroke() {
    if (tools_) tools_->cancel();  // a shape being dragged out is dropped too
    drawing_ = false;
    pendingStroke_.reset();  // it changed nothing: no step
    // Only points at the command, which belongs to pendingStroke_ or to the stack. It must not be
    // kept, since the stack may delete the command later.
    stroke_ = nullptr;
}

// The callback given to the undo commands. workingChanged says whether the selected cell's working
// copy is affected; the map is redrawn in either case.
void MainWindow::sheetChanged(bool workingChanged) {
    if (workingChanged) ShowCell();
    RefreshAllClick();
}

void MainWindow::ShowCell() {
    const QImage cell = cellPicture(sheet_->working, sheet_->cellSize, sheetColours(*sheet_));
    // The thumbnail is 32 x 32 for both cell sizes, so a 16-pixel cell appears doubled.
    sourceImage_->setPixmap(QPixmap::fromImage(cell.scaled(32, 32)));
    SpriteRefresh();
}

// ---- Pixel editing ----

void MainWindow::TrackBar1Change() {
    // With 16-pixel cells and the slider at 7 the view becomes 8 * 16 = 128 pixels wide and high.
    const int side = (zoom_->value() + 1) * sheet_->cellSize;
    zoomView_->setFixedSize(side, side);
    SpriteRefresh();
}

void MainWindow::SpriteRefresh() {
    // The picture holds one pixel for each cell pixel; the enlargement comes from the size of the
    // view.
    zoomView_->setPicture(cellPicture(sheet_->working, sheet_->cellSize, sheetColours(*sheet_)));
}

void MainWindow::PaintBox1MouseMove(QPoint pos) {
    const int cs = sheet_->cellSize;
    // The width divided by the cell size gives back the zoom: 128 / 16 = 8, so x = 50 is column 6
    // and x = -1 is column -1, not 0. The lower limit of 1 prevents a division by zero.
    cursorColumn_ = floorDiv(pos.x(), std::max(1, zoomView_->width() / cs));
    cursorRow_ = floorDiv(pos.y(), std::max(1, zoomView_->height() / cs));
    status_[0]->setText(QString("Co %1,%2").arg(cursorColumn_).arg(cursorRow_));
    tools_->move(QPoint(cursorColumn_, cursorRow_));
}

// Either paints with the current tool or, in pick mode, takes the colour under the cursor.
void MainWindow::PaintBox1MouseDown(QPoint pos) {
    PaintBox1MouseMove(pos);  // the press's own position is the cursor
    if (!pickMode_) {
        status_[1]->setText("Modified");
        tools_->press(QPoint(cursorColumn_, cursorRow_));
        return;
    }
    const int cs = sheet_->cellSize;
    // A press beside the cell picks nothing and leaves pick mode on, so the user can try again.
    if (cursorColumn_ < 0 || cursorRow_ < 0 || cursorColumn_ >= cs || cursorRow_ >= cs) return;
    // Read from the working copy, so a colour painted a moment ago can be picked.
    currentColour_ = at(sheet_->working, cursorColumn_, cursorRow_);
    setSwatch(shape1_, currentColour_);
    setSwatch(shape2_, currentColour_);
    pickMode_ = false;
    pickBtn_->setChecked(false);
}

void MainWindow::PaintBox1MouseUp() { tools_->release(QPoint(cursorColumn_, cursorRow_)); }

// Starts by ending any earlier stroke, so there is never more than one. Without a selected cell
// there is no command, and the painting below leaves no undo step.
void MainWindow::beginStroke() {
    finishStroke();
    if (sheet_->loaded && sheet_->previousCell) {
        // The command waits here until the first pixel really changes. A stroke that paints a
        // colour over itself therefore leaves no step behind.
        pendingStroke_ =
            std::make_unique<PaintStrokeCommand>(*sheet_, *sheet_->previousCell, [this](bool w) { sheetChanged(w); });
        stroke_ = pendingStroke_.get();
    }
    drawing_ = true;
    // A click without movement still has to colour one pixel.
    paintCursorPixel();
}

void MainWindow::paintCursorPixel() {
    const int cs = sheet_->cellSize;
    // The mouse can be dragged out of the view with the button down, which gives columns and rows
    // outside the cell.
    if (cursorColumn_ < 0 || cursorColumn_ >= cs || cursorRow_ < 0 || cursorRow_ >= cs) return;
    std::uint8_t& pixel = at(sheet_->working, cursorColumn_, cursorRow_);
    if (stroke_) {
        // Comes before the pixel is overwritten, because the command needs the old value to undo
        // it.
        stroke_->record(cursorColumn_, cursorRow_, pixel, static_cast<std::uint8_t>(currentColour_));
        // On the stack from its first changed pixel on, so that Undo reaches it while the button is down.
        if (pendingStroke_ && stroke_->changesAnything()) undoStack_->push(pendingStroke_.release());
    }
    // Written here in any case, since there may be no command to do it.
    pixel = static_cast<std::uint8_t>(currentColour_);
    QImage& img = zoomView_->picture();
    // If the shown picture matches the cell size, changing one pixel and repainting its place is
    // enough. Otherwise the whole picture is built again.
    if (img.width() == cs) {
        const kit::Rgb& c = sheet_->palette[static_cast<std::size_t>(currentColour_)];
        img.setPixel(cursorColumn_, cursorRow_, qRgb(c.r, c.g, c.b));
        zoomView_->updatePictureRect(QRect(cursorColumn_, cursorRow_, 1, 1));
    } else {
        SpriteRefresh();
    }
}

// Serves both the menu item and the button. A click has already flipped the checkable button, so
// setting it from pickMode_ keeps the two in step whichever was used.
void MainWindow::Button4Click() {
    pickMode_ = !pickMode_;
    pickBtn_->setChecked(pickMode_);
}

void MainWindow::drawPalette() {
    QImage img(99, 256, QImage::Format_RGB32);
    img.fill(palette().color(QPalette::Window).rgb());
    QPainter p(&img);
    for (int i = 0; i < 256; ++i) {
        const kit::Rgb& c = sheet_->palette[static_cast<std::size_t>(i)];
        // Entries run down the columns: entry 33 is in column 1, row 1, and so is drawn at x = 12,
        // y = 8.
        p.fillRect((i / 32) * 12, (i % 32) * 8, 12, 8, QColor(c.r, c.g, c.b));
    }
    // The painter must let go of the image before it is moved into the view.
    p.end();
    paletteView_->setPicture(std::move(img));
}

void MainWindow::setSwatch(QFrame* swatch, int entry) {
    const kit::Rgb& c = sheet_->palette[static_cast<std::size_t>(entry)];
    QPalette pal = swatch->palette();
    pal.setColor(QPalette::Window, QColor(c.r, c.g, c.b));
    swatch->setPalette(pal);
}

void MainWindow::Image1MouseDown(QPoint pos) {
    // The last 3 of the 99 pixels belong to no entry. Without this limit x = 96 would give 8 * 32
    // = 256, one past the end of the palette.
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= 96 || pos.y() >= 256) return;
    // The reverse of drawPalette: a press at 13, 9 is column 1, row 1 and gives entry 33.
    currentColour_ = (pos.x() / 12) * 32 + pos.y() / 8;
    setSwatch(shape1_, currentColour_);
    setSwatch(shape2_, currentColour_);
}

void MainWindow::Image1MouseMove(QPoint pos) {
    if (pos.x() < 0 || pos.y() < 0 || pos.x() >= 96 || pos.y() >= 256) return;
    // Shows the entry under the mouse in the first swatch only; the current colour changes on a
    // press.
    setSwatch(shape1_, (pos.x() / 12) * 32 + pos.y() / 8);
}

// ---- Sprite map, files ----

void MainWindow::RefreshAllClick() { map_->RefreshAllClick(); }

void MainWindow::SaveLib() {
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        request.filter = kLibraryFilter;
        request.defaultSuffix = "iml";
        request.confirmOverwrite = true;
        request.startFolder = startFolder(imlDir_->text(), lastImlFolder_);
        const auto file = prompts_.saveFile(request);
        if (!file) return;
        // The options hold one number for each cell size, and the loaded sheet decides which of
        // them applies.
        const int n = sheet_->cellSize == 32 ? sprites32_->textValue() : sprites16_->textValue();
        imagelib::saveLibrary(localPath(*file), exportLibrary(*sheet_, n, allColoursUsed_->isChecked()));
    });
}

void MainWindow::SavebmpBtnClick() { saveSheetAs(); }

// Also handed to the questions about unsaved changes and to recovery, so the result must be true
// only if a file was written. Cancelling the dialog returns false.
bool MainWindow::saveSheetAs() {
    bool saved = false;
    kit::runAction(prompts_, [&] {
        kit::Prompts::FileRequest request;
        request.confirmOverwrite = true;
        request.startFolder = startFolder(bitmapDir_->text(), lastBitmapFolder_);
        const auto file = prompts_.saveFile(request);
        if (!file) return;
        finishStroke();
        saveSheet(localPath(*file), *sheet_);
        // Set after saveSheet, so an exception from it leaves the result false and the document
        // still marked as changed.
        saved = true;
        document_->setFileName(*file);
        document_->markClean();
    });
    return saved;
}

// ---- Panels, settings, closing ----

void MainWindow::Options1Click() {
    options_->show();
    options_->raise();
}
void MainWindow::Label5Click() { options_->hide(); }
void MainWindow::Button5Click() { options_->hide(); }

void MainWindow::About1Click() {
    about_->setVisible(!about_->isVisible());
    if (about_->isVisible()) about_->raise();
}
void MainWindow::Button3Click() { about_->hide(); }

void MainWindow::Exit1Click() { close(); }

void MainWindow::FormCreate() {
    sheet_->cellSize = 16;
    // With the error code a failure gives an empty path instead of an exception.
    std::error_code ec;
    settingsFolder_ = std::filesystem::current_path(ec);
    const SpriteSettings s = loadSpriteSettings(settingsPath());
    bitmapDir_->setText(QString::fromStdString(s.bitmapDir));
    imlDir_->setText(QString::fromStdString(s.imlDir));
    sprites16_->setValue(s.sprites16);
    sprites32_->setValue(s.sprites32);
}

// Writes the same four settings that FormCreate reads, taken from the fields as they stand when
// the window closes.
void MainWindow::FormClose() {
    kit::runAction(prompts_, [&] {
        SpriteSettings s;
        s.bitmapDir = bitmapDir_->text().toStdString();
        s.imlDir = imlDir_->text().toStdString();
        s.sprites16 = sprites16_->textValue();
        s.sprites32 = sprites32_->textValue();
        saveSpriteSettings(settingsPath(), s);
    });
}

// The question comes first. If the user keeps the window open, the settings are not written and
// the recovery copy remains.
void MainWindow::closeEvent(QCloseEvent* e) {
    finishStroke();
    if (!kit::confirmDiscard(prompts_, *document_, kit::Discarding::Closing, [this] { return saveSheetAs(); })) {
        e->ignore();
        return;
    }
    FormClose();
    recovery_->discard();  // saved or given up
    e->accept();
}

bool MainWindow::isShortcut(int key, Qt::KeyboardModifiers modifiers) const {
    // Other modifier bits, such as the one for the numeric keypad, are masked out; with them the
    // comparison would fail.
    const QKeySequence pressed(
        QKeyCombination(modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier | Qt::MetaModifier),
                        static_cast<Qt::Key>(key)));
    // Searches all actions below the window, so shortcuts that the tools add are found without a
    // list kept here.
    for (const QAction* a : findChildren<QAction*>())
        for (const QKeySequence& s : a->shortcuts())
            if (s == pressed) return true;
    return false;
}

// Ctrl with a key closes the window, as Exit does; not the Ctrl key alone (the start of every
// shortcut) and not a shortcut of the window, even one whose item is disabled (Ctrl+Z with
// nothing to undo), so that a shortcut never loses the unsaved edits.
void MainWindow::FormKeyDown(int key, Qt::KeyboardModifiers modifiers) {
    const Qt::KeyboardModifiers held = modifiers & (Qt::ControlModifier | Qt::ShiftModifier | Qt::AltModifier);
    // Requires Ctrl and nothing else: Ctrl+Shift with a key leaves the window open.
    if (held != Qt::ControlModifier || key == Qt::Key_Control || isShortcut(key, modifiers)) return;
    // Goes through closeEvent, so unsaved changes are still asked about.
    close();
}

bool MainWindow::eventFilter(QObject* watched, QEvent* e) {
    // The filter sees the press before the list does, so the flag is cleared before the press can
    // change the row. The event itself is passed on.
    if (watched == list_->viewport() && e->type() == QEvent::MouseButtonPress) rowChangedByClick_ = false;
    return QMainWindow::eventFilter(watched, e);
}

void MainWindow::keyPressEvent(QKeyEvent* e) {
    // Only keys pressed while the window itself has the focus; a control's keys are its own.
    QWidget* focus = focusWidget();
    if (focus && focus != this) return QMainWindow::keyPressEvent(e);
    FormKeyDown(e->key(), e->modifiers());
}

}  // namespace spriteedit
