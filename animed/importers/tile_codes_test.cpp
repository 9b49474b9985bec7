/*
 * Checks the tile code tables exhaustively against a second copy of their rows. Each table test
 * first builds a full expected array, with the fallback everywhere and the listed rows written
 * over it, and then compares every possible input, so a stray extra entry fails just as a missing
 * or wrong one does. A last test covers the question text and the narrowing to a yam byte. A
 * deliberate change to a table therefore has to be made in two places, in the table and in the
 * rows here.
 */
#include "animed/importers/tile_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <span>
#include <string>
#include <vector>

using namespace importers;

namespace {

// Every row of every table as the format documents list them, typed here independently of the
// tables under test (ranges written out byte by byte).
struct Row {
    // For import tables the key is the foreign byte and code the object code; for export tables it
    // is the other way round.
    int key, code;
};
// Keeps the two characters apart, as the lookup takes them; their order matters, since they form
// the high and low part of the index.
struct TextRow {
    char first, second;
    int code;
};

// Keys are character codes in decimal, where the table uses character literals: 32 is the space,
// 45 is '-' and 97 is 'a'. A slip in either notation shows up as a mismatch.
const Row kAbdCharRows[] = {
    {32, 0},  {45, 15},  {46, 1},   {47, 0},   {66, 5},  {67, 5},   {71, 6},  {79, 14},  {80, 2},
    {81, 14}, {87, 6},   {88, 7},   {97, 11},  {98, 5},  {99, 5},   {100, 4}, {102, 15}, {103, 6},
    {105, 6}, {109, 16}, {111, 14}, {113, 14}, {114, 3}, {115, 15}, {116, 9}, {119, 17},
};
// The keys run from 0 to 40 without a gap, so every byte from 41 to 255 is expected to be unknown.
const Row kSupaplexRows[] = {
    {0, 0},   {1, 3},   {2, 1},   {3, 2},   {4, 4},   {5, 17},  {6, 6},    {7, 7},   {8, 99},  {9, 36},  {10, 38},
    {11, 35}, {12, 37}, {13, 44}, {14, 46}, {15, 43}, {16, 45}, {17, 151}, {18, 92}, {19, 19}, {20, 71}, {21, 39},
    {22, 40}, {23, 41}, {24, 93}, {25, 97}, {26, 31}, {27, 32}, {28, 25},  {29, 27}, {30, 26}, {31, 28}, {32, 29},
    {33, 20}, {34, 21}, {35, 22}, {36, 23}, {37, 24}, {38, 33}, {39, 34},  {40, 68},
};
// Rows 200 to 235 stand for the table's single range. Writing them out checks both its ends and
// its offset: 199 must be unknown, 200 must give 100, 235 must give 135 and 236 must be unknown
// again.
const Row kBd4MapRows[] = {
    {0, 3},     {2, 13},    {4, 61},    {8, 85},    {9, 86},    {10, 87},   {11, 70},   {16, 9},    {18, 4},
    {20, 82},   {21, 83},   {22, 84},   {23, 5},    {25, 5},    {28, 74},   {37, 12},   {41, 14},   {45, 69},
    {59, 73},   {63, 67},   {64, 8},    {78, 68},   {116, 6},   {123, 62},  {128, 0},   {129, 31},  {130, 1},
    {131, 6},   {132, 17},  {133, 60},  {134, 59},  {135, 58},  {136, 57},  {137, 55},  {138, 54},  {139, 53},
    {140, 52},  {142, 81},  {143, 80},  {144, 79},  {145, 56},  {146, 16},  {147, 72},  {148, 77},  {149, 63},
    {150, 64},  {151, 65},  {152, 66},  {153, 76},  {154, 11},  {155, 75},  {156, 75},  {157, 75},  {158, 7},
    {175, 71},  {200, 100}, {201, 101}, {202, 102}, {203, 103}, {204, 104}, {205, 105}, {206, 106}, {207, 107},
    {208, 108}, {209, 109}, {210, 110}, {211, 111}, {212, 112}, {213, 113}, {214, 114}, {215, 115}, {216, 116},
    {217, 117}, {218, 118}, {219, 119}, {220, 120}, {221, 121}, {222, 122}, {223, 123}, {224, 124}, {225, 125},
    {226, 126}, {227, 127}, {228, 128}, {229, 129}, {230, 130}, {231, 131}, {232, 132}, {233, 133}, {234, 134},
    {235, 135}, {237, 139}, {239, 138}, {240, 143}, {241, 145}, {255, 68},
};
// Only 0 to 23 are listed. The expected fallback is 0 as well, so leaving out the row for 0 would
// not be noticed.
const Row kBd4YamRows[] = {
    {0, 0},   {1, 4},   {2, 13},  {3, 3},   {4, 61},  {5, 70},  {6, 9},   {7, 5},
    {8, 74},  {9, 12},  {10, 14}, {11, 69}, {12, 1},  {13, 31}, {14, 6},  {15, 17},
    {16, 60}, {17, 59}, {18, 58}, {19, 57}, {20, 16}, {21, 72}, {22, 71}, {23, 8},
};
// Rows 49 to 85 spell out the table's range with its offset of 50. The gaps matter too: 12, 38 to
// 48 and 86 to 88 have no row and must give the unknown marker.
const Row kHollinRows[] = {
    {0, 0},    {1, 1},    {2, 6},    {3, 2},    {4, 17},   {5, 31},   {6, 77},   {7, 69},   {8, 16},   {9, 11},
    {10, 11},  {11, 7},   {13, 72},  {14, 68},  {20, 62},  {21, 63},  {22, 64},  {23, 65},  {24, 67},  {25, 66},
    {26, 57},  {27, 58},  {28, 59},  {29, 60},  {30, 52},  {31, 53},  {32, 54},  {33, 55},  {34, 56},  {35, 79},
    {36, 80},  {37, 81},  {49, 99},  {50, 100}, {51, 101}, {52, 102}, {53, 103}, {54, 104}, {55, 105}, {56, 106},
    {57, 107}, {58, 108}, {59, 109}, {60, 110}, {61, 111}, {62, 112}, {63, 113}, {64, 114}, {65, 115}, {66, 116},
    {67, 117}, {68, 118}, {69, 119}, {70, 120}, {71, 121}, {72, 122}, {73, 123}, {74, 124}, {75, 125}, {76, 126},
    {77, 127}, {78, 128}, {79, 129}, {80, 130}, {81, 131}, {82, 132}, {83, 133}, {84, 134}, {85, 135}, {89, 139},
    {100, 3},  {101, 4},  {102, 4},  {103, 9},  {104, 12}, {105, 71}, {150, 74}, {200, 87}, {201, 70}, {202, 85},
    {203, 86}, {204, 84}, {205, 5},  {206, 82}, {207, 83}, {208, 14}, {212, 61},
};
// The ten digits, keys 48 to 57, all share code 48, so this is no run of parallel codes like the
// ranges elsewhere; '9' gives 48, not 57.
const Row kBoulderoidRows[] = {
    {46, 1},   {48, 48},  {49, 48},  {50, 48}, {51, 48},   {52, 48},  {53, 48},   {54, 48},  {55, 48},   {56, 48},
    {57, 48},  {65, 62},  {66, 82},  {67, 83}, {70, 15},   {71, 138}, {72, 7},    {76, 6},   {79, 85},   {80, 2},
    {81, 87},  {84, 9},   {86, 138}, {87, 6},  {88, 7},    {97, 11},  {98, 5},    {99, 83},  {100, 4},   {102, 15},
    {109, 16}, {111, 70}, {113, 86}, {114, 3}, {115, 138}, {116, 71}, {118, 138}, {119, 17}, {120, 138},
};
// Both cases of a letter appear as separate codes, such as "do" with 56 and "Do" with 55, so a
// lookup that ignored case would fail here.
const TextRow kBd4TextRows[] = {
    {'W', 'W', 6},  {'.', '.', 1},  {'.', 'o', 3},  {'.', 'O', 9},  {'.', 'a', 61}, {'b', 'u', 5},  {'b', 'r', 5},
    {'b', 'l', 5},  {'b', 'd', 5},  {'W', 'i', 68}, {'$', '3', 13}, {'y', 'u', 14}, {'y', 'd', 14}, {'y', 'r', 14},
    {'y', 'l', 14}, {'e', 'e', 7},  {'e', 'f', 8},  {'e', '1', 8},  {'e', '2', 8},  {'e', '3', 8},  {'r', 'u', 70},
    {'r', 'r', 70}, {'r', 'd', 70}, {'r', 'l', 70}, {'W', 'b', 16}, {'.', 'w', 72}, {'.', 'n', 12}, {'"', '"', 0},
    {'W', 'w', 17}, {'$', '1', 4},  {'f', 'r', 69}, {'k', 'o', 60}, {'k', 'y', 59}, {'k', 'b', 58}, {'k', 'g', 57},
    {'D', 'o', 55}, {'D', 'y', 54}, {'D', 'b', 53}, {'D', 'g', 52}, {'d', 'o', 56}, {'s', '1', 11}, {'s', '2', 11},
    {'s', '3', 11}, {'s', '4', 11}, {'g', '1', 73}, {'g', '2', 73}, {'g', '3', 73}, {'g', '4', 73}, {'g', 'g', 71},
    {'s', 'd', 74},
};
// Object codes without a row, such as 3 or 10, are expected to export as 0. Adding a table entry
// for one of them fails the test until its row is added here.
const Row kBd4ExportMapRows[] = {
    {0, 128},  {1, 130},  {2, 128},  {4, 18},   {5, 23},   {6, 131},  {7, 158},  {8, 64},   {9, 16},
    {11, 154}, {12, 37},  {13, 2},   {14, 41},  {16, 146}, {17, 132}, {51, 145}, {52, 140}, {53, 139},
    {54, 138}, {55, 137}, {56, 142}, {57, 136}, {58, 135}, {59, 134}, {60, 133}, {61, 4},   {62, 123},
    {63, 149}, {64, 150}, {65, 151}, {66, 152}, {67, 63},  {68, 78},  {69, 45},  {70, 11},  {71, 175},
    {72, 147}, {73, 59},  {74, 28},  {75, 156}, {76, 153}, {77, 148}, {79, 144}, {80, 143}, {81, 145},
    {82, 20},  {83, 21},  {84, 22},  {85, 8},   {86, 9},   {87, 10},
};
const Row kBd4ExportYamRows[] = {
    {0, 0},   {1, 12},  {3, 3},   {4, 1},   {5, 7},   {6, 14},  {8, 23},  {9, 6},
    {12, 9},  {13, 2},  {14, 10}, {16, 20}, {17, 15}, {31, 13}, {57, 19}, {58, 18},
    {59, 17}, {60, 16}, {61, 4},  {69, 11}, {70, 5},  {71, 22}, {72, 21}, {74, 8},
};

// Holds references and a span, not copies, so the table and the rows must outlive the case; both
// have static storage here.
struct ByteTableCase {
    const char* name;
    const ByteCodeTable& table;
    std::span<const Row> rows;
    std::int32_t otherwise;  // what every byte not listed gives
};

struct ExportTableCase {
    const char* name;
    const ExportCodeTable& table;
    std::span<const Row> rows;
};

}  // namespace

