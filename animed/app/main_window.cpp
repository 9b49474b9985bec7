/*
 * Builds the window around three tabs and keeps menus, undo, title and file commands in step with
 * the tab in front. The animation page is made in the constructor; the level and library pages are
 * made there too when all pages are open, otherwise on the first call of levelPage() or
 * imageLibPage(), beneath a cover. A tab change goes through followCurrentPage, and front()
 * decides which page the File commands serve. The constructor ends with the start-up and then the
 * recovery offer.
 */
#include "animed/app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLayout>
#include <QMenuBar>
#include <QTabWidget>
#include <QUndoGroup>
#include <QUndoStack>
#include <filesystem>

#include "animed/animation/ui/animation_file_commands.h"
#include "animed/animation/ui/animation_page.h"
#include "animed/app/front_page_files.h"
#include "animed/app/joined_documents.h"
#include "animed/app/open_file.h"
#include "animed/app/page_covers.h"
#include "animed/app/start_up.h"
#include "animed/app/window_menus.h"
#include "animed/app/window_settings.h"
#include "animed/levels/core/native_map.h"
#include "animed/levels/core/object_list.h"
#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/bd4_export_action.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/library/ui/drawable_library.h"
#include "animed/library/ui/image_lib_page.h"
#include "animed/library/ui/library_file_commands.h"
#include "common/ui/document_state.h"
#include "common/ui/document_title.h"
#include "common/ui/file_drops.h"
#include "common/ui/file_menu.h"
#include "common/ui/help_menu.h"
#include "common/ui/open_prompts.h"
#include "common/ui/recent_files.h"
#include "common/ui/recovery_writer.h"
#include "common/ui/run_action.h"

// Members are initialised in the order the header declares them, so openPrompts_ has to stand
// before prompts_, which is bound to it. The settings path is taken from the working directory
// here; changing directory later does not move it.
MainWindow::MainWindow(kit::Prompts& prompts, kit::Launcher& launcher, Pages pages, QWidget* parent)
    : QMainWindow(parent),
      openPrompts_(std::make_unique<kit::OpenPrompts>(prompts)),
      recent_(std::make_unique<kit::RecentFiles>(std::filesystem::current_path() / levels::kAnimedSettingsName)),
      prompts_(*openPrompts_),
      launcher_(launcher),
      library_(std::make_unique<TDGCImageLib>()),
      allPages_(pages == Pages::AllOpen) {
    setObjectName("MainWindow");
    // The title names the file of the page in front and marks unsaved changes.
    title_ = new kit::DocumentTitle(this, "Vesper Animation Editor V0.08 beta");
    joined_ = new JoinedDocuments(*this, prompts_);

    undoGroup_ = new QUndoGroup(this);
    pages_ = new QTabWidget(this);
    pages_->setObjectName("PageControl1");
    animationPage_ = new AnimationPage(prompts_, *library_, pages_);
    // The first tab is made current, and so shown, at once; its layout waits for the window's
    // show, when the start-up loading has filled the page.
    animationPage_->layout()->setEnabled(false);
    pages_->addTab(animationPage_, "Animatie Editor");
    animationPage_->layout()->setEnabled(true);
    undoGroup_->addStack(animationPage_->undoStack());
    // The level page follows the animation set-up once it is made; until then the steps are
    // noted, and run when it is.
    startUp_ = new StartUp(*this, prompts_, recent_->settingsFile(), *animationPage_, levelPage_, imageLibPage_);
    // Both builders use undoGroup_, joined_ and startUp_, so those three must exist by now.
    if (allPages_) {
        buildLevelPage();
        buildImageLibPage();
    } else {
        // The holders take tabs 1 and 2 at once, so the tab numbers are the same whether or not
        // the pages have been made.
        levelHolder_ = page_covers::makeClosedPage(pages_, "LevelClosedPanel");
        libraryHolder_ = page_covers::makeClosedPage(pages_, "ImageLibClosedPanel");
        pages_->addTab(levelHolder_, "Level Editor");
        pages_->addTab(libraryHolder_, "ImageLib Editor");
    }
    setCentralWidget(pages_);

    anim::AnimationDocument& animation = animationPage_->document();
    // The level page may be made long after this connection, so the pointer is tested at each
    // signal.
    connect(&animation, &anim::AnimationDocument::libraryOpened, this, [this] {
        if (levelPage_) levelPage_->drawLevel();
    });
    animationPage_->setObjectNames(levels::builtinObjectNames());

    // The page pointers are passed by reference and may still be null. front() names the level or
    // library page only while allPages_ is set, and by then both exist.
    frontFiles_ = std::make_unique<FrontPageFiles>(
        prompts_, [this] { return front(); }, *animationPage_, levelPage_, imageLibPage_);
    buildMenus();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { followCurrentPage(page); });
    // The signal comes only with a later change, so the tab that is already current is followed by
    // hand.
    followCurrentPage(pages_->currentIndex());
    // The documents of the animation page and the library page keep their own recovery copies.
    joined_->join(animation.state(), "animation", {}, [&animation] { return &animation.keepRecoveryCopies(); });
    // In a window with closed pages openAllPages makes this connection instead.
    if (allPages_) connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { showMenusOf(page); });
    openPrompts_->recordOpensAs(
        recent_.get(), [](const QString&, const kit::Prompts::FileRequest& request) { return openedAs(request); });
    kit::FileDrops::install(this, [this](const QString& f) { openFile(f); });
    // Runs before the recovery offer, so that a recovered copy replaces what start-up loaded and
    // not the other way round.
    startUp_->run();
    keepRecoveryCopies();
}

