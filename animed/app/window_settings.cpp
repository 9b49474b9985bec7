/*
 * Reads and sets flags kept in one section of the settings file, loading it afresh on each call so
 * that nothing is cached.
 */
#include "animed/app/window_settings.h"

#include <exception>

#include "common/core/ini_file.h"

namespace window_settings {

namespace {

constexpr const char* kWindowSection = "Window";

}  // namespace

bool isOn(const std::filesystem::path& settings, const char* key) {
    try {
        return kit::IniFile::load(settings).getInt(kWindowSection, key, 0) == 1;
    } catch (const std::exception&) {
        return false;  // unreadable: as at a first start
    }
}

void turnOn(const std::filesystem::path& settings, const char* key) {
    // The whole file is loaded first so that saving keeps its other lines.
    kit::IniFile ini = kit::IniFile::load(settings);
    ini.set(kWindowSection, key, "1");
    ini.save(settings);
}

}  // namespace window_settings
