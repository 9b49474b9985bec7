#pragma once
// Test support: small level sets, one per kind of finding of the level check and one with
// none, each with the lines the check reports for it. The check's own tests, kitconv's and
// the level page's run through the same table.
#include <memory>
#include <string>
#include <vector>

#include "animed/levels/core/level_set.h"

namespace levels::check_cases {

// Every case puts its level at this number; the other levels are left unused.
constexpr int kCaseLevel = 7;

// 6 x 3, the player at 1,1 where the header says, an Exit Closed at 4,1, dirt around.
inline void cleanLevel(LevelSet& set) {
    LevelHeader& h = set.header(kCaseLevel);
    h.setWidth(6);
    h.setHeight(3);
    h.setPlayer(1, 1);
    h.setU8(field::diamondsToCollect, 2);
    for (int c = 0; c < 6; ++c)
        for (int r = 0; r < 3; ++r) set.cell(kCaseLevel, c, r) = 1;
    set.cell(kCaseLevel, 1, 1) = kPlayer;
    set.cell(kCaseLevel, 4, 1) = 7;
    set.cell(kCaseLevel, 2, 2) = 4;   // a Diamond
    set.cell(kCaseLevel, 3, 2) = 13;  // an Emerald
    // Beyond the level's size nothing counts.
    set.cell(kCaseLevel, 6, 0) = 255;
    set.cell(kCaseLevel, 0, 3) = kPlayer;
    // Patterns 5 to 8 are never shown or edited, and not checked.
    h.setYam(5, 1, 1, 255);
}

struct Case {
    std::string name;
    void (*change)(LevelSet& set);  // after cleanLevel
    std::vector<std::string> lines;
    // The lines once the set has been through a native map file, where they differ: the
    // file stores the unknown marker as 255.
    std::vector<std::string> fileLines = {};
    const std::vector<std::string>& linesFromFile() const { return fileLines.empty() ? lines : fileLines; }
};

inline const std::vector<Case>& cases() {
    static const std::vector<Case> list = {
        {"clean", [](LevelSet&) {}, {}},
        {"no VerevaRerivu",
         [](LevelSet& s) { s.cell(kCaseLevel, 1, 1) = 1; },
         {"level 7: no VerevaRerivu", "level 7: player position off: 1,1 holds 1, the level has no VerevaRerivu"}},
        {"more than one VerevaRerivu",
         [](LevelSet& s) {
             s.cell(kCaseLevel, 5, 2) = kPlayer;
             s.cell(kCaseLevel, 0, 0) = kPlayer;
         },
         {"level 7: more than one VerevaRerivu (3): 0,0 1,1 5,2"}},
        {"player position on another cell",
         [](LevelSet& s) { s.header(kCaseLevel).setPlayer(4, 1); },
         {"level 7: player position off: 4,1 holds 7, the VerevaRerivu is at 1,1"}},
        {"player position outside the level",
         [](LevelSet& s) { s.header(kCaseLevel).setPlayer(1, 3); },
         {"level 7: player position off: 1,3 lies outside the level (6 x 3), the VerevaRerivu is at 1,1"}},
        {"no exit", [](LevelSet& s) { s.cell(kCaseLevel, 4, 1) = 1; }, {"level 7: no exit"}},
        {"codes that draw nothing",
         [](LevelSet& s) {
             s.cell(kCaseLevel, 2, 0) = kUnknownMarker;
             s.cell(kCaseLevel, 5, 1) = 255;
             s.cell(kCaseLevel, 0, 2) = kUnknownMarker;
         },
         {"level 7: codes that draw nothing (3): unknown at 0,2 2,0; 255 at 5,1"},
         {"level 7: codes that draw nothing (3): 255 at 0,2 2,0 5,1"}},
        {"yam contents that draw nothing",
         [](LevelSet& s) {
             s.header(kCaseLevel).setYam(4, 3, 3, 255);
             s.header(kCaseLevel).setYam(1, 2, 1, 255);
             s.header(kCaseLevel).setYam(1, 1, 3, 255);
         },
         {"level 7: yam contents that draw nothing (3): 255 in pattern 1 at 1,3 2,1; 255 in pattern 4 at 3,3"}},
    };
    return list;
}

// The case's set: level kCaseLevel clean, then changed as the case says.
inline std::unique_ptr<LevelSet> makeSet(const Case& c) {
    auto set = std::make_unique<LevelSet>();
    cleanLevel(*set);
    c.change(*set);
    return set;
}

}  // namespace levels::check_cases
