#pragma once
#include <filesystem>

// Animed.bdi keeps the window's own choices in section [Window]: AllPages=1 once the closed
// pages are opened for good, AboutShown=1 once the About panel has greeted a newcomer.
namespace window_settings {

inline constexpr const char* kAllPagesKey = "AllPages";
inline constexpr const char* kAboutShownKey = "AboutShown";

// True when the key holds 1; an unreadable file counts as a first start.
bool isOn(const std::filesystem::path& settings, const char* key);
// The key set to 1; throws when the file cannot be written.
void turnOn(const std::filesystem::path& settings, const char* key);

}  // namespace window_settings
