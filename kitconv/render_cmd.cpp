// kitconv render LEVELS OUT.png [--level N|all] [--library LIB.iml] [--tile PIXELS] [--compression N]: a
// level, or the whole set as a 10 x 10 index, drawn from the object strip as the level view draws it.
// kitconv render LIB.iml OUT.png [--columns N] [--compression N]: every image of a library and its palette.
#include <algorithm>
#include <cctype>
#include <charconv>
#include <map>
#include <memory>
#include <optional>
#include <string>

#include "animed/importers/level_file.h"
#include "animed/levels/core/level_set.h"
#include "animed/render/core/level_picture.h"
#include "animed/render/core/library_sheet.h"
#include "animed/render/core/object_sources.h"
#include "animed/render/core/png_file.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "kitconv/commands.h"
#include "kitconv/levels_cmd.h"

namespace {

constexpr const char* kUsage =
    "render LEVELS OUT.png [--level N|all] [--library LIB.iml] [--tile PIXELS] [--compression 0..9]\n"
    "        draw a level or all 100; --compression is zlib's level for the PNG, 0 (fastest) to 9\n"
    "        (smallest), 1 when not given\n"
    "  render LIB.iml OUT.png [--columns N] [--compression 0..9]   draw every image of a library beside its palette";
constexpr const char* kDefaultLibrary = "Emerald.iml";
constexpr int kDefaultTile = 16;
constexpr int kMaxTile = 256;
constexpr int kMaxColumns = 4096;

[[noreturn]] void usageError(const std::string& what) { throw kit::Error(what + "\nusage: kitconv " + kUsage); }

struct Arguments {
    std::vector<std::string> files;
    std::map<std::string, std::string> options;
};

// Positional arguments and "--name value" or "--name=value" options, in any order.
Arguments parse(const std::vector<std::string>& args, std::initializer_list<const char*> known) {
    Arguments out;
    for (std::size_t i = 0; i < args.size(); ++i) {
        const std::string& a = args[i];
        if (a.size() < 3 || a.compare(0, 2, "--") != 0) {
            out.files.push_back(a);
            continue;
        }
        std::string name = a.substr(2), value;
        if (const auto eq = name.find('='); eq != std::string::npos) {
            value = name.substr(eq + 1);
            name.resize(eq);
        } else if (i + 1 < args.size()) {
            value = args[++i];
        } else {
            usageError("--" + name + " needs a value");
        }
        if (std::find_if(known.begin(), known.end(), [&](const char* k) { return name == k; }) == known.end())
            usageError("render does not take --" + name + " here");
        if (out.options.count(name)) usageError("--" + name + " is given twice");
        out.options[name] = value;
    }
    if (out.files.size() != 2) usageError("render needs an input file and OUT.png");
    return out;
}

// A whole decimal number within [low, high], or nothing.
std::optional<int> number(const std::string& text, int low, int high) {
    int v = 0;
    const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), v);
    if (ec != std::errc() || end != text.data() + text.size() || v < low || v > high) return std::nullopt;
    return v;
}

int numberOption(const Arguments& a, const std::string& name, int fallback, int low, int high) {
    const auto it = a.options.find(name);
    if (it == a.options.end()) return fallback;
    if (auto v = number(it->second, low, high)) return *v;
    usageError("--" + name + " must be a number from " + std::to_string(low) + " to " + std::to_string(high) +
               ", not \"" + it->second + "\"");
}

bool isLibrary(const std::string& path) {
    std::string ext = std::filesystem::path(path).extension().string();
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    if (ext == ".iml") return true;
    // A level file's extension decides; the content only speaks for other names.
    if (levels::namesLevelFormat(path)) return false;
    std::error_code ec;
    if (!std::filesystem::is_regular_file(path, ec)) return false;
    const kit::Bytes head = kit::readFilePrefix(path, 4);
    const char magic[] = "il10";
    return head.size() == 4 &&
           std::equal(head.begin(), head.end(), magic, [](std::uint8_t b, char m) { return std::tolower(b) == m; });
}

// The level file read as the level editor's open button reads it; an unknown code is kept
// as the unknown marker (drawn as nothing) rather than ending the import.
// Any level file `kitconv levels` reads, read as it reads it with --unknown=keep.
std::unique_ptr<levels::LevelSet> readLevels(const std::string& path) {
    bool exited = false;  // only a Yes ends an import, and keep answers No
    return kitconv::readLevelsAsTheEditor(path, false, exited);
}

int compressionOption(const Arguments& a) {
    return numberOption(a, "compression", render::kDefaultPngCompression, render::kMinPngCompression,
                        render::kMaxPngCompression);
}

int renderLibrary(const Arguments& a) {
    const int columns = numberOption(a, "columns", render::kDefaultSheetColumns, 1, kMaxColumns);
    const int compression = compressionOption(a);
    const imagelib::ImageLibrary library = imagelib::loadLibrary(a.files[0]);
    render::savePng(a.files[1], render::renderLibrarySheet(library, columns), compression);
    return 0;
}

int renderLevels(const Arguments& a) {
    const int tile = numberOption(a, "tile", kDefaultTile, 1, kMaxTile);
    const int compression = compressionOption(a);
    int level = 1;  // 0: all
    if (const auto it = a.options.find("level"); it != a.options.end()) {
        if (it->second == "all") {
            level = 0;
        } else if (auto n = number(it->second, 1, levels::kLevelCount)) {
            level = *n;
        } else {
            usageError("--level must be a number from 1 to 100 or all, not \"" + it->second + "\"");
        }
    }
    const auto libraryOption = a.options.find("library");
    const std::string libraryPath = libraryOption == a.options.end() ? kDefaultLibrary : libraryOption->second;

    const auto sources = render::loadObjectSources(libraryPath);
    const auto set = readLevels(a.files[0]);
    // The strip is made for the library's own tile size, as Load Image Library makes it.
    render::ObjectStrip strip(sources->library, sources->map, anim::kLastObjectCode,
                              render::tileWidth(sources->library));
    // Drawn and written a band at a time: the whole set at a large tile is gigabytes of pixels.
    if (level == 0) render::saveLevelIndexPng(a.files[1], *set, strip, tile, compression);
    else render::saveLevelPng(a.files[1], set->level(level), strip, tile, compression);
    return 0;
}

int runRender(const std::vector<std::string>& args) {
    // Which form is meant follows from the first file, so parse loosely first.
    std::string first;
    for (std::size_t i = 0; i < args.size(); ++i) {
        if (args[i].compare(0, 2, "--") == 0) {
            if (args[i].find('=') == std::string::npos) ++i;
            continue;
        }
        first = args[i];
        break;
    }
    if (first.empty()) usageError("render needs an input file and OUT.png");
    if (isLibrary(first)) return renderLibrary(parse(args, {"columns", "compression"}));
    return renderLevels(parse(args, {"level", "library", "tile", "compression"}));
}

const kitconv::Registrar registerRender({"render", kUsage, runRender});

}  // namespace
