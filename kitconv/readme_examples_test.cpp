// Every "./run kitconv ..." example in the README, run as written in a copy of the demo
// folder: it must succeed and write what it promises, a file or a JSON summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <map>
#include <nlohmann/json.hpp>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "common/core/file_io.h"
#include "common/testing/temp_dir.h"
#include "kitconv/run_kitconv.h"

namespace fs = std::filesystem;

namespace {

std::vector<std::string> readmeExamples() {
    std::ifstream in(fs::path(KIT_SOURCE_DIR) / "README.md");
    std::vector<std::string> out;
    // An example must be indented. The lazy group leaves out the spaces before a trailing remark,
    // and [^#] ends the arguments at the first #, so "  ./run kitconv info a.bmp  # text" gives
    // "info a.bmp".
    const std::regex example(R"(^\s+\./run kitconv ([^#]*?)\s*(#.*)?$)");
    std::string line;
    std::smatch m;
    while (std::getline(in, line))
        if (std::regex_match(line, m, example)) out.push_back(m[1]);
    return out;
}

// Looks only at the top level of the folder and keys the contents by bare file name, so an
// argument with a folder in it is not found by the lookups below.
std::map<std::string, kit::Bytes> filesOf(const fs::path& dir) {
    std::map<std::string, kit::Bytes> out;
    for (const auto& e : fs::directory_iterator(dir))
        if (e.is_regular_file()) out[e.path().filename().string()] = kit::readFile(e.path());
    return out;
}

}  // namespace

TEST(ReadmeExamples, EveryKitconvExampleRunsInTheDemoFolder) {
    const std::vector<std::string> examples = readmeExamples();
    // Guards the loop: a README that cannot be opened gives an empty list, and the test would
    // otherwise pass without running anything.
    ASSERT_GE(examples.size(), 10u) << "the README's examples were not found";
    for (const std::string& example : examples) {
        SCOPED_TRACE(example);
        // Each example gets a fresh copy, so none can lean on a file that an earlier one wrote.
        kit::testing::TempDir dir;
        kit::testing::copyDemoFolder(KIT_DEMO_DIR, dir.path());
        const auto before = filesOf(dir.path());
        // Declared outside the block so that the result outlives cwd, which is limited to the run
        // itself.
        kitconv::testing::Run r;
        {
            kit::testing::ScopedCwd cwd(dir.path());
            r = kitconv::testing::run(example);
        }
        ASSERT_EQ(r.status, 0) << r.all();
        const auto after = filesOf(dir.path());
        bool wrote = false;
        for (const std::string& arg : kitconv::testing::splitArgs(example)) {
            // Arguments that name no file in the folder, such as options and numbers, are skipped.
            const auto now = after.find(arg);
            if (now == after.end()) continue;
            const auto then = before.find(arg);
            // A file counts as written if it is new or its bytes changed; rewriting the same bytes
            // does not count.
            wrote = wrote || then == before.end() || then->second != now->second;
            EXPECT_FALSE(now->second.empty()) << arg;
        }
        if (example.rfind("info ", 0) == 0) {
            EXPECT_FALSE(wrote);
            const bool json = example.find(" --json") != std::string::npos;
            // Checks both ways: with --json the output must parse, and without it the output must
            // not be JSON.
            EXPECT_EQ(nlohmann::json::accept(r.out), json) << r.out.substr(0, 200);
            if (!json) {
                // Takes the word after "info" as the file, so a text example has to name the file
                // there.
                EXPECT_EQ(r.out.rfind(kitconv::testing::splitArgs(example)[1] + ": ", 0), 0u) << r.out;
                EXPECT_LE(std::count(r.out.begin(), r.out.end(), '\n'), 5) << r.out;
            }
        } else if (example.rfind("--", 0) == 0 || example.rfind("check ", 0) == 0 || example.rfind("play ", 0) == 0) {
            EXPECT_FALSE(wrote);
            EXPECT_FALSE(r.out.empty());
        } else {
            EXPECT_TRUE(wrote) << "no file named in the example was written";
        }
    }
}

TEST(ReadmeExamples, InfoReadsEverySampleOfTheDemoFolder) {
    // The JSON kind and the text differ for some files, such as "iml" and "image library (.iml)".
    // shortKind is only the start of the line, as counts and versions may follow it.
    struct Case {
        const char* file;
        const char* kind;
        const char* shortKind;  // what the summary's first line calls it
    };
    for (const Case& c :
         {Case{"Emerald.iml", "iml", "image library (.iml)"},
          Case{"Emerald.bam", "bam", "animation map (.bam), version "},
          Case{"levels.map", "native level map", "native level map, "},
          Case{"Tiles16.bmp", "sprite sheet", "sprite sheet, 320 x 640 pixels"},
          Case{"a.bmp", "bitmap", "8-bit bitmap, "}, Case{"Sample.caves", "caves level file", "caves level file, "},
          Case{"Boulderoid.map", "caves level file", "caves level file, "},
          Case{"Sample.dat", "Supaplex level file", "Supaplex level file, "},
          Case{"bd4.lev", "BoulderDash 4 level file", "BoulderDash 4 level file, "}}) {
        // The samples are read in place, without a copy, because info only reads its file.
        const std::string path = std::string(KIT_DEMO_DIR) + "/" + c.file;
        const auto r = kitconv::testing::run({"info", "--json", path});
        ASSERT_EQ(r.status, 0) << c.file << ": " << r.err;
        // A summary without a kind gives "" here, so it fails the comparison for that file instead
        // of throwing.
        EXPECT_EQ(nlohmann::json::parse(r.out).value("kind", ""), c.kind) << c.file;
        const auto text = kitconv::testing::run({"info", path});
        ASSERT_EQ(text.status, 0) << c.file << ": " << text.err;
        EXPECT_EQ(text.out.rfind(path + ": " + c.shortKind, 0), 0u) << text.out;
        EXPECT_LE(std::count(text.out.begin(), text.out.end(), '\n'), 5) << text.out;
        // The limit includes the path printed at the start of the text, so a very long demo folder
        // path uses up part of the 400 characters.
        EXPECT_LT(text.out.size(), 400u) << text.out;
    }
}

TEST(ReadmeExamples, VersionIsTheKitsVersion) {
    const auto r = kitconv::testing::run("--version");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, std::string("kitconv ") + KIT_VERSION + "\n");
}