// This body runs while library_ and the other members still live. Left to the QWidget destructor,
// pages_ would go down only after them.
MainWindow::~MainWindow() {
    // An undo stack that goes down with its page says it is clean again; by then the page is
    // half gone, so the title stops following the documents first.
    joined_->stopFollowing();
    // The pages draw from the library and the level page reads the animation page's
    // object strip: take them down before the members they refer to.
    delete pages_;
}

// Makes the page on the first call and returns the same one from then on. Code that must not bring
// the page into being tests levelPage_ instead, as confirmClose does.
LevelPage* MainWindow::levelPage() {
    if (!levelPage_) buildLevelPage();
    return levelPage_;
}

ImageLibPage* MainWindow::imageLibPage() {
    if (!imageLibPage_) buildImageLibPage();
    return imageLibPage_;
}

// Both pages are made, if need be, and uncovered before allPages_ is set, because front() and
// followCurrentPage use the page pointers without a null test once it is true. A second call
// returns at once, so menus and connections are not added twice.
void MainWindow::openAllPages() {
    if (allPages_) return;
    // Noted here and put back below, whatever exchanging the covered tabs does to the current
    // index.
    const int current = pages_->currentIndex();
    page_covers::uncoverPage(pages_, levelHolder_, levelPage(), "Level Editor");
    page_covers::uncoverPage(pages_, libraryHolder_, imageLibPage(), "ImageLib Editor");
    allPages_ = true;
    pages_->setCurrentIndex(current);
    addLevelEditorMenus();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { showMenusOf(page); });
    showMenusOf(current);
    followCurrentPage(current);
    // With tab 1 in front, front() gave Animation while the page was closed and gives Levels now.
    // Save As is therefore set here and not left to the next tab change.
    saveAsAction_->setEnabled(front() == Front::Levels);
    menus_.openAllPages->setEnabled(false);
    // The pages are open for this run whatever happens to the setting.
    kit::runAction(prompts_,
                   [this] { window_settings::turnOn(recent_->settingsFile(), window_settings::kAllPagesKey); });
}

// Call only while levelPage_ is null. The page is connected to the animation document, the undo
// group and the recovery copies first; catching up on the start-up steps comes last, when all of
// that is in place.
void MainWindow::buildLevelPage() {
    const anim::AnimationDocument& animation = animationPage_->document();
    levelPage_ = new LevelPage(
        LevelPage::Deps{prompts_, launcher_, *library_, animation.objectStrip(), animation.lastObjectCode()}, nullptr);
    // A holder exists only in a window started with closed pages. There the page goes beneath the
    // cover; otherwise it gets a tab of its own.
    if (levelHolder_) {
        page_covers::coverContent(levelHolder_, levelPage_);
    } else {
        pages_->addTab(levelPage_, "Level Editor");
    }
    // The view, the yam boxes and the picture of the selected object draw from the strip once it is rebuilt.
    connect(&animation, &anim::AnimationDocument::objectStripChanged, levelPage_, &LevelPage::redrawFromObjectStrip);
    // The palette draws each code's editor image and the picture of the selected object its home image, from the map.
    auto slotOf = [&animation](int code, int slot) {
        // Codes run from 0 to kRecordCount - 1. Any other code gives -1 instead of an index
        // outside the records. The map is read at each call, so the lookup need not be set again
        // after the map changes.
        if (code < 0 || code >= anim::kRecordCount) return -1;
        return static_cast<int>(
            animation.map().records[static_cast<std::size_t>(code)].imageSlots[static_cast<std::size_t>(slot)]);
    };
    // The lookups outlive this method, so each holds its own copy of slotOf; the document it
    // refers to belongs to the animation page.
    levelPage_->objectPicker().setImageLookup([slotOf](int code) { return slotOf(code, anim::kEditorSlot); },
                                              [slotOf](int code) { return slotOf(code, anim::kHomeSlot); });
    undoGroup_->addStack(levelPage_->document().undoStack());
    // The level document keeps its own recovery copy.
    joined_->join(levelPage_->document().state(), "levels", {},
                  [this] { return levelPage_->document().keepRecoveryCopy(); });
    startUp_->catchUp(*levelPage_);
}

