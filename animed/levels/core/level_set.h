#pragma once
#include <array>
#include <cstdint>
#include <vector>

// The level set: 100 levels, each a 358-byte header and a grid of 65 x 33 cells of which
// width x height are used. Cells hold 0 (empty), an object code 1..255, or the unknown
// marker -1 that importers leave for codes they cannot translate.
namespace levels {

constexpr int kLevelCount = 100;
constexpr int kGridColumns = 65;
constexpr int kGridRows = 33;
constexpr int kMaxWidth = 64;
constexpr int kMaxHeight = 32;
constexpr std::size_t kHeaderSize = 358;
constexpr std::int32_t kUnknownMarker = -1;

constexpr int kEmpty = 0;
constexpr int kPlayer = 2;
constexpr int kYamRandom = 14;
constexpr int kYamUp = 89;

// Byte offsets of the header fields (all unsigned, multi-byte ones little-endian).
namespace field {
constexpr int width = 0, height = 1, playerColumn = 2, playerRow = 3, diamondsToCollect = 4;
constexpr int yamContents = 5;  // 72 bytes: 8 patterns of 3 x 3, column by column
constexpr int levelTime = 77;
constexpr int magicTime = 78, wheelTime = 80, amoebaGrowth = 82;  // 16-bit
constexpr int emeraldScore = 84, diamondScore = 85, reserved86 = 86, dynamiteScore = 87, nutScore = 88, robotScore = 89,
              shipScore = 90, yamScore = 91, timeScore = 92, bugScore = 93, keyScore = 94;
constexpr int reservedTail = 95;  // 263 bytes
}  // namespace field

struct LevelHeader {
    std::array<std::uint8_t, kHeaderSize> bytes{};

    std::uint8_t u8(int offset) const { return bytes[static_cast<std::size_t>(offset)]; }
    void setU8(int offset, std::uint8_t v) { bytes[static_cast<std::size_t>(offset)] = v; }
    std::uint16_t u16(int offset) const {
        return static_cast<std::uint16_t>(bytes[static_cast<std::size_t>(offset)] |
                                          (bytes[static_cast<std::size_t>(offset) + 1] << 8));
    }
    void setU16(int offset, std::uint16_t v) {
        bytes[static_cast<std::size_t>(offset)] = static_cast<std::uint8_t>(v);
        bytes[static_cast<std::size_t>(offset) + 1] = static_cast<std::uint8_t>(v >> 8);
    }

    int width() const { return u8(field::width); }
    int height() const { return u8(field::height); }
    void setWidth(int w) { setU8(field::width, static_cast<std::uint8_t>(w)); }
    void setHeight(int h) { setU8(field::height, static_cast<std::uint8_t>(h)); }
    int playerColumn() const { return u8(field::playerColumn); }
    int playerRow() const { return u8(field::playerRow); }
    void setPlayer(int column, int row) {
        setU8(field::playerColumn, static_cast<std::uint8_t>(column));
        setU8(field::playerRow, static_cast<std::uint8_t>(row));
    }
    int diamondsToCollect() const { return u8(field::diamondsToCollect); }

    // Yam pattern p (1..8), column c (1..3), row r (1..3).
    static constexpr int yamOffset(int p, int c, int r) {
        return field::yamContents + 9 * (p - 1) + 3 * (c - 1) + (r - 1);
    }
    std::uint8_t yam(int p, int c, int r) const { return u8(yamOffset(p, c, r)); }
    void setYam(int p, int c, int r, std::uint8_t code) { setU8(yamOffset(p, c, r), code); }

    bool operator==(const LevelHeader&) const = default;
};

// Column by column: all 33 rows of column 0, then column 1, ...
struct LevelGrid {
    std::array<std::int32_t, kGridColumns * kGridRows> cells{};
    static constexpr bool inside(int column, int row) {
        return column >= 0 && column < kGridColumns && row >= 0 && row < kGridRows;
    }
    std::int32_t& at(int column, int row) { return cells[static_cast<std::size_t>(column * kGridRows + row)]; }
    std::int32_t at(int column, int row) const { return cells[static_cast<std::size_t>(column * kGridRows + row)]; }
    bool operator==(const LevelGrid&) const = default;
};

struct Level {
    LevelHeader header;
    LevelGrid grid;
    bool operator==(const Level&) const = default;
};

class LevelSet {
public:
    // Every level 1 x 1, everything else 0, current level 1.
    LevelSet();

    // Level n is 1..100; column 0..64, row 0..32. Out-of-range arguments throw
    // std::out_of_range, so no caller can reach outside the grid.
    LevelHeader& header(int n);
    const LevelHeader& header(int n) const;
    std::int32_t& cell(int n, int column, int row);
    std::int32_t cell(int n, int column, int row) const;
    Level& level(int n);
    const Level& level(int n) const;

    int currentLevel() const { return currentLevel_; }
    void setCurrentLevel(int n);
    std::int32_t sourceOffset(int n) const;
    void setSourceOffset(int n, std::int32_t offset);

    // A width or height of 0 becomes 1, in every level.
    void normaliseSizes();
    // Every level becomes 1 x 1; nothing else changes.
    void resetSizes();

    bool operator==(const LevelSet&) const = default;

private:
    // The levels (about 890 KB) live on the heap, so a set may sit on the stack or in a
    // command. A set moved from has no levels left: it may only be assigned or destroyed.
    std::vector<Level> levels_;
    std::array<std::int32_t, kLevelCount> sourceOffset_{};
    int currentLevel_ = 1;
};

}  // namespace levels
