#pragma once
#include <QString>
#include <filesystem>
#include <functional>
#include <optional>

#include "common/ui/prompts.h"

namespace kit {
class OpenPrompts;
}

// How animed opened a file, kept with it under Open Recent so that it opens the same way again.
namespace opened_as {
constexpr const char* kLevels = "levels";        // the Level Editor's open, native or foreign level files
constexpr const char* kAnimation = "animation";  // Images > "Load Image Library"
constexpr const char* kLibrary = "library";      // the ImageLib Editor's open
}  // namespace opened_as

// `animed FILE`: an image library (.iml), or its animation map (.bam) whose library of the same
// base name is opened with it, goes through Images > "Load Image Library"; a level file (a
// native map, caves, Supaplex, BD4 or Hollin levels) through the Level Editor's "Open levels"
// when that page is open, and with the page closed animed says so and opens nothing. A file
// from Open Recent goes the way it was opened (`kind`, one of opened_as; empty: as `animed FILE`).
struct AnimedOpeners {
    bool levelEditorOpen = false;
    std::function<void()> openLevels;       // the Level Editor in front, its open sequence
    std::function<void()> openLibrary;      // the animation page in front, Load Image Library
    std::function<void()> openLibraryPage;  // the ImageLib Editor in front, its open
};
void openInAnimed(const AnimedOpeners& openers, kit::OpenPrompts& prompts, const QString& file,
                  const QString& kind = {});

// How the file an open dialog answered is being opened, known by the dialog's filter, for Open
// Recent; nullopt for a file that is no document of animed's (a bitmap to add, files to import).
std::optional<QString> openedAs(const kit::Prompts::FileRequest& request);

// `animed LEVELS.map` (or another level file) opens the pages, as --all-pages does.
bool needsAllPages(const QString& file);

// Whether animed starts with every page open: --all-pages (flag), AllPages=1 in section
// [Window] of its settings file, or a level file to open.
bool opensAllPages(bool flag, const std::filesystem::path& settings, const std::optional<QString>& file);
