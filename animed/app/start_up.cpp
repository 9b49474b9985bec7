#include "animed/app/start_up.h"

#include <QMainWindow>
#include <exception>

#include "animed/animation/ui/animation_page.h"
#include "animed/app/window_settings.h"
#include "animed/levels/core/object_list.h"
#include "animed/levels/ui/about_panel.h"
#include "animed/levels/ui/level_document.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_launches.h"
#include "animed/levels/ui/level_page.h"
#include "animed/library/ui/image_lib_page.h"
#include "common/ui/run_action.h"

StartUp::StartUp(QMainWindow& window, kit::Prompts& prompts, const std::filesystem::path& settings,
                 AnimationPage& animation, LevelPage* const& levels, ImageLibPage* const& library)
    : QObject(&window),
      window_(window),
      prompts_(prompts),
      settings_(settings),
      animation_(animation),
      levels_(levels),
      library_(library) {
    anim::AnimationDocument& document = animation_.document();
    connect(&document, &anim::AnimationDocument::settingUp, this, [this](bool withLevelInitialisations) {
        if (!withLevelInitialisations) return;
        started_.levelSetup = true;
        if (levels_) levels_->document().reset();
    });
    connect(&document, &anim::AnimationDocument::objectsReset, this, [this] {
        started_.palette = true;
        if (levels_) levels_->refillObjectPalette();
    });
}

void StartUp::run() {
    // A closed page not made yet runs its steps when it is made.
    kit::runAction(prompts_, [this] {
        started_.panels = true;
        started_.folder = std::filesystem::current_path();
        if (levels_) {
            levels_->attachFloatingPanels(&window_);
            levels_->launches().setStartFolder(started_.folder);
        }
        window_.setWindowState(window_.windowState() | Qt::WindowMaximized);
        animation_.document().setUp();
        animation_.setObjectNames(levels::readObjectList("objectlist.txt"));
        started_.libraryReset = true;
        if (library_) library_->document().reset();
        started_.levelOpen = true;
        if (levels_) levels_->fileCommands().openLevels();
    });
    // The About panel greets a newcomer once; at later starts it waits for Help > About.
    started_.done = true;
    if (levels_) {
        if (window_settings::isOn(settings_, window_settings::kAboutShownKey)) {
            levels_->aboutPanel()->closeAboutPanel();
        } else {
            try {
                window_settings::turnOn(settings_, window_settings::kAboutShownKey);
            } catch (const std::exception&) {
                // not remembered: it greets again next time
            }
        }
    }
}

void StartUp::catchUp(LevelPage& page) {
    // The start-up steps that have run so far, in their order.
    if (started_.panels) {
        page.attachFloatingPanels(&window_);
        page.launches().setStartFolder(started_.folder);
    }
    // The About panel shows by itself only at start-up; a page made later waits for Help > About.
    if (started_.done) page.aboutPanel()->closeAboutPanel();
    if (started_.levelSetup) page.document().reset();
    if (started_.palette) page.refillObjectPalette();
    if (started_.levelOpen) page.fileCommands().openLevels();
}

void StartUp::catchUp(ImageLibPage& page) {
    library::LibraryDocument& document = page.document();
    if (started_.libraryReset) kit::runAction(prompts_, [&document] { document.reset(); });
}
