#include "animed/app/main_window.h"

#include <QAction>
#include <QCloseEvent>
#include <QLabel>
#include <QMenuBar>
#include <QStackedLayout>
#include <QTabWidget>
#include <QUndoGroup>
#include <QUndoStack>
#include <QVBoxLayout>
#include <algorithm>
#include <filesystem>

#include "animed/animation/ui/animation_file_commands.h"
#include "animed/animation/ui/animation_page.h"
#include "animed/app/open_file.h"
#include "animed/levels/core/native_map.h"
#include "animed/levels/core/object_list.h"
#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/bd4_export_action.h"
#include "animed/levels/ui/boulderoid_import_action.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_page.h"
#include "animed/levels/ui/object_palette.h"
#include "animed/library/ui/drawable_library.h"
#include "animed/library/ui/image_lib_page.h"
#include "animed/library/ui/library_file_commands.h"
#include "common/core/ini_file.h"
#include "common/ui/document_state.h"
#include "common/ui/document_title.h"
#include "common/ui/file_drops.h"
#include "common/ui/file_menu.h"
#include "common/ui/help_menu.h"
#include "common/ui/open_prompts.h"
#include "common/ui/recent_files.h"
#include "common/ui/recovery_writer.h"
#include "common/ui/run_action.h"

namespace {

// Animed.bdi keeps the window's own choices in section [Window].
constexpr const char* kWindowSection = "Window";
constexpr const char* kAllPagesKey = "AllPages";
constexpr const char* kAboutShownKey = "AboutShown";

bool windowSettingIsOn(const std::filesystem::path& settings, const char* key) {
    try {
        return kit::IniFile::load(settings).getInt(kWindowSection, key, 0) == 1;
    } catch (const std::exception&) {
        return false;  // unreadable: as at a first start
    }
}

void turnWindowSettingOn(const std::filesystem::path& settings, const char* key) {
    kit::IniFile ini = kit::IniFile::load(settings);
    ini.set(kWindowSection, key, "1");
    ini.save(settings);
}

}  // namespace

// A page whose content lies disabled under a panel, filling the page, that says the area
// is closed and how to open it; its tab can be chosen, so the panel can be seen.
QWidget* MainWindow::closedPage(const char* coverName) {
    auto* holder = new QWidget(pages_);
    auto* stack = new QStackedLayout(holder);
    stack->setStackingMode(QStackedLayout::StackAll);
    auto* cover = new QLabel("This area is closed.", holder);
    cover->setObjectName(coverName);
    cover->setAlignment(Qt::AlignCenter);
    cover->setFrameShape(QFrame::Panel);
    cover->setFrameShadow(QFrame::Raised);
    cover->setAutoFillBackground(true);
    // The way in, a line below the cover's own text.
    auto* way = new QLabel("Start animed with --all-pages, or use View > Open All Pages", cover);
    way->setObjectName(QString(coverName) + "Hint");
    way->setAlignment(Qt::AlignCenter);
    auto* lines = new QVBoxLayout(cover);
    lines->addStretch(1);
    lines->addSpacing(3 * cover->fontMetrics().height());
    lines->addWidget(way);
    lines->addStretch(1);
    stack->addWidget(cover);
    return holder;
}

void MainWindow::uncoverPage(QWidget*& holder, QWidget* content, const QString& tab) {
    const int index = pages_->indexOf(holder);
    pages_->removeTab(index);
    pages_->insertTab(index, content, tab);
    content->setEnabled(true);
    delete holder;  // and its cover
    holder = nullptr;
}

