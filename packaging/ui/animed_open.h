#pragma once
#include <QString>

class MainWindow;

namespace kit::install {
class CommandLinePrompts;

// `animed FILE`: an image library (.iml), or its animation map (.bam) whose library of the same
// base name is opened with it, goes through Images > "Load Image Library"; a native level
// map (.map) through the Level Editor's "Open levels" when that page is open, and with the
// page closed animed says so and opens nothing.
void openInAnimed(MainWindow& window, CommandLinePrompts& prompts, const QString& file);

}  // namespace kit::install
