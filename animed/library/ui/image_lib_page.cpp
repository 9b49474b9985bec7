/*
 * Runs the library editor page: a list of images, a picture area, status panels and the commands
 * behind its menus and buttons. Image and palette commands hand their change to the document
 * through edit(), and the document answers with stepDone, which brings list, selection and picture
 * up to date. Undo and redo arrive by the same signal, and doing_ tells the two cases apart. The
 * picture holds either a library image or a bitmap from a file, told apart by
 * displayIsLibraryImage_. While the page moves the selection itself, selecting_ keeps the list's
 * signals from showing images.
 */
#include "animed/library/ui/image_lib_page.h"

#include <QAction>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPaintEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QScrollArea>
#include <QStatusBar>
#include <QToolButton>
#include <QUndoStack>
#include <QVBoxLayout>
#include <memory>

#include "animed/library/core/palette_tools.h"
#include "animed/library/ui/batch_add.h"
#include "animed/library/ui/drawable_library.h"
#include "animed/library/ui/library_file_commands.h"
#include "animed/library/ui/library_palette_dialog.h"
#include "animed/library/ui/library_tool_icons.h"
#include "common/core/finally.h"
#include "common/core/flag_scope.h"
#include "common/ui/document_state.h"
#include "common/ui/picture_button.h"
#include "common/ui/prompts.h"
#include "common/ui/run_action.h"
#include "imagelib/image_library.h"

namespace {

const char* const kOpenBitmapFilter = "Bitmap Files (*.BMP)|*.BMP|All Files (*.*)|*.*";
const char* const kBatchFilter = "Windows Bitmap Files|*.bmp";

// Tells of each mouse press on a widget before the widget itself handles it.
class PressWatcher : public QObject {
public:
    PressWatcher(QObject* parent, std::function<void()> onPress) : QObject(parent), onPress_(std::move(onPress)) {}

protected:
    bool eventFilter(QObject* watched, QEvent* e) override {
        // Only takes note of the press: the base filter returns false, so the event still goes on
        // to the widget.
        if (e->type() == QEvent::MouseButtonPress) onPress_();
        return QObject::eventFilter(watched, e);
    }

private:
    std::function<void()> onPress_;
};

// Takes all 256 colours from the bitmap itself, entry 0 included, whereas the table for a library
// image keeps entry 0 black.
QList<QRgb> ownColours(const library::Bitmap8& bmp) {
    QList<QRgb> table(256);
    for (int i = 0; i < 256; ++i) {
        const auto& c = bmp.info.colors[static_cast<std::size_t>(i)];
        table[i] = qRgb(c.red, c.green, c.blue);
    }
    return table;
}

}  // namespace

// ---------------------------------------------------------------- page

ImageLibPage::ImageLibPage(kit::Prompts& prompts, QWidget* parent)
    : QWidget(parent),
      prompts_(prompts),
      document_(new library::LibraryDocument(this)),
      files_(std::make_unique<library::LibraryFileCommands>(prompts, *document_)) {
    setObjectName("ImageLibPage");
    // editPalette runs its dialog through this function, which by default blocks in exec() until
    // the dialog closes.
    dialogRunner_ = [](LibraryPaletteDialog& dialog) { return dialog.exec(); };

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
    connect(document_, &library::LibraryDocument::stepDone, this,
            [this](const library::LibraryStep& step) { showStep(step); });
    connect(document_, &library::LibraryDocument::libraryReplaced, this, [this] { showLibrary(); });
    // selecting_ does not hold this connection back: the document hears of every row change, also
    // those the page makes itself, with -1 for no selection.
    connect(imagesBox_, &QListWidget::currentRowChanged, document_, &library::LibraryDocument::setCurrentImage);
    // Comes after the connections and the menus, so whatever reset() signals finds a page whose
    // widgets and actions all exist.
    document_->reset();
    repaintPicture();
}

