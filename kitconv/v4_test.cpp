#include <gtest/gtest.h>

#include <array>
#include <cstdio>
#include <string>
#include <sys/wait.h>

#include "common/testing/temp_dir.h"
#include "v4import/object_file.h"
#include "v4import/sheet.h"

namespace {

struct V4Run {
    int status;
    std::string output;
};

V4Run runV4(const std::string& args) {
    const std::string command = std::string("'") + KITCONV_PATH + "' v4 " + args + " 2>&1";
    V4Run run{-1, {}};
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    std::array<char, 512> buf{};
    while (std::fgets(buf.data(), buf.size(), pipe)) run.output += buf.data();
    const int status = ::pclose(pipe);
    run.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string quoted(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

TEST(KitconvV4, SavesTheSheetTheWindowBuilds) {
    kit::testing::TempDir dir;
    kit::Bytes data(128 * 300);
    for (std::size_t i = 0; i < data.size(); ++i) data[i] = static_cast<std::uint8_t>(i * 37 + i / 128);
    dir.write("obj", data);
    const V4Run run = runV4(quoted(dir / "obj") + " " + quoted(dir / "out.bmp"));
    ASSERT_EQ(run.status, 0) << run.output;
    v4::ObjectStore objects;
    objects.loadBytes(data);
    const kit::Bytes saved = dir.read("out.bmp");
    EXPECT_EQ(saved.size(), 205878u);
    EXPECT_EQ(saved, v4::encodeSheet(v4::buildSheet(objects)));
}

TEST(KitconvV4, ReportsAMissingFileAndBadArguments) {
    kit::testing::TempDir dir;
    V4Run run = runV4(quoted(dir / "absent") + " " + quoted(dir / "out.bmp"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("absent"), std::string::npos) << run.output;
    EXPECT_FALSE(std::filesystem::exists(dir / "out.bmp"));
    run = runV4(quoted(dir / "absent"));
    EXPECT_EQ(run.status, 1);
    EXPECT_NE(run.output.find("usage: kitconv v4 OBJ OUT.bmp"), std::string::npos) << run.output;
}

}  // namespace
