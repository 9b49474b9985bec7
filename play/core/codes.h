#pragma once

// The object codes the engine plays, and the groups the rules speak of.
namespace play::code {

constexpr int kEmpty = 0;
constexpr int kDirt = 1;
constexpr int kPlayer = 2;
constexpr int kRock = 3;
constexpr int kDiamond = 4;
constexpr int kBugLeft = 5;
constexpr int kSolidWall = 6;
constexpr int kExitClosed = 7;
constexpr int kExitOpen = 8;
constexpr int kBomb = 9;
constexpr int kExplosion = 10;
constexpr int kAmoeba = 11;
constexpr int kNut = 12;
constexpr int kEmerald = 13;
constexpr int kYamRandom = 14;
constexpr int kMagicWall = 16;
constexpr int kFirstPatternWall = 20;
constexpr int kLastPatternWall = 30;
constexpr int kFirstOpenDoor = 47;  // 47 to 51: green, blue, yellow, red, gray
constexpr int kLastOpenDoor = 51;
constexpr int kFirstClosedDoor = 52;  // 52 to 55: green, blue, yellow, red
constexpr int kGrayDoorGreen = 56;
constexpr int kFirstKey = 57;  // 57 to 60: green, blue, yellow, red
constexpr int kLastKey = 60;
constexpr int kShipLeft = 70;
constexpr int kDynamite = 71;
constexpr int kDynamiteActive = 73;
constexpr int kAmoebaDrop = 74;
constexpr int kAmoebaStationary = 75;
constexpr int kGrayDoorBlue = 79;
constexpr int kGrayDoorYellow = 80;
constexpr int kGrayDoorRed = 81;
constexpr int kBugUp = 82;
constexpr int kBugRight = 83;
constexpr int kBugDown = 84;
constexpr int kShipUp = 85;
constexpr int kShipRight = 86;
constexpr int kShipDown = 87;
constexpr int kYamLeft = 88;
constexpr int kYamUp = 89;
constexpr int kYamRight = 90;
constexpr int kYamDown = 91;
constexpr int kWhiteDoorClosed = 176;
constexpr int kWhiteDoorOpen = 177;
constexpr int kGrayDoorWhite = 178;
constexpr int kWhiteKey = 179;
constexpr int kExtraTime = 181;
constexpr int kSteelSlanted = 225;
constexpr int kSteelInvisible = 227;

constexpr bool isBug(int c) { return c == kBugLeft || (c >= kBugUp && c <= kBugDown); }
constexpr bool isShip(int c) { return c == kShipLeft || (c >= kShipUp && c <= kShipDown); }
constexpr bool isYam(int c) { return c >= kYamLeft && c <= kYamDown; }
constexpr bool isCreature(int c) { return isBug(c) || isShip(c) || isYam(c); }
constexpr bool isAmoeba(int c) { return c == kAmoeba || c == kAmoebaDrop || c == kAmoebaStationary; }
constexpr bool falls(int c) { return c == kRock || c == kDiamond || c == kEmerald || c == kNut || c == kBomb; }
constexpr bool isRounded(int c) { return falls(c) || (c >= kFirstPatternWall && c <= kLastPatternWall); }
constexpr bool isPushable(int c) { return c == kRock || c == kBomb || c == kNut; }

// The colour (0 green, 1 blue, 2 yellow, 3 red, 4 white) of a key; -1 for other codes.
constexpr int keyColour(int c) {
    if (c >= kFirstKey && c <= kLastKey) return c - kFirstKey;
    return c == kWhiteKey ? 4 : -1;
}
// The colour of the key a closed door (a gray one too) asks for; -1 for other codes.
constexpr int doorColour(int c) {
    if (c >= kFirstClosedDoor && c < kFirstClosedDoor + 4) return c - kFirstClosedDoor;
    switch (c) {
        case kGrayDoorGreen: return 0;
        case kGrayDoorBlue: return 1;
        case kGrayDoorYellow: return 2;
        case kGrayDoorRed: return 3;
        case kWhiteDoorClosed:
        case kGrayDoorWhite: return 4;
        default: return -1;
    }
}
constexpr bool isOpenDoor(int c) { return (c >= kFirstOpenDoor && c <= kLastOpenDoor) || c == kWhiteDoorOpen; }

// What the player eats (dirt) or collects by walking into it or grabbing it.
constexpr bool isCollectable(int c) {
    return c == kDirt || c == kDiamond || c == kEmerald || keyColour(c) >= 0 || c == kDynamite || c == kExtraTime;
}
// The cells an explosion leaves as they are.
constexpr bool resistsBlast(int c) {
    return c == kSolidWall || c == kExitClosed || c == kExitOpen || c == kSteelSlanted || c == kSteelInvisible;
}
// What a blast (not at its centre) leaves in place to explode in the next tick.
constexpr bool explodesWhenBlasted(int c) {
    return c == kBomb || c == kDynamite || c == kDynamiteActive || isCreature(c);
}

// The codes the rules give a part in the game; every other code stands still.
constexpr bool isPlayed(int c) {
    return (c >= kEmpty && c <= kYamRandom) || c == kMagicWall || (c >= kFirstPatternWall && c <= kLastPatternWall) ||
           (c >= kFirstOpenDoor && c <= kLastKey) || c == kShipLeft || c == kDynamite || c == kDynamiteActive ||
           c == kAmoebaDrop || c == kAmoebaStationary || (c >= kGrayDoorBlue && c <= kYamDown) ||
           (c >= kWhiteDoorClosed && c <= kWhiteKey) || c == kExtraTime || c == kSteelSlanted || c == kSteelInvisible;
}

}  // namespace play::code