ImageLibPage::~ImageLibPage() = default;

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
    QToolButton* paletteButton = button("ToolButton1", "Edit Image Library Palette", library::paletteIcon());
    connect(paletteButton, &QToolButton::clicked, this, [this] { act([this] { editPalette(); }); });
    button("ToolButton2", "Open Bitmap Image", library::openIcon());
    bitmapPaletteButton_ = button("ToolButton3", "Edit Bitmap Palette", library::bitmapPaletteIcon());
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
    // Works with the press watcher and the clicked handler below so that one click shows an image
    // once. A press first sets the flag to false. If it moves the selection from row 2 to row 4,
    // this handler sets the flag and shows row 4, and clicked then does nothing. If it lands on
    // row 2 again, no row changes, the flag stays false and clicked does the showing. Row -1, sent
    // when the selection goes, shows nothing.
    connect(imagesBox_, &QListWidget::currentRowChanged, this, [this](int row) {
        rowChangedByPress_ = true;
        if (!selecting_ && row >= 0) act([this] { showSelectedImage(); });
    });
    // A click on the line already selected changes no row, yet runs the selection steps too.
    imagesBox_->viewport()->installEventFilter(new PressWatcher(imagesBox_, [this] { rowChangedByPress_ = false; }));
    connect(imagesBox_, &QListWidget::clicked, this, [this](const QModelIndex&) {
        if (!rowChangedByPress_ && !selecting_) act([this] { showSelectedImage(); });
    });
    addButton_ = new QPushButton("&Add Image", column);
    addButton_->setObjectName("btnAddImage");
    removeButton_ = new QPushButton("&Remove Image", column);
    removeButton_->setObjectName("btnRemoveImage");
    l->addWidget(addButton_);
    l->addWidget(removeButton_);
    connect(addButton_, &QPushButton::clicked, this, [this] { act([this] { addLoadedBitmap(); }); });
    connect(removeButton_, &QPushButton::clicked, this, [this] { act([this] { removeSelectedImage(); }); });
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
    // The handler is captured by value because it runs long after this local function has gone.
    // With an empty handler nothing is connected to triggered; Stretch Image relies on that and
    // listens to toggled instead.
    auto item = [this](QMenu* m, const char* text, const char* name, const std::function<void()>& handler,
                       const QKeySequence& key = {}) {
        QAction* a = m->addAction(text);
        a->setObjectName(name);
        if (!key.isEmpty()) a->setShortcut(key);
        if (handler) connect(a, &QAction::triggered, this, [this, handler] { act(handler); });
        return a;
    };

    QMenu* file = menu("&File", "LibFile1");
    item(file, "&New Sprite && Animation Lib", "NewSpriteAnimationLib1", [this] { files_->newLibrary(); });
    item(
        file, "Open &Image Lib", "OpenImageLib1", [this] { files_->openLibrary(); }, QKeySequence(Qt::Key_F5));
    item(file, "Open Sprite && &Animation Lib", "OpenSpriteAnimationLib1", {}, QKeySequence(Qt::Key_F3));
    item(
        file, "&Save Sprite && Animation Lib", "SaveSpriteAnimationLib1", [this] { files_->saveLibrary(); },
        QKeySequence(Qt::Key_F2));
    file->addSeparator();
    item(file, "E&xit", "Exit1", {});

    QMenu* lib = menu("&Library", "Library1");
    item(lib, "&Edit Palette...", "EditPalette1", [this] { editPalette(); });
    item(lib, "Black Palette", "BlackPalette1", [this] { clearPalette(); });
    lib->addSeparator();
    addAction_ = item(lib, "&Add Image", "mnuAddImage", [this] { addLoadedBitmap(); });
    removeAction_ = item(lib, "&Remove Image", "mnuRemoveImage", [this] { removeSelectedImage(); });

    QMenu* bitmap = menu("&Bitmap", "Bitmap1");
    item(bitmap, "&Open...", "mnuOpenBitmap", [this] { openBitmapFile(); });
    item(bitmap, "&Batch Add...", "BatchAdd1", [this] { batchAdd(); });
    bitmap->addSeparator();
    bitmapPaletteAction_ = item(bitmap, "&Edit Palette...", "mnuEditBitmapPalette", {});

    QMenu* options = menu("&Options", "Options1");
    stretchAction_ = item(options, "&Stretch Image", "mnuStretch", {});
    stretchAction_->setCheckable(true);
    // Set before toggled is connected, so building the menu causes no repaint and does not write
    // stretch_, which needs a matching start value of its own.
    stretchAction_->setChecked(true);
    connect(stretchAction_, &QAction::toggled, this, [this](bool on) {
        stretch_ = on;
        repaintPicture();
    });

    // These switch a button and a menu action together, so they can run only once the tool bar,
    // the image column and the actions above exist.
    setAddEnabled(false);
    setRemoveEnabled(false);
    setBitmapPaletteEnabled(false);
}

