// kitconv info on image libraries and animation maps, run as the built program.
#include <gtest/gtest.h>

#include "kitconv/run_kitconv.h"

#include <nlohmann/json.hpp>
#include <string>

#include "animed/animation/core/animation_map.h"
#include "common/testing/temp_dir.h"
#include "imagelib/image_library.h"
#include "imagelib/test_libraries.h"

namespace {

using KitconvRun = kitconv::testing::Run;

// Runs kitconv; its output and errors together.
KitconvRun runKitconv(const std::string& args) { return kitconv::testing::run(args); }

}  // namespace

TEST(KitconvInfo, ImageLibrarySummary) {
    kit::testing::TempDir dir;
    imagelib::ImageLibrary lib;
    lib.header.reserved = 77;
    lib.header.palette[5] = {10, 20, 30, 1};
    // A 0 x 0 image with no pixels must still be counted and listed, which puts "wide" at index 1.
    lib.images.push_back(imagelib::makeImage(0, 0, "empty", {}));
    std::vector<std::uint8_t> px(30 * 10, 5);
    lib.images.push_back(imagelib::makeImage(30, 10, "wide", px));
    kit::Bytes bytes = imagelib::writeLibrary(lib);
    bytes[0] = 'i';               // lower-case magic is still a library
    dir.write("lib.dat", bytes);  // the kind comes from the content, not the extension

    const KitconvRun r = runKitconv("info --json " + (dir / "lib.dat").string());
    ASSERT_EQ(r.status, 0) << r.all();
    // Only standard output is parsed, so the JSON must stand there without other text around it.
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["kind"], "iml");
    EXPECT_EQ(j["imageCount"], 2);
    EXPECT_EQ(j["reserved"], 77);
    ASSERT_EQ(j["palette"].size(), 256u);
    // nlohmann::json compares objects by key and value, so the order in which the program prints
    // the keys is not tested here.
    EXPECT_EQ(j["palette"][5], nlohmann::json({{"red", 10}, {"green", 20}, {"blue", 30}, {"used", 1}}));
    EXPECT_EQ(j["images"][1], nlohmann::json({{"name", "wide"}, {"width", 30}, {"height", 10}}));
}

// The magic is valid, so the library reader takes the file and its own error has to reach the
// user, with exit status 1.
TEST(KitconvInfo, LibraryWhoseStrideWrapsIn32BitsIsRefused) {
    kit::testing::TempDir dir;
    dir.write("wrap.iml", imagelib::testing::wrappingWidthLibrary());
    const KitconvRun r = runKitconv("info --json " + (dir / "wrap.iml").string());
    EXPECT_EQ(r.status, 1) << r.all();
    EXPECT_NE(r.all().find("ends before the pixel block of image 0 is complete"), std::string::npos) << r.all();
}

TEST(KitconvInfo, AnimationMapSummary) {
    kit::testing::TempDir dir;
    anim::AnimationMap map;
    map.header.version = 3;
    map.header.author = "Kit \xE9";  // Latin-1 e-acute
    map.header.description[2] = "third";
    // Frame 2 of action 5 is expected at index 34 of the slots in the output below.
    map.records[7].imageSlots[anim::frameSlot(5, 2)] = 123;
    // Comes out as 65535 in the JSON: all 16 bits set, shown as an unsigned number.
    map.records[7].imageSlots[anim::kEditorSlot] = -1;
    map.records[7].startFrame = 9;
    map.records[7].link[4] = 5;
    map.records[7].loopCount[4] = 200;
    map.records[7].speed[4] = 3;
    // The extension is neither .bam nor .iml, so the file has to be recognized by its shape: a
    // header and whole records.
    dir.write("map.bin", anim::writeBam(map));

    const KitconvRun r = runKitconv("info --json " + (dir / "map.bin").string());
    ASSERT_EQ(r.status, 0) << r.all();
    const auto j = nlohmann::json::parse(r.out);
    EXPECT_EQ(j["kind"], "bam");
    EXPECT_EQ(j["header"]["version"], 3);
    // The single byte 0xE9 must arrive as the two UTF-8 bytes C3 A9; passed on unchanged it would
    // not be valid JSON text.
    EXPECT_EQ(j["header"]["author"], "Kit \xC3\xA9");
    ASSERT_EQ(j["header"]["description"].size(), 10u);
    EXPECT_EQ(j["header"]["description"][2], "third");
    // The test never sets this code, so 255 comes from writing a default map, and records 0 to 255
    // make the 256 expected next.
    EXPECT_EQ(j["header"]["storedLastObjectCode"], 255);
    ASSERT_EQ(j["records"].size(), 256u);
    const auto& rec = j["records"][7];
    ASSERT_EQ(rec["slots"].size(), 66u);
    EXPECT_EQ(rec["slots"][34], 123);
    EXPECT_EQ(rec["slots"][65], 65535);
    EXPECT_EQ(rec["startFrame"], 9);
    EXPECT_EQ(rec["actions"][4], nlohmann::json({{"link", 5}, {"loopCount", 200}, {"speed", 3}}));
}

TEST(KitconvInfo, FilesThatCannotBeReadFailWithTheirReason) {
    kit::testing::TempDir dir;
    anim::AnimationMap map;
    kit::Bytes bam = anim::writeBam(map);
    bam[2] = 7;  // stored last code 7, but a map must still hold records 0..240
    // The size is a header plus exactly 8 records, 1790 bytes, so the shape test still accepts it
    // and the failure comes from reading record 8. A cut in the middle of a record would give the
    // message for an unknown file.
    bam.resize(446 + 168 * 8);
    dir.write("short.bam", bam);
    kit::Bytes iml = imagelib::writeLibrary(imagelib::ImageLibrary{});
    // Breaks the last character of the magic. The map reader declines too, since 1036 - 446 = 590
    // is not a multiple of 168, so the file is reported as unknown.
    iml[3] = '1';
    dir.write("bad.iml", iml);

    struct Case {
        std::string file;
        std::string text;
    } cases[] = {
        {(dir / "short.bam").string(), "ends before record 8 is complete"},
        {(dir / "bad.iml").string(), "is not a file kitconv knows"},
        {(dir / "missing.bam").string(), "No such file or directory"},
    };
    for (const auto& c : cases) {
        const KitconvRun r = runKitconv("info --json " + c.file);
        EXPECT_EQ(r.status, 1) << c.file;
        // The reason is looked for on the error stream alone, while a failing check prints both
        // streams.
        EXPECT_NE(r.err.find(c.text), std::string::npos) << r.all();
    }
}
