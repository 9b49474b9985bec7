#pragma once
#include <QString>
#include <functional>

class QMenu;
class QMenuBar;
class QWidget;

namespace kit {

class Launcher;
class Prompts;

// The launcher that opens documents in the desktop's viewer for the programs that start
// nothing else; tests put a recording one in its place.
Launcher& desktopLauncher();
void setDesktopLauncher(Launcher* launcher);  // nullptr: the real one again

// The user guide: the installed copy (<prefix>/share/doc/tilekit/guide.md beside the
// program's <prefix>/bin), else the copy in the source tree of a program run from its build.
QString userGuidePath();
// Shows the guide in the kit's own guide window (one per program, raised when it is open
// already), which closes with `window`; says so when the guide is not there. `launcher`
// starts the desktop's viewer for the window's "Open in Browser".
void openUserGuide(QWidget* window, Launcher& launcher, Prompts& prompts, const QString& guide = userGuidePath());

// Adds "Help" with "User Guide" (F1) and "About" to the bar; the keys are the window's own,
// so they work whatever the bar shows.
QMenu* addHelpMenu(QMenuBar* bar, QWidget* window, Launcher& launcher, Prompts& prompts,
                   const std::function<void()>& about);

// The About box of a program without one of its own: its window title and the kit's version.
void showKitAbout(Prompts& prompts, const QString& title);

}  // namespace kit
