#include "animed/library/ui/image_lib_page.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <memory>

#include "animed/library/ui/drawable_library.h"
#include "animed/library/core/palette_tools.h"
#include "animed/library/ui/edit_lib_pal.h"
#include "common/ui/document_state.h"
#include "common/ui/picture_button.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"
#include "imagelib/image_library.h"

namespace {

const char* const kOpenBitmapFilter = "Bitmap Files (*.BMP)|*.BMP|All Files (*.*)|*.*";
const char* const kBatchFilter = "Windows Bitmap Files|*.bmp";
const char* const kLibraryFilter = "Image Library|*.iml";
const char* const kOpenLibraryFilter = "Image Library|*.iml|All Files|*.*";

// Runs `f` on leaving the scope, whichever way.
template <class F>
struct Finally {
    F f;
    ~Finally() { f(); }
};
template <class F>
Finally(F) -> Finally<F>;

// Small pictures of our own for the tool buttons.
QIcon paletteIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    const QColor colours[4] = {Qt::red, Qt::green, Qt::blue, Qt::yellow};
    for (int i = 0; i < 4; ++i) p.fillRect(1 + (i % 2) * 7, 1 + (i / 2) * 7, 6, 6, colours[i]);
    return QIcon(pm);
}

QIcon openIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(QColor(96, 64, 0));
    p.setBrush(QColor(240, 200, 80));
    p.drawRect(1, 5, 13, 9);
    p.drawRect(1, 3, 5, 2);
    return QIcon(pm);
}

QIcon bitmapPaletteIcon() {
    QPixmap pm(16, 16);
    pm.fill(Qt::transparent);
    QPainter p(&pm);
    p.setPen(Qt::black);
    p.setBrush(Qt::white);
    p.drawRect(1, 1, 13, 13);
    for (int i = 0; i < 9; ++i) p.fillRect(3 + (i % 3) * 4, 3 + (i / 3) * 4, 3, 3, QColor::fromHsv(i * 40, 200, 230));
    return QIcon(pm);
}

// Tells of each mouse press on a widget before the widget itself handles it.
class PressWatcher : public QObject {
public:
    PressWatcher(QObject* parent, std::function<void()> onPress) : QObject(parent), onPress_(std::move(onPress)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        if (e->type() == QEvent::MouseButtonPress) onPress_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> onPress_;
};

QList<QRgb> ownColours(const library::Bitmap8& bmp) {
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) {
        const auto& c = bmp.info.colors[static_cast<std::size_t>(i)];
        table[i] = qRgb(c.red, c.green, c.blue);
    }
    return table;
}

}  // namespace

// ---------------------------------------------------------------- picture area

LibraryPicture::LibraryPicture(QWidget* parent) : QWidget(parent), backing_(kWidth, kHeight, QImage::Format_RGB32) {
    setFixedSize(kWidth, kHeight);
    setAttribute(Qt::WA_OpaquePaintEvent);
    backing_.fill(Qt::white);
}

void LibraryPicture::draw(const QImage& picture, bool stretch, bool overDrawing) {
    QPainter p(&backing_);
    if (!overDrawing) {
        p.fillRect(backing_.rect(), Qt::white);
        p.fillRect(backing_.rect(), QBrush(Qt::black, Qt::DiagCrossPattern));
    }
    if (!picture.isNull()) {
        if (stretch) p.drawImage(backing_.rect(), picture);  // nearest pixel: no smoothing is asked for
        else p.drawImage(0, 0, picture);
    }
    p.end();
    update();
}

void LibraryPicture::paintEvent(QPaintEvent* e) {
    QPainter p(this);
    p.drawImage(e->rect(), backing_, e->rect());
}

// ---------------------------------------------------------------- page

