#pragma once
#include <QImage>
#include <QList>
#include <QString>
#include <QWidget>
#include <array>
#include <functional>
#include <optional>

#include "animed/library/core/bitmap8.h"
#include "animed/library/core/editor_library.h"
#include "animed/library/ui/library_commands.h"

class QAction;
class QLabel;
class QListWidget;
class QMenu;
class QProgressBar;
class QPushButton;
class QToolButton;
class QUndoCommand;
class QUndoStack;
class TfrmEditLibPal;
namespace kit {
class DocumentState;
class Prompts;
}

// The picture area of the image library page: a backing picture of 834 x 629 pixels that
// is cross-hatched and drawn on, and shown as it is.
class LibraryPicture : public QWidget {
public:
    static constexpr int kWidth = 834;
    static constexpr int kHeight = 629;
    explicit LibraryPicture(QWidget* parent = nullptr);
    // Hatches the area unless `overDrawing`, then draws the picture stretched over the
    // whole area or at (0, 0) at its own size.
    void draw(const QImage& picture, bool stretch, bool overDrawing);
    const QImage& backing() const { return backing_; }

protected:
    void paintEvent(QPaintEvent*) override;

private:
    QImage backing_;
};

// The "ImageLib Editor" page: assembles an image library from 8-bit bitmaps, fitting
// their colours into the library's one palette; edits that palette; loads and saves the
// library. The public handlers throw kit::Error; the page's controls run them through
// kit::runAction.
class ImageLibPage : public QWidget {
    Q_OBJECT
public:
    explicit ImageLibPage(kit::Prompts& prompts, QWidget* parent = nullptr);
    ~ImageLibPage() override;

    // The page's menu bar: "&File", "&Library", "&Bitmap", "&Options".
    const QList<QMenu*>& menus() const { return menus_; }

    // The library's undo steps: adding and removing images, palette edits. Loading and New
    // clear it; saving does not. The window's Edit menu works on it.
    QUndoStack* undoStack() const { return undo_; }

    void ResetLibrary();
    void OpenImageLib1Click();
    void ImagesboxClick();
    void ShowImage(int index);
    void mnuStretchClick();
    void mnuOpenBitmapClick();
    void btnAddImageClick();
    void btnRemoveImageClick();
    void BatchAdd1Click();
    void AddImage();
    void EditPalette1Click();
    void BlackPalette1Click();
    void NewSpriteAnimationLib1Click();
    void SaveSpriteAnimationLib1Click();
    // The save as the question before discarding runs it: true when the library was written.
    bool saveForDiscard();
    // The library's modified state and file name.
    kit::DocumentState& document() const { return *document_; }
    // The library as Save would write it, from a copy taken now; the encoding may run elsewhere.
    std::function<std::vector<std::uint8_t>()> snapshot() const;
    // A library left by a program that ended without closing: becomes the page's library,
    // modified, for the file `realPath`. Throws kit::Error; nothing changes then.
    void recover(const std::vector<std::uint8_t>& content, const QString& realPath);

    // Runs the palette dialog and returns its result; QDialog::exec unless a test puts a
    // runner of its own here.
    using DialogRunner = std::function<int(TfrmEditLibPal& dialog)>;
    void setDialogRunner(DialogRunner runner) { dialogRunner_ = std::move(runner); }

    const library::EditorLibrary& editorLibrary() const { return lib_; }
    bool hasLoadedBitmap() const { return loaded_.has_value(); }
    bool stretch() const { return stretch_; }
    bool batchMode() const { return batchMode_; }
    const QImage& displayImage() const { return display_; }
    const QString& libraryFileName() const { return libraryFileName_; }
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
    void openBitmap(const QString& path);
    void setAddEnabled(bool on);
    void setRemoveEnabled(bool on);
    void setBitmapPaletteEnabled(bool on);
    void setStatus(const QString& w, const QString& h, const QString& name);
    void fillList();
    void selectRow(int row);
    library::StepShown stepShown();
    void showStep(const library::LibraryStep& step);

    kit::Prompts& prompts_;
    library::EditorLibrary lib_;
    std::optional<library::Bitmap8> loaded_;
    QString loadedPath_;
    library::Transparency transparency_;
    bool batchMode_ = false;
    bool stretch_ = true;
    bool selecting_ = false;
    bool rowChangedByPress_ = false;  // the line under the last mouse press was selected by it
    bool displayIsLibraryImage_ = false;
    QImage display_;
    QString libraryFileName_;
    DialogRunner dialogRunner_;
    QUndoStack* undo_ = nullptr;
    kit::DocumentState* document_ = nullptr;
    QUndoCommand* batch_ = nullptr;  // the batch add being built, which collects each add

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
