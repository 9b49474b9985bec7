#pragma once
#include "animed/levels/core/level_set.h"

// A new width and height for a level, with the part of it that stays put.
namespace levels {

// Which edge or corner of the level stays where it is: the columns (left, centre, right)
// times the rows (top, middle, bottom), top-left first.
enum class Anchor { TopLeft, Top, TopRight, Left, Centre, Right, BottomLeft, Bottom, BottomRight };

// The level made width x height (1..64 x 1..32, held there). The cells of the old level move
// with the anchor: anchored at the right, a level one column wider moves its cells one
// column to the right. A cell of the new level that the old one did not cover keeps what the
// grid holds there, and every cell outside the new level stays as it was, so cells that
// leave the level are still in the grid (as the cells beyond any level's size are). The
// player's position in the header moves with the cells when it lay in the old level.
Level resizedLevel(const Level& level, int width, int height, Anchor anchor);

}  // namespace levels
