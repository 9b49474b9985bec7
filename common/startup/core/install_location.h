#pragma once
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

// Where an installed program of the kit finds its files.
//
// A program run from its build folder, or from a folder that holds its default files, works in
// the folder it was started in. An installed program started anywhere else (from the desktop's
// menu it starts in the home folder) works in the user's own kit folder,
// $XDG_DATA_HOME/tilekit (~/.local/share/tilekit), which the first start fills with a copy of
// the installed demo content.
namespace kit::startup {

inline constexpr const char* kKitName = "tilekit";

// The demo content's folder relative to the folder of the installed programs.
inline constexpr const char* kDemoFromBin = "../share/tilekit/demo";

struct Environment {
    std::string home;         // $HOME
    std::string xdgDataHome;  // $XDG_DATA_HOME, empty when unset
};

Environment processEnvironment();

// The program file of the running process.
std::filesystem::path currentExecutable();

// The files a program opens by name in its working folder: animed's Emerald.iml,
// Emerald.bam and objectlist.txt, spriteedit's Sprite.bdi, the importers' demo inputs,
// kitplay's test.tmp and library.
std::vector<std::string> defaultFiles(const std::string& program);

// <prefix>/share/tilekit/demo when the executable lies in <prefix>/bin and that folder exists;
// nullopt for a program that was not installed.
std::optional<std::filesystem::path> installedDemoFolder(const std::filesystem::path& executable);

// $XDG_DATA_HOME/tilekit when that is an absolute path, otherwise $HOME/.local/share/tilekit.
// Throws kit::Error when neither names a folder.
std::filesystem::path userFolder(const Environment& env);

bool holdsAny(const std::filesystem::path& folder, const std::vector<std::string>& names);

// Creates `user` as a copy of the files in `demo` when `user` does not exist yet; returns
// whether it did. The copy is made beside it and renamed into place, so an interrupted copy
// never leaves a half-filled folder, and a folder that exists is never touched.
bool seedUserFolder(const std::filesystem::path& demo, const std::filesystem::path& user);

struct WorkingFolder {
    std::filesystem::path folder;
    bool moved = false;   // folder differs from the one the program started in
    bool seeded = false;  // the user folder was made on this start
};

// The folder the program should work in (see above).
WorkingFolder chooseWorkingFolder(const std::filesystem::path& startFolder, const std::filesystem::path& executable,
                                  const Environment& env, const std::vector<std::string>& files);

}  // namespace kit::startup