void ImageLibPage::act(const std::function<void()>& action) { kit::runAction(prompts_, action); }

// The panel number indexes the array unchecked and must be 0 (width), 1 (height) or 2 (image name
// or file path).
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

// Hands over the whole display state each time, so callers first change display_, stretch_ or
// batchMode_ and then call this.
void ImageLibPage::repaintPicture() { picture_->draw(display_, stretch_, batchMode_); }

// Drops the opened bitmap with its path and transparency choice, and turns Add off because nothing
// is left to add. The picture and the bitmap palette commands are left as they are; callers see to
// them where needed.
void ImageLibPage::discardLoadedBitmap() {
    loaded_.reset();
    loadedPath_.clear();
    transparency_ = {};
    setAddEnabled(false);
}

// Changes the state only; the old picture stays on screen until repaintPicture() is called.
void ImageLibPage::clearDisplay() {
    display_ = QImage();
    displayIsLibraryImage_ = false;
}

// Moves the selection without showing the image: selecting_ makes the row handler skip its action,
// and the caller decides whether to call showImage.
void ImageLibPage::selectRow(int row) {
    selecting_ = true;
    imagesBox_->setCurrentRow(row);
    selecting_ = false;
}

void ImageLibPage::fillList() {
    // Clearing a list with a selected row signals a row change, which must not be taken for a
    // choice by the user.
    selecting_ = true;
    imagesBox_->clear();
    for (const auto& img : document_->library().images) imagesBox_->addItem(QString::fromLatin1(img.header.name()));
    selecting_ = false;
}

// ---------------------------------------------------------------- the library

void ImageLibPage::showLibrary() {
    fillList();
    setRemoveEnabled(false);
    // Only a picture taken from the replaced library is dropped. A bitmap opened from a file does
    // not depend on the library, so it stays in sight and ready to add.
    if (displayIsLibraryImage_) {
        clearDisplay();
        setStatus({}, {}, {});
        repaintPicture();
    }
}

void ImageLibPage::showSelectedImage() {
    const int row = imagesBox_->currentRow();
    if (row >= 0) showImage(row);
}

void ImageLibPage::showImage(int index) {
    const library::EditorLibrary& lib = document_->library();
    if (index < 0 || index >= lib.count()) return;
    // Choosing a library image gives up a bitmap that was opened but not added, which is why
    // showStep avoids this method while one is loaded.
    discardLoadedBitmap();
    const imagelib::Image& img = lib.images[static_cast<std::size_t>(index)];
    QList<QRgb> table(256, qRgb(0, 0, 0));
    paletteToColorTable(lib.header.palette, table);
    display_ = makeBitmap(table, img.bits.data(), img.width(), img.height());
    displayIsLibraryImage_ = true;
    setStatus(QString("W=%1").arg(img.width()), QString("H=%1").arg(img.height()),
              QString::fromLatin1(img.header.name()));
    repaintPicture();
    setRemoveEnabled(true);
}

// ---------------------------------------------------------------- picture and bitmaps

void ImageLibPage::toggleStretch() { stretchAction_->toggle(); }

void ImageLibPage::loadBitmap(const QString& path) {
    loaded_ = library::loadBitmap8(path.toStdString());
    loadedPath_ = path;
    // Built from loaded_, which therefore has to be filled first; makeBitmap throws when no
    // picture can be made.
    display_ = makeBitmap(ownColours(*loaded_), loaded_->bits.data(), loaded_->width(), loaded_->rows());
    displayIsLibraryImage_ = false;
}

void ImageLibPage::openBitmapFile() {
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
    loadBitmap(*chosen);
    // Reached only when loading did not throw, so after a failure both commands stay off as set
    // above.
    setAddEnabled(true);
    setBitmapPaletteEnabled(true);
    repaintPicture();
    setStatus(QString("W=%1").arg(loaded_->width()), QString("H=%1").arg(loaded_->rows()), *chosen);
}

