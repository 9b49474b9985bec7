#pragma once
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "animed/levels/core/level_set.h"

// The level check: what in a level will trouble the game, found from the level model alone.
// A level whose whole content is empty (1 x 1, its one cell 0) is unused and never has a
// finding. Besides its findings each level reports what it holds, as information only.
namespace levels {

constexpr int kLastObjectCode = 255;
constexpr int kDiamond = 4;
constexpr int kExitClosed = 7;
constexpr int kExitOpen = 8;
constexpr int kEmerald = 13;
// The yam patterns the editor shows and edits; the other four are only carried.
constexpr int kCheckedYamPatterns = 4;

enum class FindingKind {
    NoPlayer,
    MoreThanOnePlayer,
    PlayerPositionOff,
    NoExit,
    CodesThatDrawNothing,
    YamContentsThatDrawNothing,
};

// "no VerevaRerivu", "more than one VerevaRerivu", ...
const char* findingKindName(FindingKind kind);

struct CellPlace {
    int column = 0;
    int row = 0;
    bool operator==(const CellPlace&) const = default;
};

// A cell of a yam pattern: pattern 1..8, column and row 1..3, as LevelHeader::yam counts them.
struct YamPlace {
    int pattern = 1;
    int column = 1;
    int row = 1;
    bool operator==(const YamPlace&) const = default;
};

struct Finding {
    FindingKind kind = FindingKind::NoPlayer;
    int level = 1;
    // The level cells it concerns, column by column. For a player position that is off:
    // the header's position when it lies in the level, then every player.
    std::vector<CellPlace> cells;
    // The yam cells of a yam finding.
    std::vector<YamPlace> yamCells;
    // For the two kinds of codes that draw nothing: the code held by each of cells (or of
    // yamCells), in the same order.
    std::vector<std::int32_t> codes;
    // The kind and what it concerns: "more than one VerevaRerivu (3): 4,2 9,11 30,5".
    std::string sentence;
};

struct LevelReport {
    int level = 1;
    bool unused = false;
    // Cells of the level (inside its width and height) holding each code 0..255; cells that
    // hold the unknown marker or any other value outside 0..255 are counted apart.
    std::array<int, 256> codeCounts{};
    int otherValues = 0;
    int diamondsToCollect = 0;
    int diamonds() const { return codeCounts[kDiamond]; }
    int emeralds() const { return codeCounts[kEmerald]; }
    std::vector<Finding> findings;
};

// The level's cells are those of columns 0..width-1 and rows 0..height-1, never beyond the
// grid whatever the header says. A cell draws nothing when it holds the unknown marker or a
// code of lastObjectCode and up (any value outside 1..lastObjectCode-1 other than 0).
LevelReport checkLevel(const Level& level, int n, int lastObjectCode = kLastObjectCode);
LevelReport checkLevel(const LevelSet& set, int n, int lastObjectCode = kLastObjectCode);
// Levels 1..100 in order.
std::vector<LevelReport> checkLevels(const LevelSet& set, int lastObjectCode = kLastObjectCode);

// "level 7: more than one VerevaRerivu (3): 4,2 9,11 30,5"
std::string findingLine(const Finding& finding);

struct CheckTotals {
    int used = 0;
    int unused = 0;
    int levelsWithFindings = 0;
    int findings = 0;
};
CheckTotals checkTotals(const std::vector<LevelReport>& reports);
// "4 levels checked, 96 unused: 3 findings in 2 levels" or "...: no findings".
std::string summaryLine(const CheckTotals& totals);

}  // namespace levels