void MainWindow::openAllPages() {
    if (allPages_) return;
    const int current = pages_->currentIndex();
    uncoverPage(levelHolder_, levelPage(), "Level Editor");
    uncoverPage(libraryHolder_, imageLibPage(), "ImageLib Editor");
    allPages_ = true;
    pages_->setCurrentIndex(current);
    addLevelEditorMenus();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { showMenusOf(page); });
    showMenusOf(current);
    followCurrentPage(current);
    saveAsAction_->setEnabled(front() == Front::Levels);
    openAllPagesAction_->setEnabled(false);
    // The pages are open for this run whatever happens to the setting.
    kit::runAction(prompts_, [this] { turnWindowSettingOn(recent_->settingsFile(), kAllPagesKey); });
}

void MainWindow::coverContent(QWidget* holder, QWidget* content) {
    content->setEnabled(false);
    // Beneath the cover, which stays the current one: the content is never laid out for a
    // page that cannot be seen.
    static_cast<QStackedLayout*>(holder->layout())->insertWidget(0, content);
}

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
    if (allPages_) {
        buildLevelPage();
        buildImageLibPage();
    } else {
        levelHolder_ = closedPage("LevelClosedPanel");
        libraryHolder_ = closedPage("ImageLibClosedPanel");
        pages_->addTab(levelHolder_, "Level Editor");
        pages_->addTab(libraryHolder_, "ImageLib Editor");
    }
    setCentralWidget(pages_);

    // The level page follows the animation set-up once it is made; until then the steps are
    // noted, and run when it is.
    anim::AnimationDocument& animation = animationPage_->document();
    connect(&animation, &anim::AnimationDocument::settingUp, this, [this](bool withLevelInitialisations) {
        if (!withLevelInitialisations) return;
        started_.levelSetup = true;
        if (levelPage_) levelPage_->document().reset();
    });
    connect(&animation, &anim::AnimationDocument::objectsReset, this, [this] {
        started_.palette = true;
        if (levelPage_) levelPage_->refillObjectPalette();
    });
    connect(&animation, &anim::AnimationDocument::libraryOpened, this, [this] {
        if (levelPage_) levelPage_->drawLevel();
    });
    animationPage_->setObjectNames(levels::builtinObjectNames());

    buildMenus();
    connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { followCurrentPage(page); });
    followCurrentPage(pages_->currentIndex());
    // The documents of the animation page and the library page keep their own recovery copies.
    joinDocument(animation.state(), "animation", {}, [&animation] { return &animation.keepRecoveryCopies(); });
    if (allPages_) connect(pages_, &QTabWidget::currentChanged, this, [this](int page) { showMenusOf(page); });
    openPrompts_->recordOpensAs(
        recent_.get(), [](const QString&, const kit::Prompts::FileRequest& request) { return openedAs(request); });
    kit::FileDrops::install(this, [this](const QString& f) { openFile(f); });
    runStartUp();
    keepRecoveryCopies();
}

MainWindow::~MainWindow() {
    // An undo stack that goes down with its page says it is clean again; by then the page is
    // half gone, so the title stops following the documents first.
    for (const Joined& joined : documents_) disconnect(joined.document, nullptr, this, nullptr);
    // The pages draw from the library and the level page reads the animation page's
    // object strip: take them down before the members they refer to.
    delete pages_;
}

LevelPage* MainWindow::levelPage() {
    if (!levelPage_) buildLevelPage();
    return levelPage_;
}

ImageLibPage* MainWindow::imageLibPage() {
    if (!imageLibPage_) buildImageLibPage();
    return imageLibPage_;
}

