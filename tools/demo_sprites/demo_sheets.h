#pragma once
#include "spriteedit/core/sprite_sheet.h"

// The demo sprite sheets: our tile art in cells 1..228, animation frames in cells 300..323
// (the player walking left 300..307 and right 308..315, a diamond sparkling 316..323)
// and the interface graphics in the bottom rows.
namespace demo {

spriteedit::SpriteSheet sheet16();
// The same art doubled, with the interface pieces laid out where a 32-pixel sheet keeps them.
spriteedit::SpriteSheet sheet32();

}  // namespace demo