ImageLibPage::ImageLibPage(kit::Prompts& prompts, QWidget* parent) : QWidget(parent), prompts_(prompts) {
    setObjectName("ImageLibPage");
    dialogRunner_ = [](TfrmEditLibPal& dialog) { return dialog.exec(); };
    undo_ = new QUndoStack(this);
    undo_->setObjectName("LibraryUndoStack");
    undo_->setUndoLimit(1000);
    document_ = new kit::DocumentState(undo_, this);

    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    outer->setSpacing(0);
    outer->addWidget(buildToolBar());

    auto* middle = new QHBoxLayout;
    middle->setContentsMargins(0, 0, 0, 0);
    middle->addWidget(buildImageColumn());
    picture_ = new LibraryPicture;
    picture_->setObjectName("PaintBox1");
    auto* scroll = new QScrollArea(this);
    scroll->setObjectName("ScrollBox1");
    scroll->setWidget(picture_);
    scroll->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    middle->addWidget(scroll, 1);
    outer->addLayout(middle, 1);

    auto* status = new QStatusBar(this);
    status->setObjectName("StatusBar1");
    status->setSizeGripEnabled(false);
    const std::array<int, 3> widths{80, 80, 400};
    for (std::size_t i = 0; i < 3; ++i) {
        auto* l = new QLabel(status);
        l->setObjectName(QString("StatusPanel%1").arg(i));
        l->setMinimumWidth(widths[i]);
        l->setFrameStyle(QFrame::Panel | QFrame::Sunken);
        status->addWidget(l, i == 2 ? 1 : 0);
        statusPanels_[i] = l;
    }
    outer->addWidget(status);

    buildMenus();
    ResetLibrary();
    repaintPicture();
}

ImageLibPage::~ImageLibPage() {
    // The steps refer to the library; they go first, while it is still whole.
    delete undo_;
}

QWidget* ImageLibPage::buildToolBar() {
    auto* bar = new QFrame(this);
    bar->setObjectName("ToolBar1");
    auto* l = new QHBoxLayout(bar);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(2);
    auto button = [&](const char* name, const char* hint, const QIcon& icon) {
        auto* b = new QToolButton(bar);
        b->setObjectName(name);
        kit::setPictureHint(b, hint);
        b->setIcon(icon);
        b->setAutoRaise(true);
        l->addWidget(b);
        return b;
    };
    QToolButton* editPalette = button("ToolButton1", "Edit Image Library Palette", paletteIcon());
    connect(editPalette, &QToolButton::clicked, this, [this] { act([this] { EditPalette1Click(); }); });
    button("ToolButton2", "Open Bitmap Image", openIcon());
    bitmapPaletteButton_ = button("ToolButton3", "Edit Bitmap Palette", bitmapPaletteIcon());
    bitmapPaletteButton_->setEnabled(false);
    l->addStretch(1);
    return bar;
}