// Built like the level page, but given only the prompts and not library_: the library edited here
// is separate from the one the other pages draw from. Call only while imageLibPage_ is null.
void MainWindow::buildImageLibPage() {
    imageLibPage_ = new ImageLibPage(prompts_, nullptr);
    if (libraryHolder_) {
        page_covers::coverContent(libraryHolder_, imageLibPage_);
    } else {
        pages_->addTab(imageLibPage_, "ImageLib Editor");
    }
    undoGroup_->addStack(imageLibPage_->undoStack());
    library::LibraryDocument& document = imageLibPage_->document();
    joined_->join(document.state(), "library", {}, [&document] { return &document.keepRecoveryCopies(); });
    startUp_->catchUp(*imageLibPage_);
}

const std::vector<kit::RecoveryWriter*>& MainWindow::recoveryWriters() const { return joined_->recoveryWriters(); }

// The && chain stops at the first refusal, so later documents are not asked about. Whatever was
// saved before the refusal stays saved.
bool MainWindow::confirmClose() {
    using kit::Discarding;
    // A page never made holds nothing to save.
    return kit::confirmDiscard(prompts_, animationPage_->document().state(), Discarding::Closing,
                               [this] { return animationPage_->files().saveForDiscard(); }) &&
           (!levelPage_ || kit::confirmDiscard(prompts_, levelPage_->document().state(), Discarding::Closing,
                                               [this] { return levelPage_->fileCommands().saveLevels(); })) &&
           (!imageLibPage_ || kit::confirmDiscard(prompts_, imageLibPage_->document().state(), Discarding::Closing,
                                                  [this] { return imageLibPage_->files().saveForDiscard(); }));
}

void MainWindow::closeEvent(QCloseEvent* event) {
    // A refusal leaves the window open and every recovery copy in place, since the copies are
    // discarded only after all documents have been settled.
    if (!confirmClose()) return event->ignore();
    // Saved or given up: nothing is left to recover.
    for (kit::RecoveryWriter* w : joined_->recoveryWriters()) w->discard();
    event->accept();
}

// The level and library entries go through levelPage() and imageLibPage(), so using one of them
// makes a page that does not exist yet. The animation page needs no such step.
void MainWindow::keepRecoveryCopies() {
    joined_->keepRecoveryCopies();
    kit::offerRecovery(
        prompts_, "animed",
        {{"levels",
          [this](const kit::Bytes& data, const QString& path) { levelPage()->document().recover(data, path); },
          [this] { return &levelPage()->document().state(); },
          [this] { return levelPage()->fileCommands().saveLevels(); }},
         {"animation",
          [this](const kit::Bytes& data, const QString& path) { animationPage_->document().recover(data, path); },
          [this] { return &animationPage_->document().state(); },
          [this] { return animationPage_->files().saveForDiscard(); }},
         {"library",
          [this](const kit::Bytes& data, const QString& path) { imageLibPage()->document().recover(data, path); },
          [this] { return &imageLibPage()->document().state(); },
          [this] { return imageLibPage()->files().saveForDiscard(); }}});
}

void MainWindow::buildMenus() {
    QMenuBar* bar = menuBar();
    QMenu* file = bar->addMenu("File");
    file->setObjectName("File1");
    QAction* newMap = file->addAction("New");
    newMap->setObjectName("New1");
    newMap->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    addAction(newMap);  // the key works whichever menus the bar shows
    connect(newMap, &QAction::triggered, this, [this] { frontFiles_->newDocument(); });
    menus_.file = file;
    buildFileCommands(file);
    file->insertAction(file->actions().first(), newMap);  // New before Open, as on every desktop

    menus_.edit = makeEditMenu(*undoGroup_, *this);
    bar->addMenu(menus_.edit);

    QMenu* view = bar->addMenu("View");
    view->setObjectName("View1");
    QAction* description = view->addAction("Description");
    description->setObjectName("ShowProp");
    description->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    // The animation page is brought to the front first, or its description would open behind
    // another tab.
    connect(description, &QAction::triggered, this, [this] {
        pages_->setCurrentWidget(animationPage_);
        animationPage_->showDescription();
    });
    menus_.view = view;
    menus_.openAllPages = view->addAction("Open All Pages");
    menus_.openAllPages->setObjectName("OpenAllPages1");
    menus_.openAllPages->setEnabled(!allPages_);
    connect(menus_.openAllPages, &QAction::triggered, this, [this] { openAllPages(); });

    QMenu* images = bar->addMenu("Images");
    images->setObjectName("Images1");
    QAction* load = images->addAction("Load Image Library");
    load->setObjectName("LoadImageLibrary1");
    connect(load, &QAction::triggered, this,
            [this] { kit::runAction(prompts_, [this] { animationPage_->files().openLibrary(); }); });

    // Passing a function and not the launches themselves keeps the level page unmade until a menu
    // item needs it.
    LevelLaunches::addDevelopmentMenu(bar, this, [this]() -> LevelLaunches& { return levelPage()->launches(); });
    // The menu is picked up as the last one on the bar, so this must directly follow the call
    // above.
    menus_.development = bar->actions().last();
    menus_.help =
        kit::addHelpMenu(bar, this, launcher_, prompts_, [this] { levelPage()->aboutPanel()->toggleAboutPanel(); });
    // Taken once Help is in place, so that the list holds the window's whole bar.
    menus_.entries = bar->actions();
    if (allPages_) addLevelEditorMenus();
}

