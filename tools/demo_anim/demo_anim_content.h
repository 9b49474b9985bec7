#pragma once
#include <string>

#include "animed/animation/core/animation_map.h"

namespace demo {

constexpr int kPicturedCodes = 228;  // codes 1..228 have a picture of their own
constexpr int kPlayerCode = 2;
constexpr int kDiamond = 4;
constexpr int kWalkLeftFirst = 300;
constexpr int kWalkRightFirst = 308;
constexpr int kSparkleFirst = 316;
constexpr int kSparkleAction = 6;
// The player, rock, diamond, bugs, bomb, nut, emerald, ships and yams: what kitplay moves.
constexpr int kMovingCodes[] = {2, 3, 4, 5, 9, 12, 13, 14, 70, 82, 83, 84, 85, 86, 87, 88, 89, 90, 91};

// Home and editor image c for every pictured code, the same image in the move actions 1 to
// 4 of the codes that move, the player's walks as actions 1 and 3, the diamond's sparkle as
// action 6.
anim::AnimationMap emeraldMap();
// A first line for code 0 (the reader drops it), then one line per code from 1.
std::string objectListText();

}  // namespace demo