void MainWindow::buildLevelPage() {
    const anim::AnimationDocument& animation = animationPage_->document();
    levelPage_ = new LevelPage(
        LevelPage::Deps{prompts_, launcher_, *library_, animation.objectStrip(), animation.lastObjectCode()}, nullptr);
    if (levelHolder_) {
        coverContent(levelHolder_, levelPage_);
    } else {
        pages_->addTab(levelPage_, "Level Editor");
    }
    // The view, the yam boxes and the picture of the selected object draw from the strip once it is rebuilt.
    connect(&animation, &anim::AnimationDocument::objectStripChanged, levelPage_, &LevelPage::redrawFromObjectStrip);
    // The palette draws each code's editor image and the picture of the selected object its home image, from the map.
    auto slotOf = [&animation](int code, int slot) {
        if (code < 0 || code >= anim::kRecordCount) return -1;
        return static_cast<int>(
            animation.map().records[static_cast<std::size_t>(code)].imageSlots[static_cast<std::size_t>(slot)]);
    };
    levelPage_->objectPicker().setImageLookup([slotOf](int code) { return slotOf(code, anim::kEditorSlot); },
                                              [slotOf](int code) { return slotOf(code, anim::kHomeSlot); });
    undoGroup_->addStack(levelPage_->document().undoStack());
    // The level document keeps its own recovery copy.
    joinDocument(levelPage_->document().state(), "levels", {},
                 [this] { return levelPage_->document().keepRecoveryCopy(); });
    // The start-up steps that have run so far, in their order.
    if (started_.panels) {
        levelPage_->attachFloatingPanels(this);
        levelPage_->launches().setStartFolder(started_.folder);
    }
    // The About panel shows by itself only at start-up; a page made later waits for Help > About.
    if (started_.done) levelPage_->aboutPanel()->closeAboutPanel();
    if (started_.levelSetup) levelPage_->document().reset();
    if (started_.palette) levelPage_->refillObjectPalette();
    if (started_.levelOpen) levelPage_->fileCommands().openLevels();
}

void MainWindow::buildImageLibPage() {
    imageLibPage_ = new ImageLibPage(prompts_, nullptr);
    if (libraryHolder_) {
        coverContent(libraryHolder_, imageLibPage_);
    } else {
        pages_->addTab(imageLibPage_, "ImageLib Editor");
    }
    undoGroup_->addStack(imageLibPage_->undoStack());
    library::LibraryDocument& document = imageLibPage_->document();
    joinDocument(document.state(), "library", {}, [&document] { return &document.keepRecoveryCopies(); });
    if (started_.libraryReset) kit::runAction(prompts_, [&document] { document.reset(); });
}

bool MainWindow::anyModified() const {
    return std::any_of(documents_.begin(), documents_.end(),
                       [](const Joined& joined) { return joined.document->isModified(); });
}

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
    if (!confirmClose()) return event->ignore();
    // Saved or given up: nothing is left to recover.
    for (kit::RecoveryWriter* w : recoveryWriters_) w->discard();
    event->accept();
}

void MainWindow::joinDocument(kit::DocumentState& document, const char* kind, kit::RecoveryWriter::Snapshot snapshot,
                              std::function<kit::RecoveryWriter*()> keepCopy) {
    connect(&document, &kit::DocumentState::modifiedChanged, this, [this] { setWindowModified(anyModified()); });
    documents_.push_back({&document, kind, std::move(snapshot), std::move(keepCopy)});
    if (started_.recovery) keepRecoveryCopy(documents_.back());
}

void MainWindow::keepRecoveryCopy(const Joined& joined) {
    kit::RecoveryWriter* writer = joined.keepCopy
                                      ? joined.keepCopy()
                                      : new kit::RecoveryWriter(*joined.document, "animed", joined.kind,
                                                                joined.snapshot, kit::RecoveryStore(), this);
    // Every document's writer says so when its copy cannot be kept, whoever made the writer.
    writer->reportTo(prompts_);
    recoveryWriters_.push_back(writer);
}

