#pragma once
#include <functional>

class QMenuBar;
class QScrollArea;
class QWidget;

namespace kit {

struct FileCommands;
class Prompts;

// Lays out a window whose form has fixed pixel sizes: a menu bar (File with the commands,
// Help with the user guide and About) over a scroll area ("FormScroll") that holds the form
// at its size. The window starts at the form's size, within the screen's free area, and can
// be made smaller; the form then scrolls, so every control stays reachable.
QScrollArea* scrollingForm(QWidget* window, QWidget* form, Prompts& prompts, const FileCommands& commands,
                           const std::function<void()>& about);

}  // namespace kit
