/*
 * Loads and saves the program's settings through an ini file. Loading never reports a failure but
 * falls back to defaults, while saving first reads the existing file so that its other lines
 * survive, then sets its own keys and writes everything back.
 */
#include "spriteedit/core/sprite_settings.h"

#include <algorithm>
#include <exception>

#include "common/core/ini_file.h"

namespace spriteedit {

namespace {

// Absent, unparsable and 0 all arrive as 0 and become 500 before the clamp. A negative count is
// not 0 at that point, so -4 ends as 0, and 900 as 800.
int countFrom(const kit::IniFile& ini, const char* key) {
    int n = ini.getInt("Sprites", key, 0);
    if (n == 0) n = 500;
    return std::clamp(n, 0, 800);
}

}  // namespace

SpriteSettings loadSpriteSettings(const std::filesystem::path& path) {
    SpriteSettings s;
    kit::IniFile ini;
    try {
        ini = kit::IniFile::load(path);
    } catch (const std::exception&) {
        return s;  // unreadable: the defaults
    }
    s.bitmapDir = ini.get("Dirs", "Bitmap", "");
    s.imlDir = ini.get("Dirs", "Iml", "");
    s.sprites16 = countFrom(ini, "16");
    s.sprites32 = countFrom(ini, "32");
    s.grid = ini.getInt("View", "Grid", 0) == 1;
    return s;
}

void saveSpriteSettings(const std::filesystem::path& path, const SpriteSettings& settings) {
    kit::IniFile ini;
    try {
        ini = kit::IniFile::load(path);
    } catch (const std::exception&) {
        // An unreadable file is replaced by one holding our keys.
    }
    ini.set("Dirs", "Bitmap", settings.bitmapDir);
    ini.set("Dirs", "Iml", settings.imlDir);
    ini.set("Sprites", "16", std::to_string(settings.sprites16));
    ini.set("Sprites", "32", std::to_string(settings.sprites32));
    // Once the key exists it is also written when the grid is off; otherwise an old 1 would stay
    // in force.
    if (settings.grid || ini.get("View", "Grid")) ini.set("View", "Grid", settings.grid ? "1" : "0");
    ini.save(path);
}

}  // namespace spriteedit