// Each case carries its own fallback because two of the tables answer 0 and the others the unknown
// marker. The table name and the byte are printed on failure, since the loop serves all the
// tables.
TEST(TileCodes, EveryByteOfEveryByteTableIsItsListedCodeOrTheTablesOtherwise) {
    const ByteTableCase cases[] = {
        {"AbdCharCodes", AbdCharCodes, kAbdCharRows, kUnknownMarker},
        {"SupaplexCodes", SupaplexCodes, kSupaplexRows, kUnknownMarker},
        {"Bd4MapCodes", Bd4MapCodes, kBd4MapRows, kUnknownMarker},
        {"Bd4YamCodes", Bd4YamCodes, kBd4YamRows, 0},
        {"HollinByteCodes", HollinByteCodes, kHollinRows, kUnknownMarker},
        {"BoulderoidCharCodes", BoulderoidCharCodes, kBoulderoidRows, 0},
    };
    for (const ByteTableCase& c : cases) {
        std::array<std::int32_t, 256> expected;
        expected.fill(c.otherwise);
        // Rows overwrite the fallback in order, so of two rows with the same key the last counts,
        // the same rule byteTable follows. Keys must stay in 0..255, as the array access is not
        // checked.
        for (const Row& r : c.rows) expected[static_cast<std::size_t>(r.key)] = r.code;
        // The counter is an int because a std::uint8_t would wrap from 255 to 0 and the loop would
        // never end.
        for (int b = 0; b < 256; ++b)
            EXPECT_EQ(c.table[static_cast<std::uint8_t>(b)], expected[static_cast<std::size_t>(b)])
                << c.name << "[" << b << "]";
    }
}