QWidget* ImageLibPage::buildImageColumn() {
    auto* column = new QWidget(this);
    column->setObjectName("Panel1");
    column->setFixedWidth(150);
    auto* l = new QVBoxLayout(column);
    l->setContentsMargins(2, 2, 2, 2);
    l->setSpacing(2);
    auto* header = new QLabel("Images", column);
    header->setObjectName("ImagesHeader");
    header->setFrameStyle(QFrame::Panel | QFrame::Raised);
    l->addWidget(header);
    imagesBox_ = new QListWidget(column);
    imagesBox_->setObjectName("Imagesbox");
    l->addWidget(imagesBox_, 1);
    connect(imagesBox_, &QListWidget::currentRowChanged, this, [this](int row) {
        rowChangedByPress_ = true;
        if (!selecting_ && row >= 0) act([this] { ImagesboxClick(); });
    });
    // A click on the line already selected changes no row, yet runs the selection steps too.
    imagesBox_->viewport()->installEventFilter(new PressWatcher(imagesBox_, [this] { rowChangedByPress_ = false; }));
    connect(imagesBox_, &QListWidget::clicked, this, [this](const QModelIndex&) {
        if (!rowChangedByPress_ && !selecting_) act([this] { ImagesboxClick(); });
    });
    addButton_ = new QPushButton("&Add Image", column);
    addButton_->setObjectName("btnAddImage");
    removeButton_ = new QPushButton("&Remove Image", column);
    removeButton_->setObjectName("btnRemoveImage");
    l->addWidget(addButton_);
    l->addWidget(removeButton_);
    connect(addButton_, &QPushButton::clicked, this, [this] { act([this] { btnAddImageClick(); }); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { act([this] { btnRemoveImageClick(); }); });
    progress_ = new QProgressBar(column);
    progress_->setObjectName("ProgressBar1");
    progress_->setTextVisible(false);
    progress_->setFixedHeight(6);
    progress_->setRange(0, 100);
    progress_->setValue(0);
    l->addWidget(progress_);
    return column;
}

void ImageLibPage::buildMenus() {
    auto menu = [this](const char* title, const char* name) {
        auto* m = new QMenu(title, this);
        m->setObjectName(name);
        menus_.push_back(m);
        return m;
    };
    auto item = [this](QMenu* m, const char* text, const char* name, const std::function<void()>& handler,
                       const QKeySequence& key = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty()) a->setShortcut(key);
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { act(handler); });
        return a;
    };

    QMenu* file = menu("&File", "LibFile1");
    item(file, "&New Sprite && Animation Lib", "NewSpriteAnimationLib1", [this] { NewSpriteAnimationLib1Click(); });
    item(
        file, "Open &Image Lib", "OpenImageLib1", [this] { OpenImageLib1Click(); }, QKeySequence(Qt::Key_F5));
    item(file, "Open Sprite && &Animation Lib", "OpenSpriteAnimationLib1", {}, QKeySequence(Qt::Key_F3));
    item(
        file, "&Save Sprite && Animation Lib", "SaveSpriteAnimationLib1", [this] { SaveSpriteAnimationLib1Click(); },
        QKeySequence(Qt::Key_F2));
    file->addSeparator();
    item(file, "E&xit", "Exit1", {});

    QMenu* lib = menu("&Library", "Library1");
    item(lib, "&Edit Palette...", "EditPalette1", [this] { EditPalette1Click(); });
    item(lib, "Black Palette", "BlackPalette1", [this] { BlackPalette1Click(); });
    lib->addSeparator();
    addAction_ = item(lib, "&Add Image", "mnuAddImage", [this] { btnAddImageClick(); });
    removeAction_ = item(lib, "&Remove Image", "mnuRemoveImage", [this] { btnRemoveImageClick(); });

    QMenu* bitmap = menu("&Bitmap", "Bitmap1");
    item(bitmap, "&Open...", "mnuOpenBitmap", [this] { mnuOpenBitmapClick(); });
    item(bitmap, "&Batch Add...", "BatchAdd1", [this] { BatchAdd1Click(); });
    bitmap->addSeparator();
    bitmapPaletteAction_ = item(bitmap, "&Edit Palette...", "mnuEditBitmapPalette", {});

    QMenu* options = menu("&Options", "Options1");
    stretchAction_ = item(options, "&Stretch Image", "mnuStretch", {});
    stretchAction_->setCheckable(true);
    stretchAction_->setChecked(true);
    connect(stretchAction_, &QAction::toggled, this, [this](bool on) {
        stretch_ = on;
        repaintPicture();
    });

    setAddEnabled(false);
    setRemoveEnabled(false);
    setBitmapPaletteEnabled(false);
}

void ImageLibPage::act(const std::function<void()>& action) { kit::runAction(prompts_, action); }

QString ImageLibPage::statusText(int panel) const { return statusPanels_[static_cast<std::size_t>(panel)]->text(); }

void ImageLibPage::setAddEnabled(bool on) {
    addButton_->setEnabled(on);
    addAction_->setEnabled(on);
}

void ImageLibPage::setRemoveEnabled(bool on) {
    removeButton_->setEnabled(on);
    removeAction_->setEnabled(on);
}

