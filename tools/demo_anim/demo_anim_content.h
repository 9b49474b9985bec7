#pragma once
#include <string>

#include "animed/animation/animation_map.h"

namespace demo {

constexpr int kPicturedCodes = 228;  // codes 1..228 have a picture of their own
constexpr int kPlayerCode = 2;
constexpr int kDiamond = 4;
constexpr int kWalkLeftFirst = 300;
constexpr int kWalkRightFirst = 308;
constexpr int kSparkleFirst = 316;
constexpr int kSparkleAction = 6;

// Home and editor image c for every pictured code, the player's walks as actions 1 and 3,
// the diamond's sparkle as action 6.
anim::AnimationMap emeraldMap();
// A first line for code 0 (the reader drops it), then one line per code from 1.
std::string objectListText();

}  // namespace demo
