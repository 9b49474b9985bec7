/*
 * Computes the bulk changes to one record's image values as pure functions: they take the old
 * values and return new ones without touching a document. insertFrames and adjustFrames need the
 * image count to know where the library ends. changedSlots then compares old and new values,
 * giving the list an undo step can hold.
 */
#include "animed/animation/core/frame_commands.h"

namespace anim {

InsertResult insertFrames(const Slots& values, int imageCount) {
    InsertResult r{values, false};
    // With 200 images the last is 199: 198 becomes 199, 199 stays and sets the flag, and 500 stays
    // without setting it.
    const std::int64_t last = imageCount - 1;
    for (int s = 1; s <= kEditorSlot; ++s) {
        const std::int32_t v = values[static_cast<std::size_t>(s)];
        if (v == last) r.lastImageReached = true;
        else if (v < last) r.values[static_cast<std::size_t>(s)] = v + 1;
    }
    return r;
}

Slots deleteFrames(const Slots& values) {
    Slots out = values;
    for (int s = 1; s <= frameSlot(3, kFrameCount); ++s) {
        auto& v = out[static_cast<std::size_t>(s)];
        if (v > 0) --v;
    }
    return out;
}

Slots adjustFrames(const Slots& values, int imageCount) {
    Slots out = values;
    // 64-bit so that slot values from a file near the 32-bit ends cannot overflow.
    const std::int64_t d = std::int64_t{values[kHomeSlot]} - values[1];
    const std::int64_t last = imageCount - 1;
    for (int s = 1; s <= frameSlot(kActionCount, kFrameCount); ++s) {
        // There is a limit at the top but none at the bottom: home 2 and frame 1 at 10 give d =
        // -8, so a frame at 5 becomes -3.
        const std::int64_t moved = values[static_cast<std::size_t>(s)] + d;
        if (moved <= last) out[static_cast<std::size_t>(s)] = static_cast<std::int32_t>(moved);
    }
    return out;
}

Slots fillFrames(const Slots& values) {
    Slots out = values;
    for (int s = 1; s <= kEditorSlot; ++s) out[static_cast<std::size_t>(s)] = values[kHomeSlot];
    return out;
}

std::vector<SlotChange> changedSlots(const Slots& before, const Slots& after) {
    std::vector<SlotChange> out;
    for (int s = 0; s < kSlotCount; ++s) {
        const auto i = static_cast<std::size_t>(s);
        if (before[i] != after[i]) out.push_back({s, before[i], after[i]});
    }
    return out;
}

}  // namespace anim
