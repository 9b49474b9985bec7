/*
 * Chooses a reader for a level file and runs it on the set. readLevelFile filters by extension,
 * loads the bytes and hands them to readLevelData, which picks the reader by extension and, for
 * ".map", by the first 12 bytes as well. The returned LevelFileReader tells which reader ran, with
 * None meaning that the set was not touched. Errors from loading or reading pass through to the
 * caller.
 */
#include "animed/importers/level_file.h"

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

#include "animed/importers/bd4_reader.h"
#include "animed/importers/bd4_text_reader.h"
#include "animed/importers/caves_reader.h"
#include "animed/importers/hollin_reader.h"
#include "animed/importers/supaplex_reader.h"
#include "animed/levels/core/native_map.h"
#include "common/core/bytes.h"
#include "common/core/file_io.h"

namespace levels {

namespace {

using importers::CavesLineMode;
using importers::ImportHooks;
using importers::ImportResult;

// The array type admits only literals of 12 characters plus the terminator. The comparison runs
// over the length of `bytes`, so the caller must pass exactly 12: a shorter span would match on a
// mere beginning.
bool startsWith(std::span<const std::uint8_t> bytes, const char (&text)[13]) {
    return std::equal(bytes.begin(), bytes.end(), text);
}

// The extension in lower case: from the last "." of the name on (".BD4" is ".bd4").
std::string extensionOf(const std::filesystem::path& file) {
    // Only the file name is searched, so a dot in a folder name does not count; "a.map.bak" gives
    // ".bak" and "a" gives an empty string.
    const std::string name = file.filename().string();
    const auto dot = name.rfind('.');
    std::string ext = dot == std::string::npos ? std::string() : name.substr(dot);
    for (char& c : ext)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return ext;
}

// An extension added here also needs its branch in readLevelData, or its files are loaded and then
// answered with None.
const char* const kExtensions[] = {".caves", ".lev", ".bd4", ".bdpc", ".map", ".dat"};

}  // namespace

LevelFileReader readLevelData(std::span<const std::uint8_t> data, const std::filesystem::path& file, LevelSet& set,
                              const ImportHooks& hooks, ImportResult* resultOut) {
    ImportResult ignored;
    ImportResult& result = resultOut ? *resultOut : ignored;
    // Cleared before any return or throw, so the caller never sees the outcome of an earlier
    // import.
    result = {};
    const std::string ext = extensionOf(file);
    const std::string name = file.string();
    // An empty file holds no level, whatever its name.
    if (data.empty()) return LevelFileReader::None;
    if (ext == ".caves") {
        result = importers::ReadABDLevel(data, name, CavesLineMode::Lf, set, hooks);
        return LevelFileReader::Caves;
    }
    if (ext == ".lev") {
        result = importers::ReadBD4Level(data, name, set, hooks);
        return LevelFileReader::Bd4Binary;
    }
    if (ext == ".bd4") {
        result = importers::ReadBD4V2Level(data, name, set, hooks);
        return LevelFileReader::Bd4Text;
    }
    if (ext == ".bdpc") {
        result = importers::ReadHollinLevel(data, name, set, hooks);
        return LevelFileReader::Hollin;
    }
    if (ext == ".dat") {
        result = importers::ReadSupaplexLevel(data, name, set, hooks);
        return LevelFileReader::Supaplex;
    }
    if (ext == ".map") {
        kit::ByteReader r(data, name);
        // Throws for a file of 1 to 11 bytes, so a cut-off ".map" is an error and not None.
        const auto first12 = r.view(12, "its signature");
        if (isNativeMap(first12)) {
            readNativeMap(data, name, set);
            return LevelFileReader::Native;
        }
        if (startsWith(first12, "# Boulderoid") || startsWith(first12, "# CaveToMap ")) {
            result = importers::ReadABDLevel(data, name, CavesLineMode::Crlf, set, hooks);
            return LevelFileReader::Caves;
        }
    }
    return LevelFileReader::None;
}

LevelFileReader readLevelFile(const std::filesystem::path& file, LevelSet& set, const ImportHooks& hooks,
                              ImportResult* result) {
    if (result) *result = {};
    const std::string ext = extensionOf(file);
    // Checked before the file is opened: a missing file with another extension gives None, not an
    // error.
    if (std::find(std::begin(kExtensions), std::end(kExtensions), ext) == std::end(kExtensions))
        return LevelFileReader::None;
    const kit::Bytes data = kit::readFile(file);
    return readLevelData(data, file, set, hooks, result);
}

// Judges by the name alone, so a ".map" passes here even if readLevelData then finds neither
// signature in it.
bool namesLevelFormat(const std::filesystem::path& file) {
    std::string ext = extensionOf(file);
    std::transform(ext.begin(), ext.end(), ext.begin(), [](unsigned char c) { return std::tolower(c); });
    return std::find(std::begin(kExtensions), std::end(kExtensions), ext) != std::end(kExtensions);
}

const char* readerName(LevelFileReader reader) {
    switch (reader) {
        case LevelFileReader::Native: return "native level map";
        case LevelFileReader::Caves: return "caves";
        case LevelFileReader::Supaplex: return "Supaplex";
        case LevelFileReader::Bd4Binary: return "BoulderDash 4";
        case LevelFileReader::Bd4Text: return "BoulderDash 4 text";
        case LevelFileReader::Hollin: return "Hollin";
        case LevelFileReader::None: break;
    }
    // Reached for None, and for a value outside the enumeration.
    return "unknown";
}

}  // namespace levels
