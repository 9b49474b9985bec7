#pragma once
#include <filesystem>
#include <string>

// Sprite.bdi: the two folders and the two sprite counts kept from one run to the next.
namespace spriteedit {

struct SpriteSettings {
    std::string bitmapDir;  // [Dirs] Bitmap
    std::string imlDir;     // [Dirs] Iml
    int sprites16 = 500;    // [Sprites] 16
    int sprites32 = 500;    // [Sprites] 32
    bool grid = false;      // [View] Grid: the cell view's pixel lines
};

inline constexpr const char* kSettingsFileName = "Sprite.bdi";

// A missing or unreadable file gives empty folders and 500 sprites; a count that is
// absent, 0 or not a number becomes 500, and every count is held within 0..800.
SpriteSettings loadSpriteSettings(const std::filesystem::path& path);

// Writes the four keys, keeping every other line of an existing file; [View] Grid only once the
// grid has been shown, so that a file stays as it was for those who never turn it on. Atomic;
// throws kit::Error.
void saveSpriteSettings(const std::filesystem::path& path, const SpriteSettings& settings);

}  // namespace spriteedit
