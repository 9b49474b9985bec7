/*
 * Provides the Help menu and what its items do: finding the user guide, starting the desktop's
 * viewer on it, and showing a plain About text. Failures reach the user as warnings through
 * Prompts. The launcher is passed in by reference, and desktopLauncher supplies a shared one that
 * can be replaced.
 */
#include "common/ui/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>

#include "common/ui/launcher.h"
#include "common/ui/prompts.h"

namespace kit {

namespace {

// Not owned: whoever sets it must reset it to nullptr before destroying that launcher.
Launcher* replacement = nullptr;

}  // namespace

Launcher& desktopLauncher() {
    static ProcessLauncher real;
    return replacement ? *replacement : real;
}

void setDesktopLauncher(Launcher* launcher) { replacement = launcher; }

QString userGuidePath() {
    // A program in /opt/kit/bin gets /opt/kit/share/doc/tilekit/guide.md; cleanPath folds away the
    // "..".
    QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/doc/tilekit/guide.md");
#ifdef KIT_SOURCE_DIR
    if (!QFileInfo::exists(installed)) {
        QString source = QStringLiteral(KIT_SOURCE_DIR "/docs/guide.md");
        if (QFileInfo::exists(source)) return source;
    }
#endif
    // Returned even if no such file exists, so that the warning in openUserGuide can name the
    // place where the guide was expected.
    return installed;
}

void openUserGuide(Launcher& launcher, Prompts& prompts, const QString& guide) {
    if (!QFileInfo::exists(guide)) {
        prompts.warning("The user guide is not installed: " + guide + " does not exist.");
        return;
    }
    if (const auto failure = launcher.start({"xdg-open", {guide}, {}, false}))
        prompts.warning("Cannot open the user guide " + guide + ": " + *failure);
}

QMenu* addHelpMenu(QMenuBar* bar, QWidget* window, Launcher& launcher, Prompts& prompts,
                   const std::function<void()>& about) {
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("Help1");
    QAction* guide = help->addAction("User &Guide");
    guide->setObjectName("UserGuide1");
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // Both are held by reference and must outlive the menu. The guide's path is a default
    // argument, so it is looked up anew at each click.
    QObject::connect(guide, &QAction::triggered, help, [&launcher, &prompts] { openUserGuide(launcher, prompts); });
    window->addAction(guide);
    help->addSeparator();
    QAction* aboutItem = help->addAction("&About");
    aboutItem->setObjectName("HelpAbout1");
    QObject::connect(aboutItem, &QAction::triggered, help, about);
    return help;
}

void showKitAbout(Prompts& prompts, const QString& title) {
    prompts.information(title + "\n\nPart of the tile-game construction kit, version " +
                        QCoreApplication::applicationVersion() + ".");
}

}  // namespace kit
