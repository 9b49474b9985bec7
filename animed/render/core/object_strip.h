#pragma once
#include <cstdint>
#include <vector>

#include "animed/animation/core/animation_map.h"
#include "animed/render/core/library_drawing.h"

// The ObjectStrip of a library and its animation map: a cell of 32 x 32 pixels per object
// code 0..lastObjectCode-1 holding the code's editor image, the same pixels as the editor's
// strip. Cells are made the first time they are asked for, so a picture of a level costs only
// the codes it uses; the strip keeps them for the next level.
namespace render {

constexpr int kStripCell = 32;

class ObjectStrip {
public:
    // The library and map must outlive the strip. tileSize 16 doubles every cell's top-left
    // 16 x 16 square to fill the cell, as the editor does for 16-pixel libraries.
    ObjectStrip(const imagelib::ImageLibrary& library, const anim::AnimationMap& map,
                int lastObjectCode = anim::kLastObjectCode, int tileSize = 16);

    int cellCount() const { return lastObjectCode_; }
    // 32 x 32 RGB pixels of cell c (0..cellCount()-1), rows back to back.
    const std::uint8_t* cell(int c);
    // How many cells have been made so far.
    int cellsBuilt() const { return built_; }

    // The 32 rows of cell c each scaled to tile pixels wide, nearest pixel, rows back to back:
    // pixel (x, y) of a tile x tile square is pixel x of row y * 32 / tile, which holds pixel
    // x * 32 / tile of the cell's row. Kept per tile size; 32 rows whatever the tile, so the
    // strip's memory grows with the tile, not with its square.
    const std::uint8_t* scaledRows(int c, int tile);

    // The whole strip, 32 wide and 32 * cellCount() high, as one picture.
    RgbImage picture();

private:
    void build(int c, std::uint8_t* out) const;

    const imagelib::ImageLibrary& library_;
    const anim::AnimationMap& map_;
    int lastObjectCode_;
    int tileSize_;
    ColourTable colours_;
    std::vector<std::vector<std::uint8_t>> cells_;
    int built_ = 0;
    int scaledTile_ = 0;
    std::vector<std::vector<std::uint8_t>> scaled_;
};

}  // namespace render
