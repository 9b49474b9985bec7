#pragma once
#include <QList>
#include <QMainWindow>
#include <filesystem>
#include <functional>
#include <memory>
#include <vector>

#include "animed/app/front_page_files.h"
#include "animed/app/window_menus.h"
#include "common/ui/recovery_writer.h"

class QTabWidget;
class AnimationPage;
class LevelPage;
class StartUp;
class TDGCImageLib;
class ImageLibPage;
class JoinedDocuments;
class QAction;
class QMenu;
class QUndoGroup;
namespace kit {
class Prompts;
class Launcher;
class OpenPrompts;
class RecentFiles;
class DocumentState;
class DocumentTitle;
}

// animed's main window: the menus and the three pages "Animatie Editor", "Level Editor"
// and "ImageLib Editor". It owns the image library container the pages draw from.
// Creating it runs the start-up sequence.
class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // As delivered, the Level Editor and ImageLib Editor pages lie closed behind a panel;
    // `animed --all-pages` (or AllPages=1 in [Window] of Animed.bdi) opens them.
    enum class Pages { AsDelivered, AllOpen };

    MainWindow(kit::Prompts& prompts, kit::Launcher& launcher, Pages pages = Pages::AsDelivered,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    AnimationPage* animationPage() const { return animationPage_; }
    // As delivered, the closed pages are made when first needed (a recovered copy, the
    // Development menu, About, or a caller of these), each as the start-up would have left it;
    // with all pages open they are made with the window.
    LevelPage* levelPage();
    ImageLibPage* imageLibPage();
    // Whether the page has been made yet.
    bool levelPageBuilt() const { return levelPage_ != nullptr; }
    bool imageLibPageBuilt() const { return imageLibPage_ != nullptr; }
    QTabWidget* pages() const { return pages_; }
    TDGCImageLib& library() { return *library_; }
    // Edit > Undo and Redo act on the current page's steps; a closed page has none.
    QUndoGroup* undoGroup() const { return undoGroup_; }
    bool allPagesOpen() const { return allPages_; }
    // View > "Open All Pages": uncovers the closed pages for this run and remembers it
    // (AllPages=1), so that animed starts with them open from then on.
    void openAllPages();
    // Opens a file as `animed FILE` does (see open_file.h), and a file dropped onto the window
    // the same way; one chosen under File > "Open Recent" goes the way it was opened (`kind`).
    void openFile(const QString& file, const QString& kind = {});
    // The files opened last, kept in Animed.bdi in the folder animed started in.
    kit::RecentFiles& recentFiles() { return *recent_; }

    // Asks about each modified document in turn (animation map, level set, image library);
    // true when the window may close.
    bool confirmClose();
    // The recovery copies of the animation map and of the pages made so far.
    const std::vector<kit::RecoveryWriter*>& recoveryWriters() const;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    // The title's modified mark follows the three documents.
    void watchDocuments();
    // Copies of the modified documents for a restart after a crash, and the offer at start-up
    // of the copies a crashed animed left.
    void keepRecoveryCopies();
    void buildMenus();
    // The image library page brings its own menu bar while it is the current page.
    void showMenusOf(int page);
    // The current page's stack becomes the active one.
    void followCurrentPage(int page);
    // The window's File commands act on the page in front (an open one).
    void buildFileCommands(QMenu* file);
    using Front = FrontPageFiles::Front;
    Front front() const;
    // The items that act on the Level Editor, added once it is open.
    void addLevelEditorMenus();
    // Make a page and join it to the window: its tab, the animation page's signals, Edit's
    // steps, the title's mark, recovery copies, and the start-up steps already run.
    void buildLevelPage();
    void buildImageLibPage();

    std::unique_ptr<kit::OpenPrompts> openPrompts_;  // every page asks through these
    std::unique_ptr<kit::RecentFiles> recent_;
    kit::Prompts& prompts_;
    kit::Launcher& launcher_;
    std::unique_ptr<TDGCImageLib> library_;
    QTabWidget* pages_ = nullptr;
    AnimationPage* animationPage_ = nullptr;
    LevelPage* levelPage_ = nullptr;
    ImageLibPage* imageLibPage_ = nullptr;
    QUndoGroup* undoGroup_ = nullptr;
    WindowMenus menus_;
    QWidget* levelHolder_ = nullptr;  // the closed pages' tabs
    QWidget* libraryHolder_ = nullptr;
    bool allPages_ = false;
    StartUp* startUp_ = nullptr;  // the start-up sequence, and the closed pages' catching up on it
    QAction* saveAsAction_ = nullptr;
    kit::DocumentTitle* title_ = nullptr;
    std::unique_ptr<FrontPageFiles> frontFiles_;
    JoinedDocuments* joined_ = nullptr;  // the pages' documents, as each page is made
};
