// kitconv info FILE: everything a native level map, or a foreign level file as the level
// editor reads it, holds, level by level.
// kitconv levels IN OUT.map [--unknown=keep|stop]: a level file read as the level editor's open
// button reads it, saved as its save buttons save it.
#include <cstdio>
#include <iostream>
#include <memory>
#include <string>

#include "animed/importers/level_file.h"
#include "animed/importers/tile_codes.h"
#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "kitconv/commands.h"
#include "kitconv/info_summary.h"
#include "kitconv/levels_cmd.h"

namespace {

using nlohmann::ordered_json;
using namespace levels;

// Serves both as the help entry and, after "usage: kitconv ", as the end of error messages, so it
// has to start with the command name and its syntax.
constexpr const char* kUsage =
    "levels IN OUT.map [--unknown=keep|stop]   read a level file as the level editor opens it, save it as a native\n"
    "        map; each unknown-code question is printed with its answer: keep answers No, stop answers Yes";

// `offset` counts bytes from the start of the level header. `wide` must match the stored size: 300
// is kept as the bytes 0x2C 0x01, and read as a single byte it would show as 44.
struct NamedField {
    const char* name;
    int offset;
    bool wide;  // 16-bit
};

// The header fields in their file order (the sizes and the player are shown apart).
constexpr NamedField kFields[] = {
    {"diamondsToCollect", field::diamondsToCollect, false},
    {"levelTime", field::levelTime, false},
    {"magicTime", field::magicTime, true},
    {"wheelTime", field::wheelTime, true},
    {"amoebaGrowth", field::amoebaGrowth, true},
    {"emeraldScore", field::emeraldScore, false},
    {"diamondScore", field::diamondScore, false},
    {"dynamiteScore", field::dynamiteScore, false},
    {"nutScore", field::nutScore, false},
    {"robotScore", field::robotScore, false},
    {"shipScore", field::shipScore, false},
    {"yamScore", field::yamScore, false},
    {"timeScore", field::timeScore, false},
    {"bugScore", field::bugScore, false},
    {"keyScore", field::keyScore, false},
};

// Writes two digits per byte, the high half first, so 86 becomes "56". `offset + count` must not
// pass the end of the header.
std::string hex(const LevelHeader& h, int offset, int count) {
    static const char digits[] = "0123456789abcdef";
    std::string out;
    out.reserve(static_cast<std::size_t>(count) * 2);
    for (int i = 0; i < count; ++i) {
        const std::uint8_t b = h.u8(offset + i);
        out += digits[b >> 4];
        out += digits[b & 15];
    }
    return out;
}

// One text per row, the codes in decimal, right-aligned so that columns line up.
std::string codes(const std::int32_t* values, int count, int width) {
    // The width is a minimum: a longer number is printed in full and shifts its row. With width 3
    // the codes 6, 255, 3 give "  6 255   3". A count of 0 gives an empty text.
    std::string out;
    char buf[16];
    for (int i = 0; i < count; ++i) {
        std::snprintf(buf, sizeof buf, "%*d", width, static_cast<int>(values[i]));
        if (i) out += ' ';
        out += buf;
    }
    return out;
}

ordered_json levelSummary(const LevelSet& set, int n) {
    const LevelHeader& h = set.header(n);
    ordered_json level;
    level["level"] = n;
    level["sourceOffset"] = set.sourceOffset(n);
    level["width"] = h.width();
    level["height"] = h.height();
    level["VerevaRerivu"] = {{"column", h.playerColumn()}, {"row", h.playerRow()}};
    ordered_json fields = ordered_json::object();
    for (const NamedField& f : kFields) fields[f.name] = f.wide ? h.u16(f.offset) : h.u8(f.offset);
    level["fields"] = fields;

    // Each pattern as three rows of three codes, top row first.
    ordered_json yams = ordered_json::array();
    for (int p = 1; p <= 8; ++p) {
        ordered_json rows = ordered_json::array();
        for (int r = 1; r <= 3; ++r) {
            const std::int32_t row[3] = {h.yam(p, 1, r), h.yam(p, 2, r), h.yam(p, 3, r)};
            rows.push_back(codes(row, 3, 3));
        }
        yams.push_back(rows);
    }
    level["yamPatterns"] = yams;
    level["reserved86"] = hex(h, field::reserved86, 1);
    level["reservedTail"] = hex(h, field::reservedTail, static_cast<int>(kHeaderSize) - field::reservedTail);

    ordered_json cells = ordered_json::array();
    std::int32_t row[kMaxWidth];
    for (int r = 0; r < h.height(); ++r) {
        for (int c = 0; c < h.width(); ++c) row[c] = set.cell(n, c, r);
        cells.push_back(codes(row, h.width(), 3));
    }
    level["cells"] = cells;
    return level;
}

// Lists all levels, unused ones too, so level n is always at index n - 1. `bytes` is the size of
// the file that was read, not of a map made from it.
ordered_json setSummary(const LevelSet& set, const char* kind, const kit::Bytes& data, const std::string& path) {
    ordered_json out;
    out["kind"] = kind;
    out["file"] = path;
    out["bytes"] = data.size();
    ordered_json list = ordered_json::array();
    for (int n = 1; n <= kLevelCount; ++n) list.push_back(levelSummary(set, n));
    out["levels"] = list;
    return out;
}

std::optional<ordered_json> nativeMapInfo(const kit::Bytes& data, const std::string& path) {
    if (!isNativeMap(data)) return std::nullopt;
    auto set = std::make_unique<LevelSet>();
    if (isTestLevel(data)) {
        // test.tmp, as the level page's test run writes it: its one level.
        readTestLevel(data, path, set->level(1));
        set->setSourceOffset(1, 15);
        return ordered_json{{"kind", "test level"},
                            {"file", path},
                            {"bytes", data.size()},
                            {"levels", ordered_json::array({levelSummary(*set, 1)})}};
    }
    readNativeMap(data, path, *set);
    return setSummary(*set, "native level map", data, path);
}

// The questions a reader asks, answered as --unknown says and written to stderr with the
// answer, one line each.
importers::ImportHooks answeringHooks(bool answerYes) {
    importers::ImportHooks hooks;
    // The answer is captured by value because the hook is called after this function has returned.
    // True stands for Yes, which ends the import.
    hooks.askUnknown = [answerYes](const std::string& shown) {
        std::cerr << importers::unknownCodeText(shown) << ' ' << (answerYes ? "Yes" : "No") << '\n';
        return answerYes;
    };
    return hooks;
}

// Reads a file's bytes as the level editor does, answering No to every question.
std::unique_ptr<LevelSet> readAsTheEditor(std::span<const std::uint8_t> data, const std::string& path,
                                          LevelFileReader& reader) {
    auto set = std::make_unique<LevelSet>();
    importers::ImportResult result;
    reader = readLevelData(data, path, *set, answeringHooks(false), &result);
    // Goes to stderr like the questions, which keeps the JSON on standard output parseable.
    if (!result.clippedLevels.empty()) std::cerr << importers::clippedLevelsText(path, result.clippedLevels) << '\n';
    return set;
}

std::optional<ordered_json> foreignLevelInfo(const kit::Bytes& data, const std::string& path) {
    const std::filesystem::path p(path);
    // Native maps have their own summary; other ".map" files only when a reader takes them.
    if (isNativeMap(data)) return std::nullopt;
    // A ".map" file this short is declined before any reader is tried.
    if (p.extension() == ".map" && data.size() < 12) return std::nullopt;
    LevelFileReader reader = LevelFileReader::None;
    const auto set = readAsTheEditor(data, path, reader);
    // `readAsTheEditor` does not throw when no reader takes the file, so the result is tested here
    // and the file declined.
    if (reader == LevelFileReader::None || reader == LevelFileReader::Native) return std::nullopt;
    const std::string kind = std::string(readerName(reader)) + " level file";
    return setSummary(*set, kind.c_str(), data, path);
}

// Options may stand anywhere among the file names, and the last `--unknown` wins. An unknown
// option is refused, not taken for a file name.
int runLevels(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    bool answerYes = false;
    for (const std::string& a : args) {
        if (a == "--unknown=keep") answerYes = false;
        else if (a == "--unknown=stop") answerYes = true;
        else if (a.rfind("--", 0) == 0) throw kit::Error("unknown option " + a + "; usage: kitconv " + kUsage);
        else files.push_back(a);
    }
    if (files.size() != 2) throw kit::Error(std::string("usage: kitconv ") + kUsage);
    bool exited = false;
    const auto set = kitconv::readLevelsAsTheEditor(files[0], answerYes, exited);
    // The test must come before `Writelevel`, so that an existing OUT.map stays untouched.
    if (exited) {
        std::cerr << files[0] << ": the import was ended at an unknown character; nothing was written\n";
        return 1;
    }
    Writelevel(files[1], *set);
    return 0;
}

}  // namespace

