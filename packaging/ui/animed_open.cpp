/*
 * Routes a file by its lower-cased suffix: the matching page is brought to the front, then that
 * page's own open command runs inside openWith, which answers the command's file dialog with the
 * path.
 */
#include "packaging/ui/animed_open.h"

#include <QFileInfo>
#include <QTabWidget>

#include "animed/animation/animation_page.h"
#include "animed/app/main_window.h"
#include "animed/levels/ui/level_page.h"
#include "common/ui/run_action.h"
#include "packaging/ui/program_start.h"

namespace kit::install {

void openInAnimed(MainWindow& window, CommandLinePrompts& prompts, const QString& file) {
    const QFileInfo info(file);
    const QString suffix = info.suffix().toLower();
    if (suffix == "map") {
#ifdef KIT_OPEN_PAGES
        window.pages()->setCurrentIndex(1);
        prompts.openWith(file, [&] { window.levelPage()->LevelEdit(); });
#else
        prompts.warning("Cannot open " + info.fileName() + ": the Level Editor is closed.");
#endif
        return;
    }
    QString library = file;
    // completeBaseName drops only the last suffix, so /a/b.c.bam becomes /a/b.c.iml; a file with
    // another suffix is passed on unchanged.
    if (suffix == "bam") library = info.path() + "/" + info.completeBaseName() + ".iml";
    window.pages()->setCurrentWidget(window.animationPage());
    prompts.openWith(library,
                     [&] { kit::runAction(prompts, [&] { window.animationPage()->LoadImageLibrary1Click(); }); });
}

}  // namespace kit::install
