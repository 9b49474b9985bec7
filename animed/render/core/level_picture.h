#pragma once
#include <filesystem>

#include "animed/levels/core/level_set.h"
#include "animed/render/core/object_strip.h"

// Levels drawn from the ObjectStrip as the level view draws them: black, then every cell
// 0 < v < lastObjectCode as its strip cell scaled to a tile x tile square. Empty cells, the
// unknown marker and codes from lastObjectCode on are left black.
namespace render {

// Columns and rows of a level that are drawn (its width and height, within the grid).
int drawnColumns(const levels::Level& level);
int drawnRows(const levels::Level& level);

// The level at its own size: width * tile x height * tile pixels. tile must be at least 1.
RgbImage renderLevel(const levels::Level& level, ObjectStrip& strip, int tile);
// The same into a canvas with the level's top-left corner at (x, y), clipped to the canvas.
void drawLevel(RgbImage& canvas, int x, int y, const levels::Level& level, ObjectStrip& strip, int tile);

// The 100 levels as a 10 x 10 grid of thumbnails: level n in row (n-1) / 10, column
// (n-1) % 10. Every place is as large as the largest level of the set, places are kIndexGap
// pixels apart, and what no level covers is kIndexBackground.
constexpr int kIndexColumns = 10;
constexpr int kIndexGap = 2;
constexpr Rgb kIndexBackground{96, 96, 96};
struct IndexLayout {
    int placeWidth = 0, placeHeight = 0;  // pixels
    int width = 0, height = 0;            // the whole picture
    // Top-left corner of level n's place.
    int left(int n) const { return ((n - 1) % kIndexColumns) * (placeWidth + kIndexGap); }
    int top(int n) const { return ((n - 1) / kIndexColumns) * (placeHeight + kIndexGap); }
};
IndexLayout indexLayout(const levels::LevelSet& set, int tile);
RgbImage renderLevelIndex(const levels::LevelSet& set, ObjectStrip& strip, int tile);

// The same pictures as PNG files, drawn and written a band of rows at a time, so that memory
// stays small whatever the tile (the file is written through the atomic save).
void saveLevelPng(const std::filesystem::path& path, const levels::Level& level, ObjectStrip& strip, int tile,
                  int compression);
void saveLevelIndexPng(const std::filesystem::path& path, const levels::LevelSet& set, ObjectStrip& strip, int tile,
                       int compression);

}  // namespace render
