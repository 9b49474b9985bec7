// kitconv info's short summary and the JSON text, run as the built program and in part.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>

#include "animed/levels/core/native_map.h"
#include "common/testing/temp_dir.h"
#include "kitconv/info_summary.h"
#include "kitconv/json_output.h"
#include "kitconv/run_kitconv.h"

using kitconv::testing::run;

TEST(KitconvInfo, PrintsAShortSummaryAndAllOfItWithJson) {
    kit::testing::TempDir dir;
    levels::LevelSet set;
    // Level numbers start at 1 while the JSON array starts at 0, so this width is looked up in
    // levels[0] further down.
    set.header(1).setWidth(40);
    set.header(1).setHeight(20);
    set.header(3).setWidth(10);
    set.header(3).setHeight(5);
    set.header(4).setWidth(10);
    set.header(4).setHeight(5);
    set.cell(7, 0, 0) = 1;  // a 1 x 1 level that holds something is used
    Writelevel(dir / "two.map", set);
    const std::string path = (dir / "two.map").string();
    // Taken from the written file, since the summary states the size and a fixed number would tie
    // the test to the map format.
    const std::size_t bytes = dir.read("two.map").size();

    const auto text = run(std::vector<std::string>{"info", path});
    ASSERT_EQ(text.status, 0) << text.all();
    // Levels 3 and 4 share a size, so 10 x 5 comes first. The other two sizes occur once each and
    // are ordered by width, not by level number: 1 x 1 before 40 x 20.
    EXPECT_EQ(text.out, path + ": native level map, " + std::to_string(bytes) +
                            " bytes\n  4 of 100 levels used (1, 3-4, 7): 10 x 5 (2 levels), 1 x 1 (1 level), "
                            "40 x 20 (1 level)\n");

    // The option must work on either side of the file name.
    for (const auto& args :
         {std::vector<std::string>{"info", path, "--json"}, std::vector<std::string>{"info", "--json", path}}) {
        const auto json = run(args);
        ASSERT_EQ(json.status, 0) << json.all();
        const auto doc = nlohmann::json::parse(json.out);
        EXPECT_EQ(doc["kind"], "native level map");
        // The JSON lists unused levels too, unlike the summary, so an index is always the level
        // number less one.
        EXPECT_EQ(doc["levels"].size(), 100u);
        EXPECT_EQ(doc["levels"][0]["width"], 40);
    }

    const auto wrong = run(std::vector<std::string>{"info", path, "--yaml"});
    // A usage error is 1 here, where check uses 2, because for info the status 1 has no other
    // meaning.
    EXPECT_EQ(wrong.status, 1);
    EXPECT_NE(wrong.err.find("unknown option --yaml; usage: kitconv info FILE [--json]"), std::string::npos);
    EXPECT_TRUE(wrong.out.empty());
}

TEST(KitconvInfo, AKindWithoutASummaryOfItsOwnGetsALinePerField) {
    // Holds one value of each sort the summary treats differently: number, text, array and object.
    const auto info = nlohmann::ordered_json::parse(
        R"({"kind": "test level", "file": "x", "width": 12, "name": "Cave A", "rows": [1, 2, 3], "seed": {"a": 1}})");
    // The "kind" in the JSON wins over the fallback passed in, and "file" is dropped in favour of
    // the name given, so the x does not appear.
    EXPECT_EQ(kitconv::genericSummary("t.tmp", "fallback", info),
              "t.tmp: test level\n  width: 12\n  name: Cave A\n  rows: 3 entries\n  seed: 1 field");
    // Six sizes, of which four are shown: 16 x 16 with its two images, then the single ones by
    // width. 7 x 8 and 8 x 8 remain as the "2 other sizes".
    EXPECT_EQ(kitconv::countedSizes({{16, 16}, {8, 8}, {16, 16}, {1, 2}, {3, 4}, {5, 6}, {7, 8}}, "image"),
              "16 x 16 (2 images), 1 x 2 (1 image), 3 x 4 (1 image), 5 x 6 (1 image) and 2 other sizes");
}

// A byte that starts no valid sequence is converted alone and the search goes on at the next one.
// For E2 82, cut short, E2 becomes C3 A2, and 82, which cannot start a sequence, becomes C2 82.
TEST(KitconvJsonText, KeepsUtf8AndTakesOtherBytesAsLatin1) {
    const struct {
        std::string in, out;
    } cases[] = {
        {"plain", "plain"},
        {"l\xC3\xA9v \xE2\x82\xAC \xF0\x9F\x99\x82", "l\xC3\xA9v \xE2\x82\xAC \xF0\x9F\x99\x82"},  // é € 🙂
        {"lev\xE9.map", "lev\xC3\xA9.map"},
        {"\x80", "\xC2\x80"},                                      // a lone continuation byte
        {"\xC0\xAF", "\xC3\x80\xC2\xAF"},                          // an overlong '/'
        {"\xED\xA0\x80", "\xC3\xAD\xC2\xA0\xC2\x80"},              // a surrogate
        {"\xE2\x82", "\xC3\xA2\xC2\x82"},                          // cut short
        {"\xF4\x90\x80\x80", "\xC3\xB4\xC2\x90\xC2\x80\xC2\x80"},  // past U+10FFFF
        {std::string("a\0b", 3), std::string("a\0b", 3)},
    };
    for (const auto& c : cases) EXPECT_EQ(kitconv::validUtf8(c.in), c.out) << c.in;

    nlohmann::ordered_json j;
    j["file"] = "lev\xE9.map";
    // Two plain values make an array, although the first is a string; only a list of key and value
    // pairs would become an object.
    j["list"] = {"\xFF", 3};
    j["key\xE9"] = true;
    // dump() throws on a string that is not valid UTF-8, so the conversion has to come first, and
    // it has to reach keys and nested values as well.
    const std::string dumped = kitconv::withValidText(j).dump();
    EXPECT_EQ(dumped, "{\"file\":\"lev\xC3\xA9.map\",\"list\":[\"\xC3\xBF\",3],\"key\xC3\xA9\":true}");
}