imagelib::Image ImageLibPage::convertLoadedBitmap(imagelib::Palette& palette) {
    const std::string name = library::imageNameFromPath(loadedPath_.toStdString());
    const int rows = loaded_->rows();
    // Only the low 16 bits of the row count set the range: 300 rows give 300, while 70000 give
    // 70000 - 65536 = 4464. The callback below makes the same cut, so the bar is never set beyond
    // its range.
    progress_->setRange(0, rows & 0xFFFF);
    progress_->setValue(0);
    kit::Finally resetProgress{[this] { progress_->setValue(0); }};
    // The bar is drawn at most 30 times a second, and at the end, not once a row.
    library::ProgressPace pace;
    return library::convertBitmap(palette, *loaded_, name, transparency_, [this, rows, &pace](int row) {
        if (row + 1 <= (rows & 0xFFFF) && (pace.due() || row + 1 == rows)) progress_->setValue(row + 1);
    });
}

void ImageLibPage::addLoadedBitmap() {
    // showEdit reads this flag: if it were on, the new image would be listed but not shown.
    batchMode_ = false;
    if (!loaded_) return;
    QGuiApplication::setOverrideCursor(Qt::WaitCursor);
    kit::Finally after{[this] {
        QGuiApplication::restoreOverrideCursor();
        setAddEnabled(false);
        setBitmapPaletteEnabled(false);
    }};
    // A copy, which the conversion may extend with new colours. Image and palette then reach the
    // document together as one step, so a conversion that throws leaves the library's palette as
    // it was.
    imagelib::Palette palette = document_->library().header.palette;
    imagelib::Image image = convertLoadedBitmap(palette);
    // The bitmap goes before the step shows the new image.
    discardLoadedBitmap();
    edit([&] { document_->addImage(std::move(image), palette); });
}

void ImageLibPage::removeSelectedImage() {
    // Stays off after the edit as well, because showEdit leaves no row selected; showing another
    // image turns it on again.
    setRemoveEnabled(false);
    edit([this] { document_->removeImage(imagesBox_->currentRow()); });
}

void ImageLibPage::batchAdd() {
    kit::Prompts::FileRequest request;
    request.filter = kBatchFilter;
    request.defaultSuffix = "bmp";
    request.fileName = "*.bmp";
    // Already on while the files are chosen, so the early return has to switch it off again.
    batchMode_ = true;
    const QStringList files = prompts_.openFiles(request);
    if (files.isEmpty()) {
        batchMode_ = false;
        return;
    }
    repaintPicture();
    discardLoadedBitmap();
    setBitmapPaletteEnabled(false);

    // The library takes the bitmaps as one step at the end: all of them, or those before a
    // file that fails; a Cancel leaves it as it was.
    std::vector<library::LibraryDocument::Added> added;
    bool cancelled = false;
    // Runs on every way out. If the second of three files throws, cancelled is still false, so the
    // first image is added before the error travels on. added is declared earlier and thus still
    // exists here. batchMode_ goes off only after the edit, since showEdit checks it to leave the
    // last bitmap in the picture.
    kit::Finally after{[&] {
        if (!cancelled) edit([&] { document_->addImages(std::move(added)); });
        progress_->setValue(0);
        batchMode_ = false;
    }};
    library::BatchAdd batch({this, progress_, [this](const library::Bitmap8& bitmap, const QString& file) {
                                 showBatchBitmap(bitmap, file);
                             }});
    cancelled = !batch.read(files, document_->library().header.palette, added);
}

// The bitmap the batch is at, drawn over the last one (batch mode does not hatch).
void ImageLibPage::showBatchBitmap(const library::Bitmap8& bitmap, const QString& file) {
    display_ = makeBitmap(ownColours(bitmap), bitmap.bits.data(), bitmap.width(), bitmap.rows());
    displayIsLibraryImage_ = false;
    repaintPicture();
    setStatus(QString("W=%1").arg(bitmap.width()), QString("H=%1").arg(bitmap.rows()), file);
}

// ---------------------------------------------------------------- the palette

void ImageLibPage::editPalette() {
    LibraryPaletteDialog dialog(prompts_, document_->library().header.palette, this);
    // Any other result ends here, before a step is made, so a dismissed dialog leaves the library
    // untouched.
    if (dialogRunner_(dialog) != QDialog::Accepted) return;
    edit([&] { document_->setPalette(dialog.palette()); });
}

