/*
 * Checks the bulk frame commands on whole sets of 66 values, so a slot changed by mistake fails a
 * test as much as one left unchanged. The table runs insert, delete and adjust from sparse lists
 * of slots. The second test covers insert on low values and fill.
 */
#include "animed/animation/core/frame_commands.h"

#include <gtest/gtest.h>

#include <map>

using namespace anim;

TEST(FrameCommands, TableOfRecordsAndExpectedSlots) {
    // Slots not named in `before` hold `filler`; slots not named in `after` must keep
    // their value from before.
    struct Case {
        const char* name;
        char command;  // Insert, Delete, Adjust, Fill
        int imageCount;
        // Picked so that the command leaves it alone: 500 is above the last image for insert and
        // stays above it after the moves of adjust, while delete does not lower 0.
        int filler;
        std::map<int, int> before;
        std::map<int, int> after;
        bool warns;
    } cases[] = {
        {"insert turns 198 into 199 and keeps 199", 'I', 200, 500, {{1, 198}, {2, 199}}, {{1, 199}}, true},
        {"insert again leaves both at 199", 'I', 200, 500, {{1, 199}, {2, 199}}, {}, true},
        {"insert leaves the home image, raises the editor image",
         'I',
         200,
         500,
         {{0, 5}, {65, 9}, {30, -1}},
         {{65, 10}, {30, 0}},
         false},
        {"delete leaves action 4 and zeros alone",
         'D',
         200,
         0,
         {{1, 0}, {2, 5}, {24, 3}, {25, 10}, {32, 10}, {65, 7}, {0, 7}},
         {{2, 4}, {24, 2}},
         false},
        {"adjust with 100 images", 'A', 100, 500, {{0, 40}, {1, 10}, {11, 15}, {65, 3}}, {{1, 40}, {11, 45}}, false},
        {"adjust with 42 images keeps a frame that would pass the last",
         'A',
         42,
         500,
         {{0, 40}, {1, 10}, {11, 15}},
         {{1, 40}},
         false},
        {"adjust downwards sets results below 0", 'A', 100, 500, {{0, 2}, {1, 10}, {11, 5}}, {{1, 2}, {11, -3}}, false},
    };
    // The expected values start as a copy of the full input with the after entries laid over it.
    // In the first adjust case d = 40 - 10 = 30, so slot 11 goes from 15 to 45; with 42 images the
    // last is 41, so it keeps 15.
    for (const auto& c : cases) {
        Slots before;
        before.fill(c.filler);
        for (auto [slot, v] : c.before) before[static_cast<std::size_t>(slot)] = v;
        Slots expected = before;
        for (auto [slot, v] : c.after) expected[static_cast<std::size_t>(slot)] = v;

        Slots got{};
        // Stays false for delete and adjust, which report nothing.
        bool warned = false;
        if (c.command == 'I') {
            auto r = insertFrames(before, c.imageCount);
            got = r.values;
            warned = r.lastImageReached;
        } else if (c.command == 'D') {
            got = deleteFrames(before);
        } else {
            got = adjustFrames(before, c.imageCount);
        }
        EXPECT_EQ(got, expected) << c.name;
        EXPECT_EQ(warned, c.warns) << c.name;
    }
}

TEST(FrameCommands, InsertRaisesEveryFrameAndFillCopiesTheHomeImage) {
    Slots s{};
    s[kHomeSlot] = 7;
    s[frameSlot(4, 2)] = 3;
    const auto raised = insertFrames(s, 100).values;
    EXPECT_EQ(raised[kHomeSlot], 7);
    // Slot frameSlot(4, 2) is 8 * 3 + 2 = 26 and goes from 3 to 4; the others go from 0 to 1, the
    // editor image included.
    for (int slot = 1; slot <= kEditorSlot; ++slot)
        EXPECT_EQ(raised[static_cast<std::size_t>(slot)], slot == frameSlot(4, 2) ? 4 : 1) << slot;

    const auto filled = fillFrames(s);
    for (int slot = 0; slot <= kEditorSlot; ++slot) EXPECT_EQ(filled[static_cast<std::size_t>(slot)], 7) << slot;
}
