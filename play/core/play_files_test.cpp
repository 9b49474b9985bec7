// Reading what kitplay plays: a level of a native map or test.tmp, and the pictures.
#include "play/core/play_files.h"

#include <gtest/gtest.h>

#include "animed/levels/core/native_map.h"
#include "common/core/error.h"
#include "common/testing/temp_dir.h"

namespace {

// Runs f and returns the message of the kit::Error it throws. "no error" makes a comparison fail
// visibly when nothing was thrown; exceptions of other types pass through and fail the test
// themselves.
std::string failureOf(const std::function<void()>& f) {
    try {
        f();
    } catch (const kit::Error& e) {
        return e.message();
    }
    return "no error";
}

// A set whose level n is 3 x 2, with code 2 in the first cell and 13 in the last, so that a mix-up
// of rows and columns or a wrong level number shows in the values read back.
levels::LevelSet threeByTwo(int n) {
    levels::LevelSet set;
    set.setCurrentLevel(n);
    set.header(n).setWidth(3);
    set.header(n).setHeight(2);
    set.cell(n, 0, 0) = 2;
    set.cell(n, 2, 1) = 13;
    set.header(n).setYam(1, 1, 1, levels::kYamRandom);
    return set;
}

// The same level goes through both formats: as a test file it is asked for as level 1 though it
// was number 7 in the set, while in the map it keeps its number.
TEST(PlayFiles, ReadsTheLevelOfATestRunAndAnyLevelOfAMap) {
    levels::LevelSet set = threeByTwo(7);
    const kit::Bytes test = levels::encodeTestLevel(set);
    const levels::Level one = play::readLevel(test, "test.tmp", 1);
    EXPECT_EQ(one, set.level(7)) << "the yam contents unchanged too";

    const kit::Bytes map = levels::encodeLevelSet(set);
    const levels::Level seventh = play::readLevel(map, "levels.map", 7);
    EXPECT_EQ(seventh.header.width(), 3);
    EXPECT_EQ(seventh.grid.at(2, 1), 13);
    EXPECT_EQ(seventh.grid.at(0, 0), 2);
    // Level 1 of a new set is 1 x 1 and stays so.
    EXPECT_EQ(play::readLevel(map, "levels.map", 1).header.width(), 1);
}

TEST(PlayFiles, BadLevelFilesNameTheFileAndTheReason) {
    levels::LevelSet set = threeByTwo(1);
    const kit::Bytes test = levels::encodeTestLevel(set);
    // Two bytes less leave the last row incomplete. Rows count from 0 in the message, so row 1 is
    // the second of two.
    kit::Bytes shortened(test.begin(), test.end() - 2);
    kit::Bytes tooWide = test;
    // The level header starts 16 bytes into a test file; 65 is one more than the widest level
    // allowed.
    tooWide[16 + levels::field::width] = 65;
    kit::Bytes zero = levels::encodeTestLevel(levels::LevelSet{});
    zero[16 + levels::field::width] = 0;
    // The file ends right after the header, so this level has to read without any cell data.
    zero.resize(16 + levels::kHeaderSize);
    EXPECT_EQ(play::readLevel(zero, "z.tmp", 1).header.width(), 1) << "a width of 0 reads as 1";

    struct Case {
        kit::Bytes data;
        int level;
        const char* message;
    };
    const std::string none;
    for (const Case& c : {
             // Five bytes are fewer than the 12 that readLevel looks at, so this covers the short
             // prefix too. Of the two number cases below, 0 fails the range check and 2 passes it,
             // but a test file holds one level.
             Case{kit::Bytes{'h', 'e', 'l', 'l', 'o'}, 1, "t.tmp is not a native level map"},
             Case{test, 2, "t.tmp holds one level, not level 2"},
             Case{test, 0, "There is no level 0: a map holds levels 1 to 100"},
             Case{tooWide, 1, "t.tmp: level 1 is 65 x 2; a level is at most 64 x 32"},
             Case{shortened, 1, "t.tmp ends before row 1 of level 1 is complete"},
             Case{kit::Bytes(test.begin(), test.begin() + 100), 1,
                  "t.tmp ends before the header of level 1 is complete"},
         }) {
        EXPECT_EQ(failureOf([&] { play::readLevel(c.data, "t.tmp", c.level); }), c.message);
    }
    kit::testing::TempDir dir;
    EXPECT_EQ(failureOf([&] { play::loadLevel(dir / "test.tmp", 1); }),
              "Cannot open " + (dir / "test.tmp").string() + ": No such file or directory");
}

// Three 2 x 2 images, each filled with its index plus 1. The valid image indexes are therefore 0
// to 2, and 3 is the first one outside.
imagelib::ImageLibrary threeImages() {
    imagelib::ImageLibrary lib;
    for (int i = 0; i < 3; ++i) {
        const std::vector<std::uint8_t> pixels(4, static_cast<std::uint8_t>(i + 1));
        lib.images.push_back(imagelib::makeImage(2, 2, "i" + std::to_string(i), pixels));
    }
    return lib;
}

TEST(PlayFiles, FramesOutsideTheLibraryShowTheHomeImageAndAHomeOutsideItNothing) {
    play::Pictures p;
    p.library = threeImages();
    p.animated = true;
    // Record 3 rests on image 1, and its action 4 has one good frame followed by one beyond each
    // end of the library. frameSlot counts frames from 1, so slots 1, 2 and 3 are frames 0, 1 and
    // 2 in the calls below.
    auto& rock = p.map.records[3];
    rock.imageSlots[anim::kHomeSlot] = 1;
    rock.imageSlots[static_cast<std::size_t>(anim::frameSlot(4, 1))] = 2;
    rock.imageSlots[static_cast<std::size_t>(anim::frameSlot(4, 2))] = 3;   // past the end
    rock.imageSlots[static_cast<std::size_t>(anim::frameSlot(4, 3))] = -1;  // before the start
    EXPECT_EQ(play::homeImage(p, 3), 1);
    EXPECT_EQ(play::frameImage(p, 3, 4, 0), 2);
    EXPECT_EQ(play::frameImage(p, 3, 4, 1), 1);
    EXPECT_EQ(play::frameImage(p, 3, 4, 2), 1);
    EXPECT_EQ(play::frameImage(p, 3, 4, 3), 0) << "0 is an image like any other";
    // The home image 9 is outside, but the untouched slot of action 1 still holds 0, a valid
    // image, so the frame shows although the object at rest does not. Once that slot is 9 as well,
    // both lookups fail and -1 is left.
    p.map.records[5].imageSlots[anim::kHomeSlot] = 9;
    EXPECT_EQ(play::homeImage(p, 5), -1);
    EXPECT_EQ(play::frameImage(p, 5, 1, 0), 0);
    p.map.records[5].imageSlots[static_cast<std::size_t>(anim::frameSlot(1, 1))] = 9;
    EXPECT_EQ(play::frameImage(p, 5, 1, 0), -1);
    EXPECT_EQ(play::homeImage(p, -1), -1) << "the unknown marker shows nothing";
}

TEST(PlayFiles, ALibraryWithoutItsMapShowsEachCodesOwnImageAndSaysWhy) {
    kit::testing::TempDir dir;
    imagelib::saveLibrary((dir / "Tiles.iml").string(), threeImages());
    play::Pictures p = play::loadPictures(dir / "Tiles.iml");
    EXPECT_FALSE(p.animated);
    EXPECT_EQ(p.note, "Cannot open " + (dir / "Tiles.bam").string() +
                          ": No such file or directory. The objects show library image N for code N, without "
                          "animation.");
    EXPECT_EQ(play::homeImage(p, 2), 2);
    EXPECT_EQ(play::frameImage(p, 2, 1, 3), 2);
    // Without a map code 3 asks for image 3, one past the last.
    EXPECT_EQ(play::homeImage(p, 3), -1);

    anim::AnimationMap map;
    // Code 2 gets image 1 in the map and image 2 without it, so the result tells which way was
    // taken.
    map.records[2].imageSlots[anim::kHomeSlot] = 1;
    const kit::Bytes bam = anim::writeBam(map);
    // The cut map must fall back just as a missing one does, with nothing kept of the part already
    // read.
    dir.write("Tiles.bam", kit::Bytes(bam.begin(), bam.begin() + 1000));
    p = play::loadPictures(dir / "Tiles.iml");
    EXPECT_FALSE(p.animated) << "a map cut short";
    EXPECT_EQ(play::homeImage(p, 2), 2);
    dir.write("Tiles.bam", bam);
    p = play::loadPictures(dir / "Tiles.iml");
    EXPECT_TRUE(p.animated);
    EXPECT_TRUE(p.note.empty());
    EXPECT_EQ(play::homeImage(p, 2), 1);

    // A missing library does throw, unlike a missing map.
    EXPECT_EQ(failureOf([&] { play::loadPictures(dir / "Other.iml"); }),
              "Cannot open " + (dir / "Other.iml").string() + ": No such file or directory");
}

}  // namespace
