/*
 * Tests the check command by running the built program and comparing its text, JSON and exit
 * status with what the level check library says of the same levels. Most tests write a prepared
 * level set to a temporary directory, run the command on it and then look at the output line by
 * line or as parsed JSON. Foreign level files are built byte by byte, each with one code the
 * importer does not know. The exit statuses matter throughout: 0 for no finding, 1 for a finding,
 * 2 when the check or its output failed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "animed/importers/level_file.h"
#include "animed/importers/tile_codes.h"
#include "animed/levels/core/level_check.h"
#include "animed/levels/core/level_check_cases.h"
#include "animed/levels/core/native_map.h"
#include "common/testing/temp_dir.h"
#include "kitconv/run_kitconv.h"

using namespace levels;
using kitconv::testing::run;

namespace {

// For run() with a whole command line; the quotes keep a path with spaces together. The path
// itself must hold no single quote.
std::string q(const std::filesystem::path& p) { return "'" + p.string() + "'"; }

// Splits at newlines and drops them, so a missing newline at the very end goes unnoticed; empty
// output gives an empty list.
std::vector<std::string> outputLines(const std::string& out) {
    std::vector<std::string> lines;
    std::istringstream in(out);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The finding lines in the order the command prints them: by level report, then by finding within
// it. The summary line is not included.
std::vector<std::string> coreLines(const LevelSet& set) {
    std::vector<std::string> out;
    for (const LevelReport& r : checkLevels(set))
        for (const Finding& f : r.findings) out.push_back(findingLine(f));
    return out;
}

// Searches the importer's own table rather than fixing a byte, so the tests hold when a table
// learns more codes. The counter is an int because a std::uint8_t would never drop below 0 and the
// loop would not end.
std::uint8_t unknownByte(const importers::ByteCodeTable& table) {
    for (int b = 255; b >= 0; --b)
        if (table[static_cast<std::uint8_t>(b)] == importers::kUnknownMarker) return static_cast<std::uint8_t>(b);
    ADD_FAILURE() << "the table knows every byte";
    return 0;
}

}  // namespace

TEST(KitconvCheck, ReportsEachKindAsTextAndJsonWithItsExitStatus) {
    for (const check_cases::Case& c : check_cases::cases()) {
        kit::testing::TempDir dir;
        auto set = check_cases::makeSet(c);
        Writelevel(dir / "in.map", *set);

        const auto text = run("check " + q(dir / "in.map"));
        // ASSERT is not used here, so a failing case still shows how its text differs.
        EXPECT_EQ(text.status, c.lines.empty() ? 0 : 1) << c.name << ": " << text.all();
        std::vector<std::string> expected = c.linesFromFile();
        // A case with two lines gives "1 level checked, 99 unused: 2 findings in 1 level"; with
        // one line it is "1 finding".
        const std::string summary = c.lines.empty()
                                        ? "1 level checked, 99 unused: no findings"
                                        : "1 level checked, 99 unused: " + std::to_string(c.lines.size()) +
                                              (c.lines.size() == 1 ? " finding" : " findings") + " in 1 level";
        expected.push_back(summary);
        EXPECT_EQ(outputLines(text.out), expected) << c.name;

        const auto json = run("check --json " + q(dir / "in.map"));
        // The output format must not change the exit status.
        EXPECT_EQ(json.status, text.status) << c.name;
        const auto doc = nlohmann::json::parse(json.out);
        // Has to stop the test on a mismatch, since the loop below indexes the findings by the
        // expected count.
        ASSERT_EQ(doc["findings"].size(), c.lines.size()) << c.name;
        for (std::size_t i = 0; i < c.lines.size(); ++i) {
            EXPECT_EQ(doc["findings"][i]["text"], c.linesFromFile()[i]) << c.name;
            EXPECT_EQ(doc["findings"][i]["level"], check_cases::kCaseLevel) << c.name;
        }
        EXPECT_EQ(doc["summary"]["text"], summary) << c.name;
        EXPECT_EQ(doc["summary"]["findings"], c.lines.size()) << c.name;
        // The 99 unused levels must not be listed, so the case's level is entry 0 whatever its
        // number is.
        ASSERT_EQ(doc["levels"].size(), 1u) << c.name;
        // Each case's level asks for 2 diamonds and holds 1 diamond and 1 emerald; a new case has
        // to keep these numbers.
        EXPECT_EQ(doc["levels"][0]["diamondsToCollect"], 2) << c.name;
        EXPECT_EQ(doc["levels"][0]["diamonds"], 1) << c.name;
        EXPECT_EQ(doc["levels"][0]["emeralds"], 1) << c.name;
    }
}

TEST(KitconvCheck, JsonNamesTheCellsAndTheirCodes) {
    kit::testing::TempDir dir;
    // Case 0 must have no finding of its own: the two expected below come from the two edits that
    // follow.
    auto set = check_cases::makeSet(check_cases::cases()[0]);
    set->cell(check_cases::kCaseLevel, 5, 2) = 255;
    // The arguments are pattern 3, column 2, row 1 and the code, as the JSON below shows.
    set->header(check_cases::kCaseLevel).setYam(3, 2, 1, 255);
    Writelevel(dir / "in.map", *set);
    const auto r = run("check " + q(dir / "in.map") + " --json");
    ASSERT_EQ(r.status, 1) << r.all();
    const auto doc = nlohmann::json::parse(r.out);
    ASSERT_EQ(doc["findings"].size(), 2u);
    EXPECT_EQ(doc["findings"][0]["kind"], "codes that draw nothing");
    // Whole arrays are compared, so an extra cell or an extra key fails too.
    EXPECT_EQ(doc["findings"][0]["cells"], nlohmann::json::parse(R"([{"column":5,"row":2,"code":255}])"));
    EXPECT_EQ(doc["findings"][1]["kind"], "yam contents that draw nothing");
    EXPECT_EQ(doc["findings"][1]["cells"], nlohmann::json::parse(R"([{"pattern":3,"column":2,"row":1,"code":255}])"));
}

TEST(KitconvCheck, UsageAndFilesItCannotCheckExitWith2) {
    kit::testing::TempDir dir;
    dir.write("text.txt", std::string("hello"));
    // The lines cover no file, two files, an unknown option, a file that is not there and one that
    // is no level file. The first three are refused before any file is opened, so a.map and b.map
    // need not exist.
    for (const std::string& line :
         std::vector<std::string>{"check", "check a.map b.map", "check --yaml " + q(dir / "text.txt"),
                                  "check " + q(dir / "missing.map"), "check " + q(dir / "text.txt")}) {
        const auto r = run(line);
        EXPECT_EQ(r.status, 2) << line << ": " << r.all();
        // Errors go to standard error only, so that a reader of the JSON never meets a message in
        // its place.
        EXPECT_TRUE(r.out.empty()) << line << ": " << r.out;
        EXPECT_FALSE(r.err.empty()) << line;
    }
    EXPECT_NE(run("check").err.find("usage: kitconv check LEVELS [--json]"), std::string::npos);
    EXPECT_EQ(run("check --help").out.rfind("usage: kitconv check LEVELS [--json]", 0), 0u);
}

// One file of each foreign kind the level editor imports, each with a code its table does
// not know at cell 1,0 of level 1: the check sees what the reader made of it.
TEST(KitconvCheck, ChecksEveryForeignKindAsTheEditorReadsIt) {
    struct Case {
        std::string name;
        kit::Bytes content;
    };
    // Cells are one byte each here, so index 1 is column 1 of row 0.
    kit::Bytes dat(1536 * 3, 6);
    dat[1] = unknownByte(importers::SupaplexCodes);
    kit::Bytes lev(2106, 130);
    lev[1] = unknownByte(importers::Bd4MapCodes);
    kit::Bytes bd4(4320, '.');
    // In this text format a cell takes two characters and the map starts at offset 108: cell 1,0
    // is at 108 + 2 * 1, which is 110 and 111.
    bd4[108 + 2] = 'z';
    bd4[108 + 3] = 'z';
    // Stops the test if "zz" ever becomes a known code, as the file would then prove nothing.
    ASSERT_EQ(importers::Bd4TextCodes('z', 'z'), importers::kUnknownMarker);
    kit::Bytes bdpc(368 + 2304, 2);
    // The map starts at offset 368 with one byte per cell, so cell 1,0 is the byte after it.
    bdpc[368 + 1] = unknownByte(importers::HollinByteCodes);
    // Serves both text formats below, where it stands second in the first map line and so lands in
    // cell 1,0 as well.
    const char cave = static_cast<char>(unknownByte(importers::AbdCharCodes));
    const std::string caves = std::string("width=03\nheight=02\nmapstart\nr") + cave + "r\nddd\n";
    const std::string boulderoid =
        std::string("# Boulderoid\r\nabcdef02\r\nabcdefg01\r\nmapstart\r\nX") + cave + "\r\n";
    for (const Case& c : {Case{"a.dat", dat}, Case{"a.lev", lev}, Case{"a.bd4", bd4}, Case{"a.bdpc", bdpc},
                          Case{"a.caves", kit::Bytes(caves.begin(), caves.end())},
                          Case{"b.map", kit::Bytes(boulderoid.begin(), boulderoid.end())}}) {
        kit::testing::TempDir dir;
        dir.write(c.name, c.content);
        // This in-process reading supplies the expected output for the command run on the same
        // file below.
        LevelSet set;
        readLevelFile(dir / c.name, set);
        const LevelReport level1 = checkLevel(set, 1);
        bool unknownSeen = false;
        for (const Finding& f : level1.findings)
            if (f.kind == FindingKind::CodesThatDrawNothing)
                for (std::size_t i = 0; i < f.cells.size(); ++i)
                    unknownSeen |= f.cells[i] == CellPlace{1, 0} && f.codes[i] == kUnknownMarker;
        // Makes sure that the unknown code survived the reading; otherwise the comparison below
        // could agree on a level without it.
        EXPECT_TRUE(unknownSeen) << c.name;

        const auto r = run("check " + q(dir / c.name));
        EXPECT_EQ(r.status, 1) << c.name << ": " << r.all();
        std::vector<std::string> expected = coreLines(set);
        expected.push_back(summaryLine(checkTotals(checkLevels(set))));
        EXPECT_EQ(outputLines(r.out), expected) << c.name;
    }
}

TEST(KitconvCheck, NamesThatAreNotUtf8GoIntoJsonAsLatin1) {
    kit::testing::TempDir dir;
    auto set = check_cases::makeSet(check_cases::cases()[1]);  // a finding
    // The same é twice: as the single Latin-1 byte E9 and as the UTF-8 bytes C3 A9. In the JSON
    // both must come out as C3 A9.
    const std::string latin1 = "lev\xE9.map", utf8 = "l\xC3\xA9v.map";
    Writelevel(dir / latin1, *set);
    Writelevel(dir / utf8, *set);
    for (const auto& [name, shown] : {std::pair{latin1, std::string("lev\xC3\xA9.map")}, std::pair{utf8, utf8}}) {
        SCOPED_TRACE(shown);
        const std::string path = (dir / name).string();
        // Passed as a list of arguments, so the raw bytes of the name need no quoting.
        const auto check = run(std::vector<std::string>{"check", path, "--json"});
        EXPECT_EQ(check.status, 1) << check.all();
        EXPECT_EQ(nlohmann::json::parse(check.out)["file"], dir.path().string() + "/" + shown);
        const auto info = run(std::vector<std::string>{"info", path, "--json"});
        EXPECT_EQ(info.status, 0) << info.all();
        EXPECT_EQ(nlohmann::json::parse(info.out)["file"], dir.path().string() + "/" + shown);
    }
}

// Every write to /dev/full fails for lack of space. The level has a finding, so a status of 2
// shows that the lost output outweighs the 1 the command would return.
TEST(KitconvCheck, OutputThatCannotBeWrittenIsNoFinding) {
    kit::testing::TempDir dir;
    Writelevel(dir / "in.map", *check_cases::makeSet(check_cases::cases()[1]));
    for (const char* json : {"--json", ""}) {
        std::vector<std::string> args{"check", (dir / "in.map").string()};
        // The empty string stands for text output and must not be passed on: the command would
        // count it as a second file name and answer with a usage error, also status 2.
        if (*json) args.emplace_back(json);
        const auto r = run(args, "/dev/full");
        EXPECT_EQ(r.status, 2) << json << r.err;
        EXPECT_NE(r.err.find("kitconv: cannot write the output"), std::string::npos) << r.err;
    }
    // Other commands fail with 1.
    const auto info = run(std::vector<std::string>{"info", (dir / "in.map").string()}, "/dev/full");
    EXPECT_EQ(info.status, 1) << info.err;
}

TEST(KitconvCheck, TheDemoLevelsHaveNoFinding) {
    const auto r = run("check " + q(std::filesystem::path(KIT_DEMO_DIR) / "levels.map"));
    EXPECT_EQ(r.status, 0) << r.all();
    EXPECT_EQ(r.out, "4 levels checked, 96 unused: no findings\n");
}
