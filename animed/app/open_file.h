#pragma once
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

namespace kit {
class OpenPrompts;
}

// `animed FILE`: an image library (.iml), or its animation map (.bam) whose library of the same
// base name is opened with it, goes through Images > "Load Image Library"; a native level
// map (.map) through the Level Editor's "Open levels" when that page is open, and with the
// page closed animed says so and opens nothing.
struct AnimedOpeners {
    bool levelEditorOpen = false;
    std::function<void()> openLevels;   // the Level Editor in front, its open sequence
    std::function<void()> openLibrary;  // the animation page in front, Load Image Library
};
void openInAnimed(const AnimedOpeners& openers, kit::OpenPrompts& prompts, const QString& file);

// Whether animed opens such a file from the command line (and so lists it under Open Recent).
bool isAnimedFile(const QString& file);

// `animed LEVELS.map` opens the pages, as --all-pages does.
bool needsAllPages(const QString& file);

// Whether animed starts with every page open: --all-pages (flag), AllPages=1 in section
// [Window] of its settings file, or a level map to open.
bool opensAllPages(bool flag, const std::filesystem::path& settings, const std::optional<QString>& file);
