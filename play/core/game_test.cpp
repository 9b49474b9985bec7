/*
 * Checks the game engine by playing small levels drawn as text, one letter per cell, and comparing
 * what is left with a hand-worked picture. Rows of letters become a level through makeLevel, a
 * Game is built from it with a level number as seed, a move string is fed in one tick per letter,
 * and cellsOf turns the cells back into letters. Both directions share the one legend, so expected
 * pictures are written like the starting ones. A table holds the rule cases, while the separate
 * tests cover what a picture can't show, such as the clock, held items, events and the random
 * state.
 */
#include "play/core/game.h"

#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "common/core/error.h"
#include "common/testing/error_of.h"
#include "play/core/codes.h"

namespace {

using play::Game;
using play::Input;
using play::Outcome;

// One letter per cell in the tables below.
const std::map<char, int>& legend() {
    // Letters and codes must both stay unique. A std::map keeps the first of two equal letters and
    // silently drops the other, and with two letters for one code letterOf would return just the
    // one that sorts first, so a picture might not come back as it was written.
    static const std::map<char, int> letters{
        {'.', 0},  {':', 1},  {'P', 2},  {'o', 3},  {'d', 4},  {'<', 5},  {'#', 6},   {'X', 7},   {'E', 8},  {'b', 9},
        {'x', 10}, {'a', 11}, {'n', 12}, {'e', 13}, {'?', 14}, {'M', 16}, {'w', 20},  {'Z', 35},  {'O', 47}, {'D', 52},
        {'g', 56}, {'k', 57}, {'K', 58}, {'{', 70}, {'t', 71}, {'T', 73}, {'^', 82},  {'>', 83},  {'v', 84}, {'A', 85},
        {'}', 86}, {'V', 87}, {'(', 88}, {'u', 89}, {')', 90}, {'U', 91}, {'+', 181}, {'S', 225},
    };
    // Callers look letters up with at(), which throws std::out_of_range for a letter that isn't
    // listed, so a typing mistake in a level stops the test instead of placing a wrong cell.
    return letters;
}

// Walks the legend from letter to code in reverse: 13 gives e, while 200 has no letter and falls
// through to the mark below.
char letterOf(int code) {
    for (const auto& [letter, c] : legend())
        if (c == code) return letter;
    // The mark must stay out of the legend. Then a cell with an unlisted code can't match an
    // expected picture written in legend letters.
    return '!';
}

// Header fields a case sets; the scores are the same in every case.
struct Fields {
    // More than the small levels here can supply, so a closed exit stays closed unless a case
    // lowers the count. It goes into one byte: 300 would wrap to 44.
    int needed = 50;
    // In seconds, with 0 for no limit. A value of 1 gives 8 ticks, so the time runs out in the
    // eighth.
    int levelTime = 0;
    // In seconds, counted from the first object that passes. In the long column cases the lower
    // rock passes in tick 2 and the upper one reaches the wall in tick 11, 9 ticks later: too late
    // for 1 second (8 ticks), in time for 2 (16 ticks).
    int magicTime = 0;
    // In ticks, unlike the two times above. The default lies far beyond the longest run here, so
    // an amoeba stays as drawn unless a case sets a small value.
    int amoebaGrowth = 1000;
};

// Builds a level from rows that must not be empty and must be equally long, because the first row
// alone sets the width. Cases name just the header fields they change and the rest keep the
// defaults of Fields. No player position is set here; a test that needs one sets it on the
// returned level.
std::unique_ptr<levels::Level> makeLevel(const std::vector<std::string>& rows, const Fields& f = {}) {
    auto level = std::make_unique<levels::Level>();
    levels::LevelHeader& h = level->header;
    h.setWidth(static_cast<int>(rows[0].size()));
    h.setHeight(static_cast<int>(rows.size()));
    h.setU8(levels::field::diamondsToCollect, static_cast<std::uint8_t>(f.needed));
    h.setU8(levels::field::levelTime, static_cast<std::uint8_t>(f.levelTime));
    h.setU16(levels::field::magicTime, static_cast<std::uint16_t>(f.magicTime));
    h.setU16(levels::field::amoebaGrowth, static_cast<std::uint16_t>(f.amoebaGrowth));
    // Each score is a different number, so a wrong total hints at the rule that went wrong. Two
    // diamonds and a win with 10 seconds on the clock give 2 * 10 + 10 * 2 = 40, as three ticks
    // use up less than a second and a part of a second counts whole.
    h.setU8(levels::field::diamondScore, 10);
    h.setU8(levels::field::emeraldScore, 5);
    h.setU8(levels::field::dynamiteScore, 3);
    h.setU8(levels::field::nutScore, 7);
    h.setU8(levels::field::shipScore, 20);
    h.setU8(levels::field::yamScore, 30);
    h.setU8(levels::field::timeScore, 2);
    h.setU8(levels::field::bugScore, 40);
    // Yam pattern 1: emerald, rock, diamond across the top; a nut in the middle; bombs below.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r) h.setYam(1, c, r, 9);
    // The arguments are pattern, column, row and code, with the first three counted from 1. The
    // top row differs from column to column, so a mirrored or turned pattern shows up: a yam blown
    // up on the bottom row between two walls leaves "eod" above it and "#n#" in its own row, since
    // the walls stay and the pattern's bottom row falls outside the level.
    h.setYam(1, 1, 1, 13);
    h.setYam(1, 2, 1, 3);
    h.setYam(1, 3, 1, 4);
    h.setYam(1, 2, 2, 12);
    // Yam pattern 2: emeralds.
    for (int c = 1; c <= 3; ++c)
        for (int r = 1; r <= 3; ++r) h.setYam(2, c, r, 13);
    // The grid takes the column first, while the text is indexed by row first.
    for (std::size_t r = 0; r < rows.size(); ++r)
        for (std::size_t c = 0; c < rows[r].size(); ++c)
            level->grid.at(static_cast<int>(c), static_cast<int>(r)) = legend().at(rows[r][c]);
    return level;
}

// The reverse of makeLevel, read through the public cell(). Comparing whole rows of text also
// catches a change in a cell the case is not about, and a failure prints both pictures.
std::vector<std::string> cellsOf(const Game& game) {
    std::vector<std::string> rows;
    for (int r = 0; r < game.height(); ++r) {
        std::string row;
        for (int c = 0; c < game.width(); ++c) row += letterOf(game.cell(c, r));
        rows.push_back(row);
    }
    return rows;
}

// The whole string is parsed before the first tick, so a bad letter throws with the game
// untouched. An empty string runs no tick, which shows the state right after construction. Inside
// this function play:: still means the namespace, because a name before :: is looked up without
// regard to functions.
void play(Game& game, const std::string& moves) {
    for (const Input input : play::parseMoves(moves)) game.tick(input);
}

// One row of the table. The last two members have defaults, so a case that is still being played
// and scores nothing can leave them out.
struct Case {
    const char* name;
    std::vector<std::string> level;
    Fields fields;
    // Its length is the number of ticks, so timing cases differ by a single letter: three waits
    // leave an explosion standing and a fourth ends it.
    std::string moves;
    std::vector<std::string> expected;
    Outcome outcome = Outcome::Playing;
    // Initialisers go by position, so a case that expects points has to write its outcome too,
    // even when that is Playing.
    int score = 0;
};

// Every expected state here is worked out by hand from docs/play-rules.md. The random draws
// of level 1 are, in turn, directions 0 (left), 3 (down), 3 (down), 2 (right).
const std::vector<Case>& cases() {
    // An example with the draws: an amoeba in the middle of a 3 x 3 level with growth 1 draws left
    // in tick 1 and fills the cell beside it. In tick 2 that left cell comes first in row order
    // and draws down, then the middle cell draws down as well, which gives "aa." in the two lower
    // rows. A boxed cell uses up a draw too, so adding or moving anything that draws shifts the
    // results of all that draws after it.
    static const std::vector<Case> list{
        {"push twice, then the wall stops it", {"Po.."}, {}, "RRR", {"..Po"}},
        {"a rock that fell last tick is not pushed",
         {".o..", "P...", "....", "####"},
         {},
         ".R",
         {"....", "P...", ".o..", "####"}},
        {"a rock that has landed is pushed",
         {".o..", "P...", "....", "####"},
         {},
         ".RDR",
         {"....", "....", ".Po.", "####"}},
        {"a bomb is pushed too", {"Pb."}, {}, "R", {".Pb"}},
        {"and a nut", {"Pn."}, {}, "R", {".Pn"}},
        {"a push is only sideways", {"P", "o", "#"}, {}, "D", {"P", "o", "#"}},
        {"a rock on a rock rolls left", {".o.", ".o.", "###"}, {}, "...", {"...", "oo.", "###"}},
        {"it rolls right when the left is blocked", {"#o.", ".o.", "###"}, {}, "..", {"#..", ".oo", "###"}},
        {"a pattern wall is rounded", {".o.", ".w.", "###"}, {}, "..", {"...", "ow.", "###"}},
        {"a falling column comes apart", {"o", "o", ".", "."}, {}, "..", {".", "o", ".", "o"}},
        {"a falling rock crushes the player",
         {".o.", "...", ":P:", "###"},
         {},
         "..",
         {"...", "xxx", "xxx", "###"},
         Outcome::LostCrushed},
        {"a resting rock does not", {"o", "P", "#"}, {}, ".", {"o", "P", "#"}},
        {"a falling bomb explodes when it lands", {"b", ".", "#"}, {}, "..", {"x", "x", "#"}},
        {"a chain of bombs, one tick apart",
         {"o....", ".....", "bbb..", "#####"},
         {},
         "....",
         {".....", "xxxx.", "xxxx.", "#####"}},
        {"the chain's first explosion ends in tick 7",
         {"o....", ".....", "bbb..", "#####"},
         {},
         ".......",
         {".....", ".xxx.", ".xxx.", "#####"}},
        {"and the last in tick 8",
         {"o....", ".....", "bbb..", "#####"},
         {},
         "........",
         {".....", ".....", ".....", "#####"}},
        {"an explosion in the level ends after 4 ticks", {"x"}, {}, "...", {"x"}},
        {"an explosion in the level ends after 4 ticks", {"x"}, {}, "....", {"."}},
        {"a bug keeps the wall on its left", {"<..", ".#.", "..."}, {}, ".....", {"...", ".#^", "..."}},
        {"a boxed bug turns right", {"<"}, {}, "..", {">"}},
        {"a ship keeps the wall on its right", {"{..", ".#.", "..."}, {}, ".....", {"...", ".#.", ".}."}},
        {"a bug next to the player explodes",
         {"<P.", "...", "..."},
         {},
         "..",
         {"xx.", "xx.", "..."},
         Outcome::LostBlownUp},
        {"a bug next to an amoeba explodes into diamonds, unscored", {"<a", ".."}, {}, ".....", {"dd", "dd"}},
        {"a falling rock blows a bug up into diamonds",
         {".o.", "...", "#<#"},
         {},
         "......",
         {"...", "ddd", "#d#"},
         Outcome::Playing,
         40},
        {"a bug in a blast explodes in the next tick", {"T<"}, {}, "................", {"xv"}, Outcome::Playing, 40},
        {"with its own product", {"T<"}, {}, ".....................", {"dd"}, Outcome::Playing, 40},
        {"a key opens its door", {"Pk.D.."}, {}, "RRR", {"...DP."}},
        {"no key, no passing", {"P.D.."}, {}, "RR", {".PD.."}},
        {"a key of another colour", {"PK.D.."}, {}, "RRR", {"..PD.."}},
        {"a gray door takes the key of its colour", {"Pk.g.."}, {}, "RRR", {"...gP."}},
        {"an open door is passed without a key", {"P.O.."}, {}, "RR", {"..OP."}},
        {"not when the cell beyond is taken", {"PO:"}, {}, "R", {"PO:"}},
        {"the magic wall turns a rock into an emerald",
         {"o", ".", "M", ".", "."},
         {.magicTime = 1},
         "....",
         {".", ".", "M", ".", "e"}},
        {"a diamond into a rock", {"d", ".", "M", "."}, {.magicTime = 1}, "..", {".", ".", "M", "o"}},
        {"with magicTime 0 it is a wall", {"o", ".", "M", "."}, {}, "..", {".", "o", "M", "."}},
        {"a resting object does not pass", {"d", "M", "."}, {.magicTime = 1}, ".", {"d", "M", "."}},
        {"the wall stops after magicTime",
         {"o", ".", ".", ".", ".", ".", ".", ".", ".", "o", ".", "M", ".", "."},
         {.magicTime = 1},
         "...........",
         {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "o", "M", ".", "e"}},
        {"and runs until then",
         {"o", ".", ".", ".", ".", ".", ".", ".", ".", "o", ".", "M", ".", "."},
         {.magicTime = 2},
         "............",
         {".", ".", ".", ".", ".", ".", ".", ".", ".", ".", ".", "M", "e", "e"}},
        {"an amoeba without room becomes diamonds", {"aa#", "###"}, {.amoebaGrowth = 1}, ".", {"dd#", "###"}},
        {"an amoeba grows in the drawn direction",
         {"...", ".a.", "..."},
         {.amoebaGrowth = 1},
         "..",
         {"...", "aa.", "aa."}},
        {"only at growth ticks", {"...", ".a.", "..."}, {.amoebaGrowth = 2}, "..", {"...", "aa.", "..."}},
        {"a boxed amoeba cell draws too", {"a#.", "#a.", "..."}, {.amoebaGrowth = 1}, ".", {"a#.", "#a.", ".a."}},
        {"time runs out", {".P.", "..."}, {.levelTime = 1}, "........", {"xxx", "xxx"}, Outcome::LostTime},
        {"an exit opens at the count", {"PddX"}, {.needed = 2, .levelTime = 10}, "RR", {"..PE"}, Outcome::Playing, 20},
        {"not before", {"PddX"}, {.needed = 2, .levelTime = 10}, "R", {".PdX"}, Outcome::Playing, 10},
        {"walking into it wins with the time bonus",
         {"PddX"},
         {.needed = 2, .levelTime = 10},
         "RRR",
         {"...E"},
         Outcome::Won,
         40},
        {"with nothing to collect the exit is open", {"PX"}, {.needed = 0}, "R", {".E"}, Outcome::Won},
        {"a yam walks and eats a diamond, then draws", {")..d."}, {}, "......", {"...(."}},
        {"a random yam draws before the first tick", {"?"}, {}, "", {"("}},
        {"and a blocked one draws again", {"?"}, {}, ".", {"U"}},
        {"a yam next to the player blows him up alone", {"P(."}, {}, ".", {"x(."}, Outcome::LostBlownUp},
        {"a blown-up yam leaves its pattern",
         {".o.", "...", "#u#"},
         {},
         "......",
         {"...", "eod", "#n#"},
         Outcome::Playing,
         30},
        {"each yam explosion takes the next pattern",
         {"T(#.#)T", "#######"},
         {},
         ".....................",
         {"bn#.#ee", "#######"},
         Outcome::Playing,
         60},
        {"a falling rock blows a ship up into nothing",
         {".o.", "...", "#{#"},
         {},
         "......",
         {"...", "...", "#.#"},
         Outcome::Playing,
         20},
        {"dynamite is collected, placed and waits 16 ticks",
         {"Pt...."},
         {},
         "R*L..............",
         {"P.T..."},
         Outcome::Playing,
         3},
        {"then explodes", {"Pt...."}, {}, "R*L...............", {"Pxxx.."}, Outcome::Playing, 3},
        {"no dynamite without a move", {"Pt.", "..."}, {}, "r*", {"P..", "..."}, Outcome::Playing, 3},
        {"no dynamite without one held", {"P.."}, {}, "R*", {".P."}},
        {"dynamite in the level explodes in tick 16", {".T."}, {}, "................", {"xxx"}},
        {"a grab collects without moving", {"Pd"}, {}, "r", {"P."}, Outcome::Playing, 10},
        {"a grab eats dirt", {":P"}, {}, "l", {".P"}},
        {"a grab never pushes", {"Po."}, {}, "r", {"Po."}},
        {"nor enters an exit", {"PE"}, {.needed = 0}, "r", {"PE"}},
        {"a falling rock cracks a nut", {"o", ".", "n", "#"}, {}, "..", {".", "o", "e", "#"}, Outcome::Playing, 7},
        {"a resting one does not", {"o", "n"}, {}, ".", {"o", "n"}},
        {"other codes stand still and block", {"PZ.", "oZ."}, {}, "RR", {"PZ.", "oZ."}},
        {"steel, walls and exits survive a blast", {".b.", "...", "S#X"}, {}, "..", {"xxx", "xxx", "S#X"}},
        {"a falling rock onto a bomb explodes the bomb", {"o.", "..", "b.", "##"}, {}, "..", {"..", "xx", "xx", "##"}},
        {"a rolled rock is not falling: it rests on the player who walks under it",
         {".o.", ".w.", "P..", "###"},
         {},
         ".U",
         {"o..", "Pw.", "...", "###"}},
        {"a door is passed downwards too", {"P", "k", "D", "."}, {}, "DD", {".", ".", "D", "P"}},
        {"dynamite in a blast is not collected and explodes in the next tick",
         {"Tt.P"},
         {},
         "...............LL",
         {"xxx."},
         Outcome::LostBlownUp},
        {"a bug checks for the player before it moves, not after", {">.P"}, {}, ".", {".>P"}},
        {"and explodes at its next turn", {">.P"}, {}, "..", {"xxx"}, Outcome::LostBlownUp},
        {"a crush in the tick the time runs out is the outcome, and the time stays",
         {"o", ".", ".", ".", ".", ".", ".", ".", "P", "#"},
         {.levelTime = 1},
         "........",
         {".", ".", ".", ".", ".", ".", ".", "x", "x", "#"},
         Outcome::LostCrushed},
        {"the exit in the last second wins with that second's bonus",
         {"PE"},
         {.needed = 0, .levelTime = 1},
         ".......R",
         {".E"},
         Outcome::Won,
         2},
        {"amoebaGrowth 0 counts as 1", {".a"}, {.amoebaGrowth = 0}, ".", {"aa"}},
        {"a blast over an Explosion restarts it", {".T<#"}, {}, std::string(20, '.'), {".xx#"}, Outcome::Playing, 40},
        {"with the new blast's product", {".T<#"}, {}, std::string(21, '.'), {".dd#"}, Outcome::Playing, 40},
        {"the tick goes on after the player is blown up",
         {"<P..o", "....."},
         {},
         ".",
         {"xx...", "xx..o"},
         Outcome::LostBlownUp},
        {"keys are kept after a door", {"PkD.D.."}, {}, "RRR", {"..D.DP."}},
        {"dynamite goes where the last door pass went",
         {"tP", "..", "O.", ".."},
         {},
         "LDDU*",
         {"T.", "P.", "O.", ".."},
         Outcome::Playing,
         3},
        {"active dynamite reached by a blast in the tick its time comes waits for the next tick",
         {"TT.."},
         {},
         std::string(16, '.'),
         {"xT.."}},
        {"then explodes", {"TT.."}, {}, std::string(17, '.'), {"xxx."}},
        {"a landing rock rolls in the same turn",
         {".o.", "...", ".o.", "###"},
         {},
         "...",
         {"...", "...", "oo.", "###"}},
    };
    // An example of the timing in the table: in ".T<#" the dynamite explodes in tick 16 and its
    // blast would end in tick 20. The bug it hit explodes in tick 17 and restarts the two cells
    // both blasts cover, so after 20 ticks just the first cell is empty (".xx#"), and after 21 the
    // bug's diamonds appear (".dd#").
    return list;
}

TEST(Game, PlaysEveryRuleAsWritten) {
    for (const Case& c : cases()) {
        // Some cases share a name, so the moves are added to tell them apart in a failure message.
        SCOPED_TRACE(std::string(c.name) + " (moves \"" + c.moves + "\")");
        const auto level = makeLevel(c.level, c.fields);
        // The seed must stay 1, as the expected pictures with yams and amoebas follow from its
        // draws. A new game per case starts those draws from the beginning.
        Game game(*level, 1);
        play(game, c.moves);
        // EXPECT rather than ASSERT, so one wrong case reports picture, outcome and score together
        // and the later cases still run.
        EXPECT_EQ(cellsOf(game), c.expected);
        EXPECT_EQ(game.outcome(), c.outcome);
        EXPECT_EQ(game.score(), c.score);
    }
}

TEST(Game, StopsAtTheEndOfTheTickThatEndsIt) {
    const auto level = makeLevel({".P.", "..."}, {.levelTime = 1});
    Game game(*level, 1);
    for (int i = 0; i < 7; ++i) game.tick(Input::Wait);
    EXPECT_EQ(game.outcome(), Outcome::Playing);
    // After 7 of 8 ticks one tick is left, and an eighth of a second rounds up to 1. The display
    // therefore reaches 0 just when the time is really over.
    EXPECT_EQ(game.timeLeftSeconds(), 1);
    game.tick(Input::Wait);
    EXPECT_EQ(game.outcome(), Outcome::LostTime);
    EXPECT_EQ(game.timeLeftSeconds(), 0);
    EXPECT_EQ(game.ticks(), 8);
    // A tick after the end must change nothing: the count stays at 8 and the explosions stay in
    // the picture.
    game.tick(Input::Wait);
    EXPECT_EQ(game.ticks(), 8);
    EXPECT_EQ(cellsOf(game), (std::vector<std::string>{"xxx", "xxx"}));
}

TEST(Game, CountsTimeAndCollection) {
    const auto level = makeLevel({"P+dde"}, {.needed = 2, .levelTime = 2});
    Game game(*level, 1);
    EXPECT_EQ(game.timeLeftSeconds(), 2);
    EXPECT_EQ(game.needed(), 2);
    game.tick(Input::Right);  // Extratime: 16 + 80 - 1 ticks left
    EXPECT_EQ(game.timeLeftTicks(), 95);
    // 95 / 8 is 11.875, rounded up to 12.
    EXPECT_EQ(game.timeLeftSeconds(), 12);
    // Two diamonds and an emerald: each counts as one collected, and the score is 10 + 10 + 5 =
    // 25, so the extra time itself earned no points.
    play(game, "RRR");
    EXPECT_EQ(game.collected(), 3);  // also past the count
    EXPECT_EQ(game.score(), 25);

    // Without a time limit the same pickup must not start a clock, which would later end the game.
    const auto unlimited = makeLevel({"P+"});
    Game free(*unlimited, 1);
    free.tick(Input::Right);
    EXPECT_EQ(free.timeLeftSeconds(), 0);
    EXPECT_EQ(free.outcome(), Outcome::Playing);
}

TEST(Game, KeepsKeysAndDynamite) {
    const auto level = makeLevel({"PkKtt"});
    Game game(*level, 1);
    // Four steps pick up both keys and both dynamites and leave the player in column 4. Keys are
    // flags, one per colour, while dynamite is a count.
    play(game, "RRRR");
    EXPECT_TRUE(game.keyHeld(play::KeyColour::Green));
    EXPECT_TRUE(game.keyHeld(play::KeyColour::Blue));
    EXPECT_FALSE(game.keyHeld(play::KeyColour::Red));
    EXPECT_EQ(game.dynamiteHeld(), 2);
    EXPECT_EQ(game.playerColumn(), 4);
}

TEST(Game, TakesThePlayerFromTheHeaderOrTheFirstInTheLevel) {
    auto level = makeLevel({"P.P."});
    // The header's position wins because the cell there holds a player. The step to the right then
    // moves that one alone, and the other stays in column 0 like any other standing object.
    level->header.setPlayer(2, 0);
    Game fromHeader(*level, 1);
    EXPECT_EQ(fromHeader.playerColumn(), 2);
    fromHeader.tick(Input::Right);
    EXPECT_EQ(cellsOf(fromHeader), (std::vector<std::string>{"P..P"}));

    level->header.setPlayer(1, 0);  // not a 2: the first one plays
    // The header now points at an empty cell, so the search falls back to the first player in the
    // level, in column 0.
    Game first(*level, 1);
    EXPECT_EQ(first.playerColumn(), 0);
    EXPECT_EQ(first.playerRow(), 0);
}

TEST(Game, GivesTheSameGameForTheSameSeedAndMoves) {
    // The level mixes things that draw at random (yams and a growing amoeba) with falling objects
    // and a bug, so that a difference between runs has many ways to show.
    const std::vector<std::string> rows{"?...a...", ".o..<...", "..d..?..", "P.......", "....a..b"};
    const std::string moves = "RRDDLU..R*RRRLL..DDUU";
    // Builds a new level and a new game on each call, so the two runs with seed 7 share no state.
    auto run = [&](int number) {
        const auto level = makeLevel(rows, {.amoebaGrowth = 3});
        auto game = std::make_unique<Game>(*level, number);
        play(*game, moves);
        return game;
    };
    const auto a = run(7);
    const auto b = run(7);
    EXPECT_EQ(cellsOf(*a), cellsOf(*b));
    // Two runs could end in the same picture after drawing differently; the random state would
    // tell them apart.
    EXPECT_EQ(a->randomState(), b->randomState());
    EXPECT_EQ(a->score(), b->score());
    // Compares the random state and not the cells, because different seeds may still lead to the
    // same picture.
    EXPECT_NE(run(8)->randomState(), a->randomState());
}

TEST(Game, ReportsWhatMovedForDrawing) {
    const auto level = makeLevel({"Po.", "..d"});
    Game game(*level, 1);
    game.tick(Input::Right);
    using play::Action;
    using play::CellEvent;
    // The order of events counts in this comparison. The pushed rock (3) comes before the player
    // (2), as its cell has to be free before he steps into it.
    EXPECT_EQ(game.lastEvents(),
              (std::vector<CellEvent>{{3, 1, 0, 2, 0, Action::MoveRight}, {2, 0, 0, 1, 0, Action::MoveRight}}));
    // The list covers the last tick alone, so a tick in which nothing happens must also clear the
    // events of the push.
    game.tick(Input::GrabDown);
    EXPECT_TRUE(game.lastEvents().empty());  // nothing below the player to grab
    game.tick(Input::Down);
    // The player stands at column 1, row 1 and takes the diamond beside him. The rock that rested
    // on it falls into the emptied cell within the same tick, so both events are in one list, the
    // Disappear first.
    game.tick(Input::GrabRight);
    EXPECT_EQ(game.lastEvents(),
              (std::vector<CellEvent>{{4, 2, 1, 2, 1, Action::Disappear}, {3, 2, 0, 2, 1, Action::MoveDown}}));
}

TEST(Game, ListsTheCodesItDoesNotPlay) {
    auto level = makeLevel({"PZZ", "Z.o"});
    // These two codes have no letter in the legend, so they are written straight into the grid,
    // over the empty cell and the rock.
    level->grid.at(1, 1) = 200;
    level->grid.at(2, 1) = levels::kUnknownMarker;
    const Game game(*level, 1);
    // Sorted by code, so the unknown marker, -1, leads. The three Z cells are counted together,
    // and the player and the empty cells are not listed.
    EXPECT_EQ(game.stillCodes(), (std::vector<std::pair<int, int>>{{-1, 1}, {35, 3}, {200, 1}}));
}

TEST(Game, ParsesMoveStrings) {
    EXPECT_EQ(play::parseMoves("LUu.*"),
              (std::vector<Input>{Input::Left, Input::Up, Input::GrabUp, Input::Wait, Input::Dynamite}));
    // Positions in the message count from 1: the x has index 2 and is reported at position 3.
    EXPECT_EQ(kit::testing::errorOf([] { play::parseMoves("RRx"); }),
              "the move string has x at position 3; a move is one of L U R D (move), l u r d (grab), . (wait) and * "
              "(dynamite)");
    EXPECT_EQ(play::outcomeText(Outcome::LostBlownUp), "lost: blown up");
    EXPECT_EQ(play::outcomeText(Outcome::LostCrushed), "lost: crushed");
    EXPECT_EQ(play::outcomeText(Outcome::LostTime), "lost: time");
    EXPECT_EQ(play::outcomeText(Outcome::Won), "won");
    EXPECT_EQ(play::outcomeText(Outcome::Playing), "playing");
}

}  // namespace
