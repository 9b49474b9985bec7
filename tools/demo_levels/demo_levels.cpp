// Writes levels.map into the demo folder: a few levels of our own, saved as the level
// editor saves a set, so that the editor opens with something to look at and to try.
#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "animed/levels/core/level_set.h"
#include "animed/levels/core/native_map.h"
#include "common/core/error.h"

namespace {

using namespace levels;

// The characters of the drawings below and the objects they stand for.
int codeOf(char ch) {
    // Every case returns, so only a character without a case reaches the throw below. To use a new
    // object in a drawing, give it a character here first.
    switch (ch) {
        case ' ': return kEmpty;
        case '.': return 1;  // Dirt
        case 'P': return kPlayer;
        case 'o': return 3;   // Rock
        case '*': return 4;   // Diamond
        case 'b': return 5;   // Bug Left
        case '#': return 6;   // Solid Wall
        case 'E': return 7;   // Exit Closed
        case 'B': return 9;   // Bomb
        case 'a': return 11;  // Amoeba
        case 'n': return 12;  // Nut
        case 'e': return 13;  // Emerald
        case 'm': return 16;  // Magic Wall
        case 'w': return 20;  // Pattern 1 (wall)
        case 'k': return 57;  // Key Green
        case 'D': return 52;  // Door Green Closed
        case 'r': return 61;  // Robot
        case 's': return 70;  // Ship Left
        case 'y': return 88;  // Yam Left
    }
    throw kit::Error(std::string("unknown map character '") + ch + "'");
}

// One level as it is drawn in the source. The entries of the list below are filled in by position,
// so the order of the fields counts. The first two numbers end up in one byte each and must stay
// within 255, while the magic time and the amoeba growth get 16 bits and may be larger, as the 500
// of the fourth level is.
struct Design {
    int diamondsToCollect;
    int levelTime;
    int magicTime;
    int amoebaGrowth;
    std::vector<const char*> rows;
};

// The place in the list decides the level number, the first entry being level 1, so an entry put
// in the middle renumbers those after it, and their scores shift too. The list is a static built
// on the first call, so the reference handed out stays valid.
const std::vector<Design>& designs() {
    static const std::vector<Design> list = {
        // 1: a first walk through dirt, rocks and a few rooms; the exit waits in the corner room.
        {12,
         150,
         0,
         0,
         {
             "########################################", "#P.....o....*.......o......*......o....#",
             "#.####.....ooo.........*.......ooo.....#", "#......*...............#####...........#",
             "#..o.......######..........#.....*.....#", "#.....*....#*..*#....b.....#...........#",
             "#..........#....#..........#...ooo.....#", "#...ooo....##.###.....o....#...........#",
             "#..........................#..*....*...#", "#.*....o.......*.......................#",
             "#######.......#########.......##########", "#.....#...o...#.......#...o...#........#",
             "#..*..#.......#...*...#.......#..*..*..#", "#.....#.......#.......#.......#........#",
             "#.............................o........#", "#...o....*......o........*.......o.....#",
             "#......................................#", "#..s......ooooo.........*.....#######..#",
             "#.........*****...............#e...E#..#", "#..o......ooooo......o........#.....#..#",
             "#.............*..........*.........*...#", "########################################",
         }},
        // 2: three small vaults and yams wandering the garden.
        {10,
         120,
         0,
         40,
         {
             "####################",
             "#P...y.....*....o..#",
             "#.####.####.####...#",
             "#.#**#.#ee#.#**#...#",
             "#.#..#.#..#.#..#.o.#",
             "#.##.#.##.#.##.#...#",
             "#..................#",
             "#..o..o..o..o..o...#",
             "#.********.........#",
             "#.......a.........E#",
             "#..y...........y...#",
             "####################",
         }},
        // 3: a row of rocks over a magic wall, bugs below it, a locked vault.
        {8,
         180,
         300,
         0,
         {
             "##############################",
             "#..oooooooooooooooooooooooo..#",
             "#..........................P.#",
             "#mmmmmmmmmmmmmmmmmmmmmmmmmmmm#",
             "#                            #",
             "#  b                     b   #",
             "#   *    *    *    *    *    #",
             "#............................#",
             "#..nnn......*..*.......nnn...#",
             "#..........#####.............#",
             "#...rr.....#...#.....ss......#",
             "#..........#.*.#.............#",
             "#..........##D##.............#",
             "#.....k.....................E#",
             "#..........B.................#",
             "##############################",
         }},
        // 4: the largest level there is, 64 x 32: vaults, a long magic wall, a yam parade.
        {40,
         250,
         500,
         120,
         {
             "################################################################",
             "#P.......o.......*.......o.......*.......o.......*.......o.....#",
             "#.wwwwwwwwwwwwww.........................wwwwwwwwwwwwwwwwwwww..#",
             "#.w............w...ooo.......*...........w..................w..#",
             "#.w..*..*..*...w...***...................w..e..e..e..e..e...w..#",
             "#.w............w...ooo.......o...........w..................w..#",
             "#.wwwwwww.wwwwww.........................wwwwwwwwwww.wwwwwwww..#",
             "#..............................b...............................#",
             "#....o....o....o....o....o....o....o....o....o....o....o....o..#",
             "#..............................................................#",
             "#######.################################################.#######",
             "#.....#.#..........................................*...#.#.....#",
             "#.*.*.#.#.aaaa.......................................*.#.#.*.*.#",
             "#.....#.#..............................................#.#.....#",
             "#.*.*.#.#....oooooooooooooooooooooooooooooooooooooo....#.#.*.*.#",
             "#.....#.#....**************************************....#.#.....#",
             "#.....#.#....mmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmmm....#.#.....#",
             "#.....#.#..............................................#.#.....#",
             "#.....#.#........s................................s....#.#.....#",
             "#.....#.#..............................................#.#.....#",
             "#.....#.########################D#######################.#.....#",
             "#.....#..................................................#.....#",
             "#.....####################.......k.......#################.....#",
             "#..............................................................#",
             "#..y.......y.......y.......y.......y.......y.......y.......y...#",
             "#..............................................................#",
             "#.ooo.ooo.ooo.ooo.ooo.ooo.ooo.ooo.ooo.ooo.ooo.ooo.ooo.ooo.ooo..#",
             "#.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*.*..#",
             "#..............................................................#",
             "#....................r..........................r..............#",
             "#...........................................................E..#",
             "################################################################",
         }},
    };
    return list;
}

// The array is written row by row as the pattern looks, with indices from 0, while setYam counts
// from 1 and takes the column before the row. So rows[0][2], the top right cell, goes to column 3,
// row 1. The parameter is a reference to a 3 x 3 array, so a larger one does not compile.
void setYamPattern(LevelHeader& h, int pattern, const int (&rows)[3][3]) {
    for (int r = 1; r <= 3; ++r)
        for (int c = 1; c <= 3; ++c) h.setYam(pattern, c, r, static_cast<std::uint8_t>(rows[r - 1][c - 1]));
}

// Copies one design into level n of the set: the size, the cells, the player's position, then the
// times, scores and yam patterns. The design needs at least one row, since the first one gives the
// width. A drawing that breaks a rule throws, which may leave the level half filled; main then
// never gets to the save.
void place(LevelSet& set, int n, const Design& d) {
    LevelHeader& h = set.header(n);
    const int height = static_cast<int>(d.rows.size());
    const int width = static_cast<int>(std::string(d.rows[0]).size());
    // Comes before the size and the cells are stored, so that no cell outside the largest level is
    // written.
    if (width > kMaxWidth || height > kMaxHeight) throw kit::Error("level " + std::to_string(n) + " is too large");
    h.setWidth(width);
    h.setHeight(height);
    int players = 0;
    for (int r = 0; r < height; ++r) {
        // Every row has to match the width of the first. Without the check a shorter row would be
        // read past its end in the loop below, and the tail of a longer one would be dropped
        // silently.
        const std::string row = d.rows[static_cast<std::size_t>(r)];
        if (static_cast<int>(row.size()) != width)
            throw kit::Error("level " + std::to_string(n) + ": row " + std::to_string(r) + " is not " +
                             std::to_string(width) + " wide");
        for (int c = 0; c < width; ++c) {
            const int code = codeOf(row[static_cast<std::size_t>(c)]);
            // The column comes before the row here, the other way round from the loops and the
            // drawing.
            set.cell(n, c, r) = code;
            if (code == kPlayer) {
                // The header keeps the player's position besides the cell itself, and the two must
                // agree. Both count from 0, so a P just inside the top left corner is stored as 1,
                // 1.
                h.setPlayer(c, r);
                ++players;
            }
        }
    }
    // With no player the header's position would never be set, and with two it would hold only the
    // last one found, reading row by row.
    if (players != 1) throw kit::Error("level " + std::to_string(n) + " needs exactly one VerevaRerivu");

    // The casts cut off high bits without a word: 256 would be stored as 0. The largest value in
    // the list for these two fields is 250, the time of level 4.
    h.setU8(field::diamondsToCollect, static_cast<std::uint8_t>(d.diamondsToCollect));
    h.setU8(field::levelTime, static_cast<std::uint8_t>(d.levelTime));
    h.setU16(field::magicTime, static_cast<std::uint16_t>(d.magicTime));
    // The designs have no wheel time of their own; it is half the magic time. Level 3 gets 150
    // from 300, level 4 gets 250 from 500, and levels 1 and 2 get 0.
    h.setU16(field::wheelTime, static_cast<std::uint16_t>(d.magicTime / 2));
    h.setU16(field::amoebaGrowth, static_cast<std::uint16_t>(d.amoebaGrowth));
    const int scores[][2] = {{field::emeraldScore, 5}, {field::diamondScore, 10}, {field::dynamiteScore, 10},
                             {field::nutScore, 2},     {field::robotScore, 50},   {field::shipScore, 20},
                             {field::yamScore, 30},    {field::timeScore, 1},     {field::bugScore, 40},
                             {field::keyScore, 15}};
    // Each level scores one point more than the level before for everything in the table. An
    // emerald is worth 5 in level 1 and 8 in level 4, a robot 50 and 53. The sums have to fit in a
    // byte.
    for (const auto& s : scores) h.setU8(s[0], static_cast<std::uint8_t>(s[1] + n - 1));

    // What an exploding yam leaves behind. The third holds a Yam Random, which the save turns
    // into Yam Up as the game expects.
    setYamPattern(h, 1, {{0, 0, 0}, {0, 4, 0}, {0, 0, 0}});
    // The numbers are the same object codes that codeOf returns: eight rocks around an empty
    // centre.
    setYamPattern(h, 2, {{3, 3, 3}, {3, 0, 3}, {3, 3, 3}});
    setYamPattern(h, 3, {{0, 14, 0}, {4, 4, 4}, {0, 14, 0}});
    // Emeralds in the four corners and in the centre.
    setYamPattern(h, 4, {{13, 0, 13}, {0, 13, 0}, {13, 0, 13}});
    // Patterns 5 to 8 are all alike, a diamond in each corner, so that none of the eight is left
    // unset.
    for (int p = 5; p <= 8; ++p) setYamPattern(h, p, {{4, 0, 4}, {0, 0, 0}, {4, 0, 4}});
}

}  // namespace

// The exit status tells a script what happened: 2 for a wrong number of arguments, 1 for an
// exception caught below, 0 once the levels are saved.
int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_levels DEMO_FOLDER\n");
        return 2;
    }
    try {
        auto set = std::make_unique<LevelSet>();
        int n = 1;
        // Level numbers start at 1, and n++ hands over the number before raising it, so the first
        // design becomes level 1 and the fourth level 4.
        for (const Design& d : designs()) place(*set, n++, d);
        // Runs only after every design has been placed. A mistake in any drawing throws before
        // this line, so an existing levels.map is not replaced by an incomplete set.
        Writelevel(std::filesystem::path(argv[1]) / "levels.map", *set);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo_levels: %s\n", e.what());
        return 1;
    }
    return 0;
}