void MainWindow::keepRecoveryCopies() {
    started_.recovery = true;
    for (const Joined& joined : documents_) keepRecoveryCopy(joined);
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
    connect(newMap, &QAction::triggered, this, [this] {
        kit::runAction(prompts_, [this] {
            if (front() == Front::Library) {
                imageLibPage_->files().newLibrary();
            } else {
                animationPage_->files().newMap();
            }
        });
    });
    fileMenu_ = file;
    buildFileCommands(file);
    file->insertAction(file->actions().first(), newMap);  // New before Open, as on every desktop

    buildEditMenu();
    bar->addMenu(editMenu_);

    QMenu* view = bar->addMenu("View");
    view->setObjectName("View1");
    QAction* description = view->addAction("Description");
    description->setObjectName("ShowProp");
    description->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    connect(description, &QAction::triggered, this, [this] {
        pages_->setCurrentWidget(animationPage_);
        animationPage_->showDescription();
    });
    viewMenu_ = view;
    openAllPagesAction_ = view->addAction("Open All Pages");
    openAllPagesAction_->setObjectName("OpenAllPages1");
    openAllPagesAction_->setEnabled(!allPages_);
    connect(openAllPagesAction_, &QAction::triggered, this, [this] { openAllPages(); });

    QMenu* images = bar->addMenu("Images");
    images->setObjectName("Images1");
    QAction* load = images->addAction("Load Image Library");
    load->setObjectName("LoadImageLibrary1");
    connect(load, &QAction::triggered, this,
            [this] { kit::runAction(prompts_, [this] { animationPage_->files().openLibrary(); }); });

    LevelLaunches::addDevelopmentMenu(bar, this, [this]() -> LevelLaunches& { return levelPage()->launches(); });
    developmentMenu_ = bar->actions().last();
    helpMenu_ =
        kit::addHelpMenu(bar, this, launcher_, prompts_, [this] { levelPage()->aboutPanel()->toggleAboutPanel(); });
    windowMenus_ = bar->actions();
    if (allPages_) addLevelEditorMenus();
}

void MainWindow::addLevelEditorMenus() {
    // The Boulderoid import fills levels, so it exists only while the Level Editor can be used:
    // File's last item before Quit.
    const QList<QAction*> fileItems = fileMenu_->actions();
    QAction* quitSeparator = fileItems.at(fileItems.indexOf(findChild<QAction*>("FileQuit")) - 1);
    QAction* import = levels::addImportItem(fileMenu_, [this] {
        pages_->setCurrentWidget(levelPage_);
        levelPage_->fileCommands().importBoulderoid();
    });
    fileMenu_->insertAction(quitSeparator, import);
    fileMenu_->insertSeparator(import);
    // The level view's items, before Open All Pages.
    const QList<QAction*> viewItems = viewMenu_->actions();
    levelPage_->addViewItems(viewMenu_, recent_->settingsFile());
    for (QAction* item : viewMenu_->actions())
        if (!viewItems.contains(item)) viewMenu_->insertAction(openAllPagesAction_, item);
    // Level, Tools and the Edit menu's cell items, the menus before Development and Help.
    QMenuBar* bar = menuBar();
    const QList<QAction*> before = bar->actions();
    levelPage_->addEditingMenus(bar, editMenu_);
    levelPage_->addLevelMenu(bar);
    for (QAction* menu : bar->actions())
        if (!before.contains(menu)) bar->insertAction(developmentMenu_, menu);
    windowMenus_ = bar->actions();
}

void MainWindow::buildEditMenu() {
    editMenu_ = new QMenu("Edit", this);
    editMenu_->setObjectName("Edit1");
    // The items read "Undo Paint", "Redo Clear Level 3", ... after the step they act on.
    QAction* undo = undoGroup_->createUndoAction(editMenu_, "Undo");
    undo->setObjectName("Undo1");
    undo->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Z));
    QAction* redo = undoGroup_->createRedoAction(editMenu_, "Redo");
    redo->setObjectName("Redo1");
    redo->setShortcuts({QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_Z), QKeySequence(Qt::CTRL | Qt::Key_Y)});
    editMenu_->addAction(undo);
    editMenu_->addAction(redo);
    // Held by the window too, so the keys work whichever menus the bar shows.
    addAction(undo);
    addAction(redo);
}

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
    title_->follow(inFront == Front::Levels    ? &levelPage_->document().state()
                   : inFront == Front::Library ? &imageLibPage_->document().state()
                                               : &animationPage_->document().state());
}