void ImageLibPage::setBitmapPaletteEnabled(bool on) {
    bitmapPaletteAction_->setEnabled(on);
    bitmapPaletteButton_->setEnabled(on);
}

void ImageLibPage::setStatus(const QString& w, const QString& h, const QString& name) {
    statusPanels_[0]->setText(w);
    statusPanels_[1]->setText(h);
    statusPanels_[2]->setText(name);
}

void ImageLibPage::repaintPicture() { picture_->draw(display_, stretch_, batchMode_); }

void ImageLibPage::discardLoadedBitmap() {
    loaded_.reset();
    loadedPath_.clear();
    transparency_ = {};
    setAddEnabled(false);
}

void ImageLibPage::clearDisplay() {
    display_ = QImage();
    displayIsLibraryImage_ = false;
}

void ImageLibPage::selectRow(int row) {
    selecting_ = true;
    imagesBox_->setCurrentRow(row);
    selecting_ = false;
}

void ImageLibPage::fillList() {
    selecting_ = true;
    imagesBox_->clear();
    for (const auto& img : lib_.images) imagesBox_->addItem(QString::fromLatin1(img.header.name()));
    selecting_ = false;
}

// ---------------------------------------------------------------- the library

void ImageLibPage::ResetLibrary() {
    // The steps point into the library by place, so they go with it.
    undo_->clear();
    library::ResetLibrary(lib_);
    fillList();
    setRemoveEnabled(false);
    if (displayIsLibraryImage_) {
        clearDisplay();
        setStatus({}, {}, {});
        repaintPicture();
    }
}

void ImageLibPage::OpenImageLib1Click() {
    if (!kit::confirmDiscard(prompts_, *document_, kit::Discarding::Opening, [this] { return saveForDiscard(); }))
        return;
    kit::Prompts::FileRequest request;
    request.filter = kOpenLibraryFilter;
    request.defaultSuffix = "iml";
    const auto chosen = prompts_.openFile(request);
    if (!chosen) return;
    // Read and checked as a whole first: a file that fails leaves the page's library as it was.
    library::EditorLibrary loaded = library::LoadEditorLibrary(chosen->toStdString());
    ResetLibrary();
    lib_ = std::move(loaded);
    fillList();
    libraryFileName_ = *chosen;
    document_->setFileName(libraryFileName_);
    document_->markClean();
}

void ImageLibPage::NewSpriteAnimationLib1Click() {
    if (!kit::confirmDiscard(prompts_, *document_, kit::Discarding::Closing, [this] { return saveForDiscard(); }))
        return;
    ResetLibrary();
    libraryFileName_.clear();
    document_->setFileName({});
    document_->markClean();
}

std::function<std::vector<std::uint8_t>()> ImageLibPage::snapshot() const {
    auto copy = std::make_shared<library::EditorLibrary>(lib_);
    return [copy] { return imagelib::writeLibrary(*copy); };
}

void ImageLibPage::recover(const std::vector<std::uint8_t>& content, const QString& realPath) {
    library::EditorLibrary loaded = library::ReadEditorLibrary(content, realPath.toStdString());
    ResetLibrary();
    lib_ = std::move(loaded);
    fillList();
    libraryFileName_ = realPath;
    document_->setFileName(realPath);
    document_->markChanged();
}

bool ImageLibPage::saveForDiscard() {
    const bool ok = kit::runAction(prompts_, [this] { SaveSpriteAnimationLib1Click(); });
    return ok && !document_->isModified();
}

void ImageLibPage::SaveSpriteAnimationLib1Click() {
    QString path = libraryFileName_;
    if (path.isEmpty()) {
        kit::Prompts::FileRequest request;
        request.filter = kLibraryFilter;
        request.defaultSuffix = "iml";
        const auto chosen = prompts_.saveFile(request);
        if (!chosen) return;
        path = *chosen;
    }
    library::SaveEditorLibrary(path.toStdString(), lib_);
    libraryFileName_ = path;
    document_->setFileName(libraryFileName_);
    document_->markClean();
}

