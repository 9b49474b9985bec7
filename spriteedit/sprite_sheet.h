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

// The fixed geometry of a sheet file (an 8-bit BMP, palette at byte 54, pixels from 1078).
struct SheetGeometry {
    int cellSize;
    int width, height;        // picture in pixels
    std::size_t fileSize;     // what Save Bmp writes
    std::size_t topRowOffset; // the picture's top row, the last row stored
};
constexpr std::size_t kPaletteOffset = 54;
constexpr std::size_t kPixelOffset = 1078;
// Files of this size or longer hold 32-pixel cells (a 640 x 640 picture of this kind).
constexpr std::size_t kLargeSheetThreshold = 410678;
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
        return at(cells[static_cast<std::size_t>((y / cellSize) * kColumns + x / cellSize)], x % cellSize, y % cellSize);
    }
    // The whole picture, top row first, sheetWidth() bytes per row.
    std::vector<std::uint8_t> picture() const;

    // Selecting a cell of the list: the working copy goes back into the cell it came from
    // (unless the trigger is Revert), then the selected cell is copied into it.
    // Does nothing before a sheet is loaded or for a cell outside 0..799; returns whether it ran.
    bool select(int cell, SelectTrigger trigger = SelectTrigger::Other);

    // Clears the working copy's cell-size square to 0.
    void clearWorking();

    // Move and Copy on the sprite map. The pending working copy is written back into its
    // cell first, so its edits travel with the cell's contents; afterwards the working copy
    // is reloaded from the selected cell, so it shows what that cell now holds and a later
    // selection cannot undo the change. Nothing happens before a sheet is loaded.
    void moveCell(int source, int target);
    void copyCell(int source, int target, bool transparent);
};

// Reads a sheet file. The file must be an 8-bit BMP ("BM") whose picture is 320 x 640
// (16-pixel cells) or 640 x 1280 (32-pixel cells); the cell size is chosen by the file's
// length (410,678 bytes or more: 32), and the stored picture size has to agree with it.
// The palette is taken from bytes 54..1077 and the rows from their fixed places, whatever
// else the header says. Throws kit::Error with a text that says what is wrong.
// The result is loaded, with no previous cell and an untouched (all 0) working copy.
SpriteSheet readSheet(std::span<const std::uint8_t> data, const std::string& name);
SpriteSheet loadSheet(const std::string& path);
// The same into an existing sheet, reusing its buffers: every check is made before anything
// is written, so a refused file leaves the sheet exactly as it was.
void readSheetInto(std::span<const std::uint8_t> data, const std::string& name, SpriteSheet& sheet);
void loadSheetInto(const std::string& path, SpriteSheet& sheet);

// The sheet as Save Bmp writes it: the fixed 54-byte header for its cell size, the palette
// blue-green-red-0, the rows bottom first. Takes the 800 cells, not the working copy.
kit::Bytes encodeSheet(const SpriteSheet& sheet);
// Atomic save of encodeSheet.
void saveSheet(const std::string& path, const SpriteSheet& sheet);

}  // namespace spriteedit