void MainWindow::showMenusOf(int page) {
    const bool library = pages_->widget(page) == imageLibPage_;
    QMenuBar* bar = menuBar();
    bar->clear();  // the menus stay; only their entries in the bar go
    if (library) {
        // The page's own menus, with the window's Edit menu after its File menu.
        const QList<QMenu*>& menus = imageLibPage_->menus();
        for (qsizetype i = 0; i < menus.size(); ++i) {
            bar->addMenu(menus[i]);
            if (i == 0) bar->addMenu(editMenu_);
        }
        if (menus.isEmpty()) bar->addMenu(editMenu_);
        bar->addMenu(helpMenu_);
    } else {
        bar->addActions(windowMenus_);
    }
}

MainWindow::Front MainWindow::front() const {
    if (!allPages_) return Front::Animation;
    QWidget* shown = pages_->currentWidget();
    if (shown == levelPage_) return Front::Levels;
    if (shown == imageLibPage_) return Front::Library;
    return Front::Animation;
}

void MainWindow::buildFileCommands(QMenu* file) {
    kit::FileCommands c;
    c.open.run = [this] {
        const Front page = front();
        if (page == Front::Levels) {
            levelPage_->fileCommands().openLevels();
        } else if (page == Front::Library) {
            kit::runAction(prompts_, [this] { imageLibPage_->files().openLibrary(); });
        } else {
            kit::runAction(prompts_, [this] { animationPage_->files().openLibrary(); });
        }
    };
    c.save.run = [this] {
        const Front page = front();
        if (page == Front::Levels) {
            levelPage_->fileCommands().saveLevels();
        } else if (page == Front::Library) {
            kit::runAction(prompts_, [this] { imageLibPage_->files().saveLibrary(); });
        } else {
            kit::runAction(prompts_, [this] { animationPage_->files().save(); });
        }
    };
    // Only the level set's save asks for a name each time.
    c.saveAs.run = [this] {
        if (front() == Front::Levels) levelPage_->fileCommands().saveLevels();
    };
    c.quit.run = [this] { close(); };
    c.recent = recent_.get();
    c.openRecent = [this](const QString& f, const QString& kind) { openFile(f, kind); };
    saveAsAction_ = kit::addFileCommands(file, this, c).saveAs;
    auto followFront = [this] { saveAsAction_->setEnabled(front() == Front::Levels); };
    connect(pages_, &QTabWidget::currentChanged, this, followFront);
    followFront();
}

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

void MainWindow::runStartUp() {
    // One action: an error in any step is shown and the steps after it are skipped; the
    // window opens all the same.
    // A closed page not made yet runs its steps when it is made.
    kit::runAction(prompts_, [this] {
        started_.panels = true;
        started_.folder = std::filesystem::current_path();
        if (levelPage_) {
            levelPage_->attachFloatingPanels(this);
            levelPage_->launches().setStartFolder(started_.folder);
        }
        setWindowState(windowState() | Qt::WindowMaximized);
        animationPage_->document().setUp();
        animationPage_->setObjectNames(levels::readObjectList("objectlist.txt"));
        started_.libraryReset = true;
        if (imageLibPage_) imageLibPage_->document().reset();
        started_.levelOpen = true;
        if (levelPage_) levelPage_->fileCommands().openLevels();
    });
    // The About panel greets a newcomer once; at later starts it waits for Help > About.
    started_.done = true;
    if (levelPage_) {
        const std::filesystem::path& settings = recent_->settingsFile();
        if (windowSettingIsOn(settings, kAboutShownKey)) {
            levelPage_->aboutPanel()->closeAboutPanel();
        } else {
            try {
                turnWindowSettingOn(settings, kAboutShownKey);
            } catch (const std::exception&) {
                // not remembered: it greets again next time
            }
        }
    }
}