void ImageLibPage::ImagesboxClick() {
    const int row = imagesBox_->currentRow();
    if (row >= 0) ShowImage(row);
}

void ImageLibPage::ShowImage(int index) {
    if (index < 0 || index >= lib_.count()) return;
    discardLoadedBitmap();
    const imagelib::Image& img = lib_.images[static_cast<std::size_t>(index)];
    QList<QRgb> table(256, qRgb(0, 0, 0));
    PaletteToColorTable(lib_.header.palette, table);
    display_ = MakeBitmap(table, img.bits.data(), img.width(), img.height());
    displayIsLibraryImage_ = true;
    setStatus(QString("W=%1").arg(img.width()), QString("H=%1").arg(img.height()),
              QString::fromLatin1(img.header.name()));
    repaintPicture();
    setRemoveEnabled(true);
}

// ---------------------------------------------------------------- picture and bitmaps

void ImageLibPage::mnuStretchClick() { stretchAction_->toggle(); }

void ImageLibPage::openBitmap(const QString& path) {
    loaded_ = library::LoadBitmap8(path.toStdString());
    loadedPath_ = path;
    display_ = MakeBitmap(ownColours(*loaded_), loaded_->bits.data(), loaded_->width(), loaded_->rows());
    displayIsLibraryImage_ = false;
}

void ImageLibPage::mnuOpenBitmapClick() {
    kit::Prompts::FileRequest request;
    request.title = "Open Bitmap";
    request.filter = kOpenBitmapFilter;
    request.defaultSuffix = "BMP";
    request.fileName = "*.BMP";
    const auto chosen = prompts_.openFile(request);
    if (!chosen) return;
    discardLoadedBitmap();
    setBitmapPaletteEnabled(false);
    clearDisplay();
    setStatus({}, {}, {});  // a bitmap that fails leaves nothing of the last one in sight
    repaintPicture();
    openBitmap(*chosen);
    setAddEnabled(true);
    setBitmapPaletteEnabled(true);
    repaintPicture();
    setStatus(QString("W=%1").arg(loaded_->width()), QString("H=%1").arg(loaded_->rows()), *chosen);
}

void ImageLibPage::AddImage() {
    if (!loaded_) return;
    const std::string name = library::ImageNameFromPath(loadedPath_.toStdString());
    const int rows = loaded_->rows();
    progress_->setRange(0, rows & 0xFFFF);
    progress_->setValue(0);
    Finally resetProgress{[this] { progress_->setValue(0); }};
    const imagelib::Palette before = lib_.header.palette;
    const int index = library::AddImage(lib_, *loaded_, name, transparency_, [this, rows](int row) {
        if (row + 1 <= (rows & 0xFFFF)) progress_->setValue(row + 1);
    });
    // Within a batch the batch's own step is the parent and owns this one.
    auto* step = new library::AddImageCommand(lib_, index, library::DiffPalettes(before, lib_.header.palette),
                                              stepShown(), batch_);
    if (!batch_) undo_->push(step);
    imagesBox_->addItem(QString::fromLatin1(lib_.images.back().header.name()));
    selectRow(index);
    setRemoveEnabled(true);
    discardLoadedBitmap();
    if (!batchMode_) ShowImage(index);
}

void ImageLibPage::btnAddImageClick() {
    batchMode_ = false;
    if (!loaded_) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    Finally after{[this] {
        QGuiApplication::restoreOverrideCursor();
        setAddEnabled(false);
        setBitmapPaletteEnabled(false);
    }};
    AddImage();
}

void ImageLibPage::btnRemoveImageClick() {
    setRemoveEnabled(false);
    const int row = imagesBox_->currentRow();
    std::optional<imagelib::Image> removed = library::TakeImage(lib_, row);
    if (!removed) return;
    undo_->push(new library::RemoveImageCommand(lib_, row, std::move(*removed), stepShown()));
    selecting_ = true;
    delete imagesBox_->takeItem(row);
    imagesBox_->setCurrentRow(-1);
    selecting_ = false;
    clearDisplay();
    repaintPicture();
    setStatus({}, {}, {});
}

