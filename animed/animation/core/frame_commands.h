#pragma once
#include <array>
#include <cstdint>
#include <vector>

#include "animed/animation/core/animation_map.h"

// The tool bar's bulk commands on one record's 66 image values. Each returns the values as
// they should be afterwards; the page then sets every slot through its number field, so
// each change is drawn and stored like a typed one.
namespace anim {

using Slots = std::array<std::int32_t, kSlotCount>;

struct InsertResult {
    Slots values;
    bool lastImageReached = false;  // some slot already named the last image
};

// Slots 1..65 below the last image go up by one; those at it are reported, those above
// stay. The home image is not touched.
InsertResult insertFrames(const Slots& values, int imageCount);
// Slots 1..24 (actions 1 to 3) above 0 go down by one; nothing else changes.
Slots deleteFrames(const Slots& values);
// d := home - frame 1 of action 1; every frame 1..64 moves by d unless that passes the
// last image. The home and editor images stay.
Slots adjustFrames(const Slots& values, int imageCount);
// Every slot 1..65 := the home image.
Slots fillFrames(const Slots& values);

// One slot a command changed: what it held and what it holds afterwards.
struct SlotChange {
    int slot;
    std::int32_t before;
    std::int32_t after;
    bool operator==(const SlotChange&) const = default;
};
// The slots that differ between two sets of values, in slot order.
std::vector<SlotChange> changedSlots(const Slots& before, const Slots& after);

}  // namespace anim
