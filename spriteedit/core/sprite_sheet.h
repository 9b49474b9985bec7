#pragma once
#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "common/core/bmp8.h"
#include "common/core/bytes.h"

// The sprite sheet spriteedit works on: 20 x 40 square cells of 16 or 32 pixels, one
// 256-colour palette, and the working copy of the selected cell that the pixel editor changes.
namespace spriteedit {

constexpr int kColumns = 20;
constexpr int kRows = 40;
constexpr int kCellCount = kColumns * kRows;  // 800
constexpr int kBufferSide = 32;               // every cell buffer is 32 x 32, whatever the cell size

// 32 x 32 palette indices, row by row; a 16-pixel sheet uses the top-left 16 x 16.
using CellBuffer = std::array<std::uint8_t, kBufferSide * kBufferSide>;

inline std::uint8_t& at(CellBuffer& b, int x, int y) { return b[static_cast<std::size_t>(y * kBufferSide + x)]; }
inline std::uint8_t at(const CellBuffer& b, int x, int y) { return b[static_cast<std::size_t>(y * kBufferSide + x)]; }

// The geometry of a sheet file as Save Bmp writes it (an 8-bit BMP, palette at byte 54,
// pixels from 1078, bottom row first).
struct SheetGeometry {
    int cellSize;
    int width, height;         // picture in pixels
    std::size_t fileSize;      // what Save Bmp writes
    std::size_t topRowOffset;  // the picture's top row, the last row stored
};
constexpr std::size_t kPaletteOffset = 54;
constexpr std::size_t kPixelOffset = 1078;
const SheetGeometry& geometryFor(int cellSize);

enum class SelectTrigger { Other, Revert };

struct SpriteSheet {
    int cellSize = 16;
    std::vector<CellBuffer> cells = std::vector<CellBuffer>(kCellCount);
    CellBuffer working{};
    CellBuffer swap{};
    kit::Palette256 palette{};
    bool loaded = false;
    std::optional<int> previousCell;

    int sheetWidth() const { return kColumns * cellSize; }
    int sheetHeight() const { return kRows * cellSize; }
    // A pixel of the whole sheet, (0, 0) at its top-left corner.
    std::uint8_t pixel(int x, int y) const {
        return at(cells[static_cast<std::size_t>((y / cellSize) * kColumns + x / cellSize)], x % cellSize,
                  y % cellSize);
    }
    // The whole picture, top row first, sheetWidth() bytes per row.
    std::vector<std::uint8_t> picture() const;

    // Selecting a cell of the list: the working copy goes back into the cell it came from
    // (unless the trigger is Revert), then the selected cell is copied into it.
    // Does nothing before a sheet is loaded or for a cell outside 0..799; returns whether it ran.
    bool select(int cell, SelectTrigger trigger = SelectTrigger::Other);

    // The sheet as the window shows it: the working copy put back into the selected cell.
    // Every save and export writes this, so that no edit waiting in the working copy is lost.
    SpriteSheet shown() const;

    // Clears the working copy's cell-size square to 0.
    void clearWorking();

    // Move and Copy on the sprite map. The pending working copy is written back into its
    // cell first, so its edits travel with the cell's contents; afterwards the working copy
    // is reloaded from the selected cell, so it shows what that cell now holds and a later
    // selection cannot undo the change. Nothing happens before a sheet is loaded.
    void moveCell(int source, int target);
    void copyCell(int source, int target, bool transparent);
};

// Reads a sheet file: an uncompressed 8-bit Windows bitmap ("BM", an information header of
// 40 bytes or more) whose picture is 320 x 640 (16-pixel cells) or 640 x 1280 (32-pixel cells),
// rows bottom first or top first. The colour table (at most 256 entries; those it does not list
// are black) and the rows are taken from where the file's own header puts them. A 320 x 1280
// picture whose lower 640 rows hold only colour 0 (the importers' sheet) is read as a sheet of
// 16-pixel cells, and `note` (when given) says so; otherwise it is set empty. Throws kit::Error
// with a text that names what is wrong. The result is loaded, with no previous cell and an
// untouched (all 0) working copy.
SpriteSheet readSheet(std::span<const std::uint8_t> data, const std::string& name, std::string* note = nullptr);
SpriteSheet loadSheet(const std::string& path, std::string* note = nullptr);
// The same into an existing sheet, reusing its buffers: every check is made before anything
// is written, so a refused file leaves the sheet exactly as it was.
void readSheetInto(std::span<const std::uint8_t> data, const std::string& name, SpriteSheet& sheet,
                   std::string* note = nullptr);
void loadSheetInto(const std::string& path, SpriteSheet& sheet, std::string* note = nullptr);

// The sheet as Save Bmp writes it: the fixed 54-byte header for its cell size, the palette
// blue-green-red-0, the rows bottom first. Takes the 800 cells, not the working copy (a
// save passes shown()).
kit::Bytes encodeSheet(const SpriteSheet& sheet);
// Atomic save of encodeSheet.
void saveSheet(const std::string& path, const SpriteSheet& sheet);

}  // namespace spriteedit
