#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <optional>

#include "animed/library/core/bitmap8.h"
#include "animed/library/core/editor_library.h"
#include "animed/library/ui/library_document.h"
#include "animed/library/ui/library_picture.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class LibraryPaletteDialog;
namespace kit {
class Prompts;
}
namespace library {
class LibraryFileCommands;
}

// The "ImageLib Editor" page: assembles an image library from 8-bit bitmaps, fitting
// their colours into the library's one palette; edits that palette; loads and saves the
// library. The page asks its document, which holds the library, its steps and its file, and
// shows what the document says changed. The public commands throw kit::Error; the page's
// controls run them through kit::runAction.
class ImageLibPage : public QWidget {
    Q_OBJECT
public:
    explicit ImageLibPage(kit::Prompts& prompts, QWidget* parent = nullptr);
    ~ImageLibPage() override;

    library::LibraryDocument& document() const { return *document_; }
    // The page's menu bar: "&File", "&Library", "&Bitmap", "&Options".
    const QList<QMenu*>& menus() const { return menus_; }
    // The library's undo steps: adding and removing images, palette edits. Loading and New
    // clear it; saving does not. The window's Edit menu works on it.
    QUndoStack* undoStack() const { return document_->undoStack(); }

    // The File menu's commands, which the window's File menu runs too.
    library::LibraryFileCommands& files() const { return *files_; }

    // --- the commands of the menus and buttons ---
    void showSelectedImage();
    void showImage(int index);
    void toggleStretch();
    void openBitmapFile();
    void addLoadedBitmap();
    void removeSelectedImage();
    void batchAdd();
    void editPalette();
    void clearPalette();

    // Runs the palette dialog and returns its result; QDialog::exec unless a test puts a
    // runner of its own here.
    using DialogRunner = std::function<int(LibraryPaletteDialog& dialog)>;
    void setDialogRunner(DialogRunner runner) { dialogRunner_ = std::move(runner); }

    const library::EditorLibrary& editorLibrary() const { return document_->library(); }
    bool hasLoadedBitmap() const { return loaded_.has_value(); }
    bool stretch() const { return stretch_; }
    bool batchMode() const { return batchMode_; }
    const QImage& displayImage() const { return display_; }
    const QString& libraryFileName() const { return document_->fileName(); }
    QString statusText(int panel) const;
    LibraryPicture* picture() const { return picture_; }

private:
    QWidget* buildImageColumn();
    QWidget* buildToolBar();
    void buildMenus();
    void act(const std::function<void()>& action);
    void discardLoadedBitmap();
    void clearDisplay();
    void repaintPicture();
    void loadBitmap(const QString& path);
    // The loaded bitmap as an image of the library as it would stand after `palette`.
    imagelib::Image convertLoadedBitmap(imagelib::Palette& palette);
    void setAddEnabled(bool on);
    void setRemoveEnabled(bool on);
    void setBitmapPaletteEnabled(bool on);
    void setStatus(const QString& w, const QString& h, const QString& name);
    void fillList();
    void selectRow(int row);
    void showLibrary();
    // Runs an edit of the document made from this page.
    void edit(const std::function<void()>& change);
    void showEdit(const library::LibraryStep& step);
    void showStep(const library::LibraryStep& step);
    void insertItems(const library::LibraryStep& step);
    void showBatchBitmap(const library::Bitmap8& bitmap, const QString& file);

    kit::Prompts& prompts_;
    library::LibraryDocument* document_ = nullptr;
    std::unique_ptr<library::LibraryFileCommands> files_;
    std::optional<library::Bitmap8> loaded_;
    QString loadedPath_;
    library::Transparency transparency_;
    bool batchMode_ = false;
    bool doing_ = false;  // an edit of this page's is being made
    bool stretch_ = true;
    bool selecting_ = false;
    bool rowChangedByPress_ = false;  // the line under the last mouse press was selected by it
    bool displayIsLibraryImage_ = false;
    QImage display_;
    DialogRunner dialogRunner_;

    QListWidget* imagesBox_ = nullptr;
    QPushButton* addButton_ = nullptr;
    QPushButton* removeButton_ = nullptr;
    QProgressBar* progress_ = nullptr;
    LibraryPicture* picture_ = nullptr;
    std::array<QLabel*, 3> statusPanels_{};
    QToolButton* bitmapPaletteButton_ = nullptr;
    QList<QMenu*> menus_;
    QAction* addAction_ = nullptr;
    QAction* removeAction_ = nullptr;
    QAction* bitmapPaletteAction_ = nullptr;
    QAction* stretchAction_ = nullptr;
};
