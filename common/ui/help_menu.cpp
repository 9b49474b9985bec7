/*
 * Adds the Help menu, locates the user guide and manages the one window that shows it. The menu's
 * guide item leads to openUserGuide, which warns if the file is missing and otherwise reuses or
 * rebuilds that window. The launcher used to start the desktop's viewer is shared by the whole
 * process and can be swapped.
 */
#include "common/ui/help_menu.h"

#include <QAction>
#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QWidget>

#include "common/ui/guide_window.h"
#include "common/ui/launcher.h"
#include "common/ui/prompts.h"

namespace kit {

namespace {

// Not owned: whoever sets it must keep it alive until it is replaced or reset to nullptr.
Launcher* replacement = nullptr;

}  // namespace

Launcher& desktopLauncher() {
    static ProcessLauncher real;
    // Chosen at each call, so a reference obtained earlier still means the launcher that was
    // current then.
    return replacement ? *replacement : real;
}

void setDesktopLauncher(Launcher* launcher) { replacement = launcher; }

QString userGuidePath() {
    // cleanPath folds the "..": a program in /opt/kit/bin gives
    // /opt/kit/share/doc/tilekit/guide.md.
    QString installed = QDir::cleanPath(QCoreApplication::applicationDirPath() + "/../share/doc/tilekit/guide.md");
#ifdef KIT_SOURCE_DIR
    if (!QFileInfo::exists(installed)) {
        QString source = QStringLiteral(KIT_SOURCE_DIR "/docs/guide.md");
        if (QFileInfo::exists(source)) return source;
    }
#endif
    // Returned even if nothing is there, so that the warning in openUserGuide can name the
    // expected place.
    return installed;
}

void openUserGuide(QWidget* window, Launcher& launcher, Prompts& prompts, const QString& guide) {
    if (!QFileInfo::exists(guide)) {
        prompts.warning("The user guide is not installed: " + guide + " does not exist.");
        return;
    }
    // A window of its own, not one above the editor, that neither keeps the program running
    // nor outlives the window it was opened from.
    static QPointer<GuideWindow> shown;
    static QPointer<QWidget> openedFrom;
    // The QPointers turn null when their objects are destroyed, so a deleted guide window is
    // noticed here. Another guide or another opening window also calls for a new one, since the
    // lifetime is tied to the opener below.
    if (!shown || shown->guide() != guide || openedFrom != window) {
        delete shown;
        shown = new GuideWindow(guide, desktopViewerAvailable(), launcher, prompts);
        openedFrom = window;
        shown->setAttribute(Qt::WA_QuitOnClose, false);
        // The guide window is the connection's context, so deleting it first also ends the
        // connection.
        if (window) QObject::connect(window, &QObject::destroyed, shown, &QObject::deleteLater);
    }
    shown->show();
    shown->raise();
    shown->activateWindow();
}

QMenu* addHelpMenu(QMenuBar* bar, QWidget* window, Launcher& launcher, Prompts& prompts,
                   const std::function<void()>& about) {
    QMenu* help = bar->addMenu("&Help");
    help->setObjectName("Help1");
    QAction* guide = help->addAction("User &Guide");
    guide->setObjectName("UserGuide1");
    guide->setShortcut(QKeySequence(Qt::Key_F1));
    // Launcher and prompts are captured by reference and must outlive the menu.
    QObject::connect(guide, &QAction::triggered, help,
                     [window, &launcher, &prompts] { openUserGuide(window, launcher, prompts); });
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
