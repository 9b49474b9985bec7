#include "animed/levels/level_file.h"

#include <algorithm>
#include <string>

#include "animed/levels/native_map.h"
#include "common/core/bytes.h"
#include "common/core/file_io.h"

namespace levels {

namespace {

// How the caves reader splits the lines of its file: Amiga ".caves" files end lines with LF,
// the Boulderoid and CaveToMap ".map" exports with CR LF.
enum class CavesLineMode { Lf, Crlf };

// The foreign readers arrive with the importers. Each kind keeps its own place here, so that
// wiring one in touches its function and its flag below; until then the file is not read and the
// set keeps what it holds.
void readCaves(const std::filesystem::path& /*file*/, CavesLineMode /*mode*/, LevelSet& /*set*/) {}
void readSupaplex(const std::filesystem::path& /*file*/, LevelSet& /*set*/) {}
void readBd4Binary(const std::filesystem::path& /*file*/, LevelSet& /*set*/) {}
void readBd4Text(const std::filesystem::path& /*file*/, LevelSet& /*set*/) {}
void readHollin(const std::filesystem::path& /*file*/, LevelSet& /*set*/) {}
// Set a kind's entry to true when its reader above is filled in.
constexpr bool kCavesBuilt = false, kSupaplexBuilt = false, kBd4BinaryBuilt = false, kBd4TextBuilt = false,
               kHollinBuilt = false;

bool startsWith(std::span<const std::uint8_t> bytes, const char (&text)[13]) {
    return std::equal(bytes.begin(), bytes.end(), text);
}

// The extension as the user typed it: from the last "." of the name on.
std::string extensionOf(const std::filesystem::path& file) {
    const std::string name = file.filename().string();
    const auto dot = name.rfind('.');
    return dot == std::string::npos ? std::string() : name.substr(dot);
}

LevelFileReader readMap(const std::filesystem::path& file, LevelSet& set) {
    const kit::Bytes data = kit::readFile(file);
    const std::string name = file.string();
    kit::ByteReader r(data, name);
    const auto first12 = r.view(12, "its signature");
    if (isNativeMap(first12)) {
        readNativeMap(data, name, set);
        return LevelFileReader::Native;
    }
    if (startsWith(first12, "# Boulderoid") || startsWith(first12, "# CaveToMap ")) {
        readCaves(file, CavesLineMode::Crlf, set);
        return LevelFileReader::Caves;
    }
    return LevelFileReader::None;
}

}  // namespace

LevelFileReader readLevelFile(const std::filesystem::path& file, LevelSet& set) {
    const std::string ext = extensionOf(file);
    if (ext == ".caves") {
        readCaves(file, CavesLineMode::Lf, set);
        return LevelFileReader::Caves;
    }
    if (ext == ".lev") {
        readBd4Binary(file, set);
        return LevelFileReader::Bd4Binary;
    }
    if (ext == ".bd4") {
        readBd4Text(file, set);
        return LevelFileReader::Bd4Text;
    }
    if (ext == ".bdpc") {
        readHollin(file, set);
        return LevelFileReader::Hollin;
    }
    if (ext == ".map") return readMap(file, set);
    if (ext == ".dat") {
        readSupaplex(file, set);
        return LevelFileReader::Supaplex;
    }
    return LevelFileReader::None;
}

bool readerAvailable(LevelFileReader reader) {
    switch (reader) {
        case LevelFileReader::Native: return true;
        case LevelFileReader::Caves: return kCavesBuilt;
        case LevelFileReader::Supaplex: return kSupaplexBuilt;
        case LevelFileReader::Bd4Binary: return kBd4BinaryBuilt;
        case LevelFileReader::Bd4Text: return kBd4TextBuilt;
        case LevelFileReader::Hollin: return kHollinBuilt;
        case LevelFileReader::None: break;
    }
    return false;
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
    return "unknown";
}

}  // namespace levels