std::unique_ptr<LevelSet> kitconv::readLevelsAsTheEditor(const std::string& path, bool answerYes, bool& exited) {
    auto set = std::make_unique<LevelSet>();
    importers::ImportResult result;
    const LevelFileReader reader = readLevelFile(path, *set, answeringHooks(answerYes), &result);
    if (!result.clippedLevels.empty()) std::cerr << importers::clippedLevelsText(path, result.clippedLevels) << '\n';
    // Here a file without a reader is an error, while the info path quietly declines it.
    if (reader == LevelFileReader::None) throw kit::Error(path + " is not a level file that can be read");
    // Only a stopped caves import counts as an exit. A Yes in another format, such as a .dat file,
    // leaves a set that holds what was read up to then, and the caller saves it.
    exited = reader == LevelFileReader::Caves && result.stopped;
    return set;
}

namespace {

const kitconv::Registrar registerLevels({"levels", kUsage, runLevels});
// A level of at most 1 x 1 that holds nothing is unused, as the level check counts it.
bool usedLevel(const ordered_json& level) {
    const int w = level.at("width").get<int>(), h = level.at("height").get<int>();
    if (w > 1 || h > 1) return true;
    if (w == 0 || h == 0) return false;
    const std::string cell = level.at("cells").at(0).get<std::string>();
    return cell.find_first_not_of(" 0") != std::string::npos;
}

// "1-4, 7": numbers in ascending order, runs joined.
std::string numberRanges(const std::vector<int>& numbers) {
    std::string out;
    for (std::size_t i = 0; i < numbers.size();) {
        std::size_t j = i;
        while (j + 1 < numbers.size() && numbers[j + 1] == numbers[j] + 1) ++j;
        if (!out.empty()) out += ", ";
        out += std::to_string(numbers[i]);
        if (j > i) out += "-" + std::to_string(numbers[j]);
        i = j + 1;
    }
    return out;
}

// "levels.map: native level map, 39560 bytes" and which levels are used, with their sizes.
std::string setSummaryText(const std::string& file, const ordered_json& j) {
    std::vector<std::pair<int, int>> sizes;
    std::vector<int> used;
    for (const auto& level : j.at("levels"))
        if (usedLevel(level)) {
            used.push_back(level.at("level").get<int>());
            sizes.emplace_back(level.at("width").get<int>(), level.at("height").get<int>());
        }
    std::string out = file + ": " + j.at("kind").get<std::string>() + ", " +
                      std::to_string(j.at("bytes").get<std::size_t>()) + " bytes\n  " + std::to_string(used.size()) +
                      " of " + std::to_string(j.at("levels").size()) + " levels used";
    if (!used.empty()) out += " (" + numberRanges(used) + "): " + kitconv::countedSizes(sizes, "level");
    return out;
}

const kitconv::Registrar registerNativeMapInfo("native level map", nativeMapInfo, setSummaryText);
const kitconv::Registrar registerForeignLevelInfo("foreign level file", foreignLevelInfo, setSummaryText);

}  // namespace