// Covers all 65536 pairs, so swapped characters are caught as well: "bu" gives 5, but "ub" must be
// unknown.
TEST(TileCodes, EveryPairOfCharactersIsItsListedTextCodeOrUnknown) {
    std::vector<std::int32_t> expected(256 * 256, kUnknownMarker);
    // The cast to an unsigned byte comes before the multiplication, so that a char above 127
    // cannot turn into a negative index where char is signed.
    for (const TextRow& r : kBd4TextRows)
        expected[static_cast<std::size_t>(static_cast<std::uint8_t>(r.first)) * 256 +
                 static_cast<std::uint8_t>(r.second)] = r.code;
    // ASSERT stops at the first wrong pair; with EXPECT, one mistake in the index formula could
    // print thousands of failures.
    for (int a = 0; a < 256; ++a)
        for (int b = 0; b < 256; ++b)
            ASSERT_EQ(Bd4TextCodes(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)),
                      expected[static_cast<std::size_t>(a) * 256 + static_cast<std::size_t>(b)])
                << "\"" << static_cast<char>(a) << static_cast<char>(b) << "\" (" << a << ", " << b << ")";
}

// Goes past the ends of the array as well as through it: -1 and 101 are the nearest codes outside
// 0..100, and they must give 0 through the range check in the lookup, not read beyond the array.
TEST(TileCodes, EveryObjectCodeExportsAsItsListedByteAndEveryOtherAsZero) {
    const ExportTableCase cases[] = {
        {"Bd4ExportMapCodes", Bd4ExportMapCodes, kBd4ExportMapRows},
        {"Bd4ExportYamCodes", Bd4ExportYamCodes, kBd4ExportYamRows},
    };
    for (const ExportTableCase& c : cases) {
        // Value-initialised to zero, which is already the expected result for an object code that
        // has no row.
        std::array<int, 101> expected{};
        for (const Row& r : c.rows) expected[static_cast<std::size_t>(r.key)] = r.code;
        for (int code = 0; code <= 100; ++code)
            EXPECT_EQ(c.table[code], expected[static_cast<std::size_t>(code)]) << c.name << "[" << code << "]";
        // The letters, digits and signs above 100 and the unknown marker have no entry.
        for (int code : {-1, 101, 135, 255, 1000}) EXPECT_EQ(c.table[code], 0) << c.name << "[" << code << "]";
    }
}

// The string with a zero byte is built with an explicit length of 2, as a plain literal would end
// at the zero and leave an empty code. Its second byte, E9, is expected as the two UTF-8 bytes C3
// A9.
TEST(TileCodes, UnknownCodesAskOneLineAndYamBytesKeepTheMarkerAs255) {
    EXPECT_EQ(unknownCodeText("200"), "Onbekend karakter: 200 Exit ?");
    EXPECT_EQ(unknownCodeText("ww"), "Onbekend karakter: ww Exit ?");
    // A text code's bytes as they are: one Latin-1 character each, control bytes in hex.
    EXPECT_EQ(unknownCodeText(std::string("\0\xe9", 2)), "Onbekend karakter: \\x00\xc3\xa9 Exit ?");
    EXPECT_EQ(yamByte(kUnknownMarker), 255);
    // Byte 12 has no entry, so the lookup gives -1 and the narrowing gives 255.
    EXPECT_EQ(yamByte(HollinByteCodes[12]), 255);
    // The top of the range, 85 + 50 = 135, is above 127 and must pass through an unsigned byte
    // unchanged.
    EXPECT_EQ(yamByte(HollinByteCodes[85]), 135);
}
