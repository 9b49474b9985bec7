/*
 * Runs `kitconv v4` on object files in a temporary directory and compares the saved bitmap, byte
 * for byte, with the sheet the import code builds from the same data in the test process. Failures
 * must give status 1 and a message.
 */
#include <gtest/gtest.h>

#include <string>

#include "common/testing/temp_dir.h"
#include "kitconv/run_kitconv.h"
#include "v4import/core/object_file.h"
#include "v4import/core/sheet.h"

namespace {

using V4Run = kitconv::testing::Run;

V4Run runV4(const std::string& args) { return kitconv::testing::run("v4 " + args); }

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(KitconvV4, SavesTheSheetTheWindowBuilds) {
    kit::testing::TempDir dir;
    kit::Bytes data(128 * 300);
    // i * 37 alone repeats after 256 bytes; adding the number of the 128-byte block makes byte 256
    // a 2 where byte 0 is 0.
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 37 + i / 128);
    dir.write("obj", data);
    const V4Run run = runV4(quoted(dir / "obj") + " " + quoted(dir / "out.bmp"));
    ASSERT_EQ(run.status, 0) << run.all();
    v4::ObjectStore objects;
    objects.loadBytes(data);
    const kit::Bytes saved = dir.read("out.bmp");
    // 54 bytes of headers, 1024 of palette and 320 * 640 = 204800 pixels.
    EXPECT_EQ(saved.size(), 205878u);
    EXPECT_EQ(saved, v4::encodeSheet(v4::buildSheet(objects)));
}

TEST(KitconvV4, ReportsAMissingFileAndBadArguments) {
    kit::testing::TempDir dir;
    V4Run run = runV4(quoted(dir / "absent") + " " + quoted(dir / "out.bmp"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.all().find("absent"), std::string::npos) << run.all();
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp"));
    run = runV4(quoted(dir / "absent"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.all().find("usage: kitconv v4 OBJ OUT.bmp"), std::string::npos) << run.all();
}

}  // namespace