void ImageLibPage::clearPalette() {
    if (prompts_.askYesNo("Clear the Palette")) edit([this] { document_->clearPalette(); });
}

// ---------------------------------------------------------------- what the steps changed

void ImageLibPage::edit(const std::function<void()>& change) {
    // stepDone has to arrive while change() is running, as it does over a direct Qt connection.
    // showStep then finds doing_ set and goes to showEdit; without it the edit would be handled
    // like an undo or redo.
    const kit::FlagScope doing(doing_);
    change();
}

// An edit just made from this page: the new image is listed and selected (and shown, but
// for one of a batch: the picture keeps the bitmap last drawn); an image removed takes the
// picture with it; the palette's new colours show on the library image in sight.
void ImageLibPage::showEdit(const library::LibraryStep& step) {
    switch (step.kind) {
        case library::LibraryStep::ImageAppeared:
            insertItems(step);
            // Selects the last image of the step: index 5 with count 3 selects row 7.
            selectRow(step.index + step.count - 1);
            setRemoveEnabled(true);
            if (!batchMode_) showImage(step.index);
            break;
        case library::LibraryStep::ImageGone:
            // Taking out the current row makes the list choose a neighbour and signal it;
            // unguarded, that image would be shown. takeItem also gives up ownership, hence the
            // delete.
            selecting_ = true;
            delete imagesBox_->takeItem(step.index);
            imagesBox_->setCurrentRow(-1);
            selecting_ = false;
            clearDisplay();
            repaintPicture();
            setStatus({}, {}, {});
            break;
        case library::LibraryStep::PaletteChanged:
            // display_ was made with the old colours, so it is built again; a bitmap from a file
            // has its own colours and needs nothing.
            if (displayIsLibraryImage_ && imagesBox_->currentRow() >= 0) showImage(imagesBox_->currentRow());
            break;
    }
}

// Rows and library images share the same index, so the names go in at step.index. The document
// must already hold the new images when the step arrives, because the names are read from it.
void ImageLibPage::insertItems(const library::LibraryStep& step) {
    const library::EditorLibrary& lib = document_->library();
    QStringList names;
    names.reserve(step.count);
    for (int i = step.index; i < step.index + step.count; ++i)
        names << QString::fromLatin1(lib.images[static_cast<std::size_t>(i)].header.name());
    imagesBox_->insertItems(step.index, names);
}

// Brings the list, the selection and the picture in line with an undone or redone step. An
// image that comes back is selected and shown; a bitmap opened but not yet added stays on
// show (and stays ready to add) whatever the step.
void ImageLibPage::showStep(const library::LibraryStep& step) {
    if (doing_) return showEdit(step);
    const library::EditorLibrary& lib = document_->library();
    // Read before the list changes, since inserting or taking rows can move the current row.
    const int current = imagesBox_->currentRow();
    int target = current;
    selecting_ = true;
    switch (step.kind) {
        case library::LibraryStep::ImageAppeared:
            insertItems(step);
            target = step.index + step.count - 1;
            break;
        case library::LibraryStep::ImageGone: {
            const int end = step.index + step.count;
            // Goes from the last row to the first, so taking one out does not shift those still to
            // go.
            for (int i = end; i-- > step.index;) delete imagesBox_->takeItem(i);
            // A selection inside the removed range is lost, one behind it moves up, one before it
            // stays. With index 2 and count 3, end is 5: row 3 becomes -1, row 6 becomes 3 and row
            // 1 stays 1.
            target = current >= step.index && current < end ? -1 : current >= end ? current - step.count : current;
            break;
        }
        case library::LibraryStep::PaletteChanged: break;
    }
    // Still under selecting_, so the row handler stays quiet and the code below alone decides what
    // is shown.
    imagesBox_->setCurrentRow(target);
    selecting_ = false;
    if (target >= 0 && target < lib.count()) {
        // showImage would discard the opened bitmap, so in that case only Remove is turned on for
        // the selected row.
        if (loaded_) setRemoveEnabled(true);
        else showImage(target);  // in the palette as it now is
        return;
    }
    setRemoveEnabled(false);
    // With no row selected, a library image in the picture has lost its line in the list and goes
    // too; an opened bitmap stays.
    if (displayIsLibraryImage_) {
        clearDisplay();
        setStatus({}, {}, {});
        repaintPicture();
    }
}
