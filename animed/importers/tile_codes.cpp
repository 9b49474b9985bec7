/*
 * Builds the lookup tables between foreign tile codes and object codes at compile time. Short
 * lists of pairs, and ranges where codes run in parallel, are expanded by three small builders
 * into full arrays, so a lookup is a single index with no search. Import tables start filled with
 * their fallback and export tables start at zero; the listed entries are then written over that.
 * Nothing changes the tables afterwards, so they can be read in any order and need no setup at run
 * time.
 */
#include "animed/importers/tile_codes.h"

#include <initializer_list>
#include <utility>

#include "animed/levels/core/level_set.h"
#include "common/core/error.h"

namespace importers {

// The marker is declared both here and with the levels; a grid cell written with one must be
// recognised by the other, so a difference stops the build.
static_assert(kUnknownMarker == levels::kUnknownMarker);

namespace {

using Entry = std::pair<int, int>;  // foreign code, object code

// Both ends are included, and add may be negative: {200, 235, -100} turns 200 into 100 and 235
// into 135.
struct Range {
    int first, last, add;  // every byte first..last gives byte + add
};

// Writes the fallback first, then the entries, then the ranges, so a later write wins: a range
// replaces an entry for the same byte, and the last of two equal keys counts. Keys must lie in
// 0..255. As the tables are constexpr, a key outside the array fails to compile instead of writing
// past the end.
constexpr ByteCodeTable byteTable(std::int16_t otherwise, std::initializer_list<Entry> entries,
                                  std::initializer_list<Range> ranges = {}) {
    ByteCodeTable t;
    for (auto& c : t.codes) c = otherwise;
    for (const Entry& e : entries) t.codes[static_cast<std::size_t>(e.first)] = static_cast<std::int16_t>(e.second);
    for (const Range& r : ranges)
        for (int b = r.first; b <= r.last; ++b)
            t.codes[static_cast<std::size_t>(b)] = static_cast<std::int16_t>(b + r.add);
    return t;
}

struct TextEntry {
    char first, second;
    int code;
};

// The index is first * 256 + second, the same formula as the lookup in TextCodeTable: 'W', 'i'
// goes to 87 * 256 + 105 = 22377. Each char passes through unsigned char because a plain char may
// be signed, and a byte above 127 would then give a negative index.
constexpr TextCodeTable textTable(std::initializer_list<TextEntry> entries) {
    TextCodeTable t;
    for (auto& c : t.codes) c = kUnknownMarker;
    for (const TextEntry& e : entries)
        t.codes[static_cast<std::size_t>(static_cast<unsigned char>(e.first)) * 256 +
                static_cast<unsigned char>(e.second)] = static_cast<std::int16_t>(e.code);
    return t;
}

// Needs no fill, since the array starts at zero and zero is the answer for an unlisted object
// code. Keys must be 0..100; a value above 255 would be cut to its low byte without an error.
constexpr ExportCodeTable exportTable(std::initializer_list<Entry> entries) {
    ExportCodeTable t;
    for (const Entry& e : entries) t.codes[static_cast<std::size_t>(e.first)] = static_cast<std::uint8_t>(e.second);
    return t;
}

constexpr std::int16_t kUnknown = kUnknownMarker;

}  // namespace

// The extern declarations in the header give these constexpr tables external linkage. Without that
// include they would be private to this translation unit and other users would not link.
constexpr ByteCodeTable AbdCharCodes =
    byteTable(kUnknown, {{' ', 0},  {'-', 15}, {'.', 1},  {'/', 0},  {'B', 5}, {'C', 5},  {'G', 6}, {'O', 14}, {'P', 2},
                         {'Q', 14}, {'W', 6},  {'X', 7},  {'a', 11}, {'b', 5}, {'c', 5},  {'d', 4}, {'f', 15}, {'g', 6},
                         {'i', 6},  {'m', 16}, {'o', 14}, {'q', 14}, {'r', 3}, {'s', 15}, {'t', 9}, {'w', 17}});

// Bytes 0 to 40 are all listed, so 41 is the first unknown one. Some results exceed 100, such as
// 17 giving 151.
constexpr ByteCodeTable SupaplexCodes =
    byteTable(kUnknown, {{0, 0},   {1, 3},   {2, 1},   {3, 2},   {4, 4},   {5, 17},  {6, 6},   {7, 7},   {8, 99},
                         {9, 36},  {10, 38}, {11, 35}, {12, 37}, {13, 44}, {14, 46}, {15, 43}, {16, 45}, {17, 151},
                         {18, 92}, {19, 19}, {20, 71}, {21, 39}, {22, 40}, {23, 41}, {24, 93}, {25, 97}, {26, 31},
                         {27, 32}, {28, 25}, {29, 27}, {30, 26}, {31, 28}, {32, 29}, {33, 20}, {34, 21}, {35, 22},
                         {36, 23}, {37, 24}, {38, 33}, {39, 34}, {40, 68}});

// Several bytes may share one object code, as 23 and 25 both give 5, so the original byte cannot
// be recovered from a cell. The range covers 200..235; 236 and 238 stay unknown.
constexpr ByteCodeTable Bd4MapCodes = byteTable(
    kUnknown,
    {{0, 3},    {2, 13},   {4, 61},   {8, 85},   {9, 86},   {10, 87},   {11, 70},   {16, 9},    {18, 4},    {20, 82},
     {21, 83},  {22, 84},  {23, 5},   {25, 5},   {28, 74},  {37, 12},   {41, 14},   {45, 69},   {59, 73},   {63, 67},
     {64, 8},   {78, 68},  {116, 6},  {123, 62}, {128, 0},  {129, 31},  {130, 1},   {131, 6},   {132, 17},  {133, 60},
     {134, 59}, {135, 58}, {136, 57}, {137, 55}, {138, 54}, {139, 53},  {140, 52},  {142, 81},  {143, 80},  {144, 79},
     {145, 56}, {146, 16}, {147, 72}, {148, 77}, {149, 63}, {150, 64},  {151, 65},  {152, 66},  {153, 76},  {154, 11},
     {155, 75}, {156, 75}, {157, 75}, {158, 7},  {175, 71}, {237, 139}, {239, 138}, {240, 143}, {241, 145}, {255, 68}},
    {{200, 235, -100}});

// With 0 as fallback, byte 24 and above read the same as a listed 0 and raise no unknown code.
constexpr ByteCodeTable Bd4YamCodes =
    byteTable(0, {{0, 0},   {1, 4},   {2, 13},  {3, 3},   {4, 61},  {5, 70},  {6, 9},   {7, 5},
                  {8, 74},  {9, 12},  {10, 14}, {11, 69}, {12, 1},  {13, 31}, {14, 6},  {15, 17},
                  {16, 60}, {17, 59}, {18, 58}, {19, 57}, {20, 16}, {21, 72}, {22, 71}, {23, 8}});

// Case matters: "WW" gives 6 but "Ww" gives 17, and ".o" gives 3 but ".O" gives 9.
constexpr TextCodeTable Bd4TextCodes = textTable(
    {{'W', 'W', 6},  {'.', '.', 1},  {'.', 'o', 3},  {'.', 'O', 9},  {'.', 'a', 61}, {'b', 'u', 5},  {'b', 'r', 5},
     {'b', 'l', 5},  {'b', 'd', 5},  {'W', 'i', 68}, {'$', '3', 13}, {'y', 'u', 14}, {'y', 'd', 14}, {'y', 'r', 14},
     {'y', 'l', 14}, {'e', 'e', 7},  {'e', 'f', 8},  {'e', '1', 8},  {'e', '2', 8},  {'e', '3', 8},  {'r', 'u', 70},
     {'r', 'r', 70}, {'r', 'd', 70}, {'r', 'l', 70}, {'W', 'b', 16}, {'.', 'w', 72}, {'.', 'n', 12}, {'"', '"', 0},
     {'W', 'w', 17}, {'$', '1', 4},  {'f', 'r', 69}, {'k', 'o', 60}, {'k', 'y', 59}, {'k', 'b', 58}, {'k', 'g', 57},
     {'D', 'o', 55}, {'D', 'y', 54}, {'D', 'b', 53}, {'D', 'g', 52}, {'d', 'o', 56}, {'s', '1', 11}, {'s', '2', 11},
     {'s', '3', 11}, {'s', '4', 11}, {'g', '1', 73}, {'g', '2', 73}, {'g', '3', 73}, {'g', '4', 73}, {'g', 'g', 71},
     {'s', 'd', 74}});

// The range turns 49 into 99 and 85 into 135; 86 to 88 remain unknown, and 89 is listed apart.
constexpr ByteCodeTable HollinByteCodes = byteTable(
    kUnknown,
    {{0, 0},    {1, 1},    {2, 6},    {3, 2},    {4, 17},   {5, 31},  {6, 77},   {7, 69},   {8, 16},   {9, 11},
     {10, 11},  {11, 7},   {13, 72},  {14, 68},  {20, 62},  {21, 63}, {22, 64},  {23, 65},  {24, 67},  {25, 66},
     {26, 57},  {27, 58},  {28, 59},  {29, 60},  {30, 52},  {31, 53}, {32, 54},  {33, 55},  {34, 56},  {35, 79},
     {36, 80},  {37, 81},  {89, 139}, {100, 3},  {101, 4},  {102, 4}, {103, 9},  {104, 12}, {105, 71}, {150, 74},
     {200, 87}, {201, 70}, {202, 85}, {203, 86}, {204, 84}, {205, 5}, {206, 82}, {207, 83}, {208, 14}, {212, 61}},
    {{49, 85, 50}});

constexpr ByteCodeTable BoulderoidCharCodes =
    byteTable(0, {{'.', 1},   {'A', 62}, {'B', 82},  {'C', 83}, {'F', 15},  {'G', 138}, {'H', 7},  {'L', 6},
                  {'O', 85},  {'P', 2},  {'Q', 87},  {'T', 9},  {'V', 138}, {'W', 6},   {'X', 7},  {'a', 11},
                  {'b', 5},   {'c', 83}, {'d', 4},   {'f', 15}, {'m', 16},  {'o', 70},  {'q', 86}, {'r', 3},
                  {'s', 138}, {'t', 71}, {'v', 138}, {'w', 17}, {'x', 138}, {'0', 48},  {'1', 48}, {'2', 48},
                  {'3', 48},  {'4', 48}, {'5', 48},  {'6', 48}, {'7', 48},  {'8', 48},  {'9', 48}});

// Object code 3 is left out on purpose of the zero default: it exports as 0, which Bd4MapCodes
// reads back as 3. Codes 0 and 2 both export as 128, so a 2 returns as 0.
constexpr ExportCodeTable Bd4ExportMapCodes =
    exportTable({{0, 128},  {1, 130},  {2, 128},  {4, 18},   {5, 23},   {6, 131},  {7, 158},  {8, 64},   {9, 16},
                 {11, 154}, {12, 37},  {13, 2},   {14, 41},  {16, 146}, {17, 132}, {51, 145}, {52, 140}, {53, 139},
                 {54, 138}, {55, 137}, {56, 142}, {57, 136}, {58, 135}, {59, 134}, {60, 133}, {61, 4},   {62, 123},
                 {63, 149}, {64, 150}, {65, 151}, {66, 152}, {67, 63},  {68, 78},  {69, 45},  {70, 11},  {71, 175},
                 {72, 147}, {73, 59},  {74, 28},  {75, 156}, {76, 153}, {77, 148}, {79, 144}, {80, 143}, {81, 145},
                 {82, 20},  {83, 21},  {84, 22},  {85, 8},   {86, 9},   {87, 10}});

// Not a full inverse of Bd4YamCodes: 7 and 70 both export as 5, which reads back as 70.
constexpr ExportCodeTable Bd4ExportYamCodes =
    exportTable({{0, 0},   {1, 12},  {3, 3},   {4, 1},   {5, 7},   {6, 14},  {8, 23},  {9, 6},
                 {12, 9},  {13, 2},  {14, 10}, {16, 20}, {17, 15}, {31, 13}, {57, 19}, {58, 18},
                 {59, 17}, {60, 16}, {61, 4},  {69, 11}, {70, 5},  {71, 22}, {72, 21}, {74, 8}});

// The code goes through shownBytes before it is joined in, because raw foreign bytes could make
// the message invalid UTF-8; the byte E9, for example, becomes C3 A9.
std::string unknownCodeText(const std::string& shown) {
    return "Onbekend karakter: " + kit::shownBytes(shown) + " Exit ?";
}

}  // namespace importers