void ImageLibPage::BatchAdd1Click() {
    batchMode_ = true;
    // One step for the whole batch, holding the images added before a failing file too.
    std::unique_ptr<QUndoCommand> batch = std::make_unique<library::BatchAddCommand>();
    batch_ = batch.get();
    Finally after{[this, &batch] {
        batchMode_ = false;
        batch_ = nullptr;
        if (batch->childCount() > 0) undo_->push(batch.release());
    }};
    kit::Prompts::FileRequest request;
    request.filter = kBatchFilter;
    request.defaultSuffix = "bmp";
    request.fileName = "*.bmp";
    const QStringList files = prompts_.openFiles(request);
    if (files.isEmpty()) return;
    repaintPicture();
    for (const QString& file : files) {
        discardLoadedBitmap();
        setBitmapPaletteEnabled(false);
        openBitmap(file);
        repaintPicture();  // drawn over the last one: batch mode does not hatch
        setStatus(QString("W=%1").arg(loaded_->width()), QString("H=%1").arg(loaded_->rows()), file);
        transparency_ = {true, 0};
        AddImage();
    }
}

// ---------------------------------------------------------------- the palette

void ImageLibPage::EditPalette1Click() {
    TfrmEditLibPal dialog(prompts_, lib_.header.palette, this);
    if (dialogRunner_(dialog) != QDialog::Accepted) return;
    library::PaletteChanges changes = library::DiffPalettes(lib_.header.palette, dialog.palette());
    lib_.header.palette = dialog.palette();
    if (!changes.empty()) undo_->push(new library::EditPaletteCommand(lib_, std::move(changes), stepShown()));
    if (displayIsLibraryImage_ && imagesBox_->currentRow() >= 0) ShowImage(imagesBox_->currentRow());
}

void ImageLibPage::BlackPalette1Click() {
    if (!prompts_.askYesNo("Clear the Palette")) return;
    const imagelib::Palette before = lib_.header.palette;
    library::ResetPalette(lib_.header.palette, false);
    library::PaletteChanges changes = library::DiffPalettes(before, lib_.header.palette);
    if (!changes.empty()) undo_->push(new library::ClearPaletteCommand(lib_, std::move(changes), stepShown()));
    // The image on show takes the new colours at once.
    if (displayIsLibraryImage_ && imagesBox_->currentRow() >= 0) ShowImage(imagesBox_->currentRow());
}

// ---------------------------------------------------------------- undo and redo

library::StepShown ImageLibPage::stepShown() {
    return [this](const library::LibraryStep& step) { showStep(step); };
}

// Brings the list, the selection and the picture in line with an undone or redone step. An
// image that comes back is selected and shown; a bitmap opened but not yet added stays on
// show (and stays ready to add) whatever the step.
void ImageLibPage::showStep(const library::LibraryStep& step) {
    const int current = imagesBox_->currentRow();
    int target = current;
    selecting_ = true;
    switch (step.kind) {
        case library::LibraryStep::ImageAppeared:
            imagesBox_->insertItem(
                step.index, QString::fromLatin1(lib_.images[static_cast<std::size_t>(step.index)].header.name()));
            target = step.index;
            break;
        case library::LibraryStep::ImageGone:
            delete imagesBox_->takeItem(step.index);
            target = current == step.index ? -1 : current > step.index ? current - 1 : current;
            break;
        case library::LibraryStep::PaletteChanged: break;
    }
    imagesBox_->setCurrentRow(target);
    selecting_ = false;
    if (target >= 0 && target < lib_.count()) {
        if (loaded_) setRemoveEnabled(true);
        else ShowImage(target);  // in the palette as it now is
        return;
    }
    setRemoveEnabled(false);
    if (displayIsLibraryImage_) {
        clearDisplay();
        setStatus({}, {}, {});
        repaintPicture();
    }
}
