/*
 * Fills the demo animation map in layers and builds the text of the object list. Every pictured
 * code first gets its own image in its home and editor slots, the moving codes then repeat that
 * image through actions 1 to 4, and the player's walks and the diamond's sparkle come last. Later
 * layers overwrite slots of earlier ones, so their order matters.
 */
#include "demo_anim_content.h"

#include "animed/levels/core/object_list.h"

namespace demo {

anim::AnimationMap emeraldMap() {
    anim::AnimationMap map;
    map.header.version = 4;
    map.header.author = "Tile Kit";
    map.header.description[0] = "Demo animations for Emerald.iml";
    map.header.description[1] = "Code c shows library image c.";
    map.header.description[2] = "The fellow walks (actions 1 and 3),";
    map.header.description[3] = "the diamond sparkles (action 6).";
    map.header.description[4] = "Falling and walking things keep";
    map.header.description[5] = "their picture in actions 1 to 4.";
    for (int c = 1; c <= kPicturedCodes; ++c) {
        auto& rec = map.records[static_cast<std::size_t>(c)];
        rec.imageSlots[anim::kHomeSlot] = c;
        rec.imageSlots[anim::kEditorSlot] = c;
    }
    // Frames take consecutive images: first = 300 puts 300 in frame 1 and 301 in frame 2. Actions
    // count from 1 but the arrays from 0, so action 6 is stored at index 5.
    auto setAction = [&](int code, int action, int first, int link, int count, int speed) {
        auto& rec = map.records[static_cast<std::size_t>(code)];
        for (int f = 1; f <= anim::kFrameCount; ++f)
            rec.imageSlots[static_cast<std::size_t>(anim::frameSlot(action, f))] = first + f - 1;
        rec.link[static_cast<std::size_t>(action - 1)] = static_cast<std::uint8_t>(link);
        rec.loopCount[static_cast<std::size_t>(action - 1)] = static_cast<std::uint8_t>(count);
        rec.speed[static_cast<std::size_t>(action - 1)] = static_cast<std::uint8_t>(speed);
    };
    // What moves in kitplay shows its own picture in the frames of its moves, so that it does
    // not turn into image 0 as it slides from one cell to the next.
    for (int code : kMovingCodes)
        for (int action = 1; action <= 4; ++action)
            for (int f = 1; f <= anim::kFrameCount; ++f)
                map.records[static_cast<std::size_t>(code)]
                    .imageSlots[static_cast<std::size_t>(anim::frameSlot(action, f))] = code;
    // Must follow the loop above: the player's code 2 is in kMovingCodes, so the loop would
    // overwrite these walks with image 2. Actions 2 and 4 keep that image.
    setAction(kPlayerCode, 1, kWalkLeftFirst, 1, 0, 2);
    setAction(kPlayerCode, 3, kWalkRightFirst, 3, 0, 2);
    setAction(kDiamond, kSparkleAction, kSparkleFirst, kSparkleAction, 4, 1);
    map.records[kPlayerCode].startFrame = 1;
    return map;
}

std::string objectListText() {
    std::string text = "0 :Space\n";
    for (const auto& name : levels::builtinObjectNames()) text += name + "\n";
    return text;
}

}  // namespace demo