// Dereferences levelPage_ at once, so the page must be made; both callers run with allPages_ set.
// The leading :: is needed to reach the free function, which this method's name would otherwise
// hide.
void MainWindow::addLevelEditorMenus() {
    ::addLevelEditorMenus(*this, menuBar(), menus_, *levelPage_, recent_->settingsFile(), [this] {
        pages_->setCurrentWidget(levelPage_);
        levelPage_->fileCommands().importBoulderoid();
    });
}

// A closed tab's widget is the holder and not the page, so it matches none of the tests below. The
// active stack is then null, and Undo and Redo have nothing to act on.
void MainWindow::followCurrentPage(int page) {
    QWidget* shown = pages_->widget(page);
    QUndoStack* stack = nullptr;
    if (shown == animationPage_) stack = animationPage_->undoStack();
    // Only open pages can be edited; a closed page's steps are never undone from here.
    if (allPages_ && shown == levelPage_) stack = levelPage_->document().undoStack();
    if (allPages_ && shown == imageLibPage_) stack = imageLibPage_->undoStack();
    undoGroup_->setActiveStack(stack);
    // A closed page edits nothing: the title keeps the animation map's file.
    const Front inFront = front();
    // No null test is needed: front() names the level or library page only when it is open, and so
    // made.
    title_->follow(inFront == Front::Levels    ? &levelPage_->document().state()
                   : inFront == Front::Library ? &imageLibPage_->document().state()
                                               : &animationPage_->document().state());
}

// Passing null brings back the window's own menus; the library page hands over its own set.
void MainWindow::showMenusOf(int page) {
    const bool library = pages_->widget(page) == imageLibPage_;
    showMenusOfPage(menuBar(), menus_, library ? &imageLibPage_->menus() : nullptr);
}

// While the pages are closed every tab counts as the animation page, so New, Open and Save act on
// the animation map even with a cover in front.
MainWindow::Front MainWindow::front() const {
    if (!allPages_) return Front::Animation;
    QWidget* shown = pages_->currentWidget();
    if (shown == levelPage_) return Front::Levels;
    if (shown == imageLibPage_) return Front::Library;
    return Front::Animation;
}

// The handlers look up frontFiles_ and the front page when they are triggered, so the menu need
// not be rebuilt when the tab changes.
void MainWindow::buildFileCommands(QMenu* file) {
    kit::FileCommands c;
    c.open.run = [this] { frontFiles_->open(); };
    c.save.run = [this] { frontFiles_->save(); };
    c.saveAs.run = [this] { frontFiles_->saveAs(); };
    c.quit.run = [this] { close(); };
    c.recent = recent_.get();
    c.openRecent = [this](const QString& f, const QString& kind) { openFile(f, kind); };
    saveAsAction_ = kit::addFileCommands(file, this, c).saveAs;
    // Save As has an effect for the level set alone. The handler runs on each tab change and once
    // here, for the tab already in front.
    auto followFront = [this] { saveAsAction_->setEnabled(front() == Front::Levels); };
    connect(pages_, &QTabWidget::currentChanged, this, followFront);
    followFront();
}

// Hands openInAnimed one handler per way of opening and leaves the choice to it. The handlers are
// not given the file name: they bring their page to the front and run its ordinary Open command,
// while the name goes to openInAnimed together with openPrompts_.
void MainWindow::openFile(const QString& file, const QString& kind) {
    AnimedOpeners openers;
    openers.levelEditorOpen = allPages_;
    openers.openLevels = [this] {
        pages_->setCurrentWidget(levelPage());
        levelPage_->fileCommands().openLevels();
    };
    openers.openLibrary = [this] {
        pages_->setCurrentWidget(animationPage_);
        kit::runAction(prompts_, [this] { animationPage_->files().openLibrary(); });
    };
    openers.openLibraryPage = [this] {
        pages_->setCurrentWidget(imageLibPage());
        kit::runAction(prompts_, [this] { imageLibPage_->files().openLibrary(); });
    };
    openInAnimed(openers, *openPrompts_, file, kind);
}
