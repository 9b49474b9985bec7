/*
 * Sends each File command to the page that front_ reports at that moment. The level set's commands
 * are called directly, the image library's and the animation map's inside kit::runAction with the
 * shared prompts. levels_ and library_ are references to the window's own pointers, so a page made
 * after construction is reached here too.
 */
#include "animed/app/front_page_files.h"

#include "animed/animation/ui/animation_file_commands.h"
#include "animed/animation/ui/animation_page.h"
#include "animed/levels/ui/level_file_commands.h"
#include "animed/levels/ui/level_page.h"
#include "animed/library/ui/image_lib_page.h"
#include "animed/library/ui/library_file_commands.h"
#include "common/ui/run_action.h"

FrontPageFiles::FrontPageFiles(kit::Prompts& prompts, std::function<Front()> front, AnimationPage& animation,
                               LevelPage* const& levels, ImageLibPage* const& library)
    : prompts_(prompts), front_(std::move(front)), animation_(animation), levels_(levels), library_(library) {}

void FrontPageFiles::newDocument() {
    kit::runAction(prompts_, [this] {
        // With the level page in front New falls through to the animation map.
        if (front_() == Front::Library) {
            library_->files().newLibrary();
        } else {
            animation_.files().newMap();
        }
    });
}

void FrontPageFiles::open() {
    const Front page = front_();
    if (page == Front::Levels) {
        levels_->fileCommands().openLevels();
    } else if (page == Front::Library) {
        kit::runAction(prompts_, [this] { library_->files().openLibrary(); });
    } else {
        kit::runAction(prompts_, [this] { animation_.files().openLibrary(); });
    }
}

void FrontPageFiles::save() {
    const Front page = front_();
    if (page == Front::Levels) {
        levels_->fileCommands().saveLevels();
    } else if (page == Front::Library) {
        kit::runAction(prompts_, [this] { library_->files().saveLibrary(); });
    } else {
        kit::runAction(prompts_, [this] { animation_.files().save(); });
    }
}

void FrontPageFiles::saveAs() {
    // Does nothing for the other two pages, where the window keeps the item disabled.
    if (front_() == Front::Levels) levels_->fileCommands().saveLevels();
}
