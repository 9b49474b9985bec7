/*
 * Builds the list of text lines that gives each object its number, a range of 128 consecutive
 * numbers and a name. objectName finds the name, by rule for letters and digits and from the
 * kNames table for the rest; makeLines formats one line per object and adds an empty one at the
 * end. nameLines builds the list once and keeps it, and nameLine reads single lines from that same
 * list.
 */
#include "v4import/core/name_lines.h"

#include <cstdio>
#include <string_view>

namespace v4 {

namespace {

// Both ends are inclusive. As 0 in numberFrom means no number, a series counted from 0 cannot be
// written in the table; the digits are therefore named in objectName.
struct NameRange {
    int first, last;
    std::string_view name;
    int numberFrom;  // 0: a single object named as it stands; else the first number appended
};

// Objects first..last are "name numberFrom", "name numberFrom+1", ...
constexpr NameRange kNames[] = {
    {0, 0, "space", 0},
    {1, 1, "stone", 0},
    {2, 2, "wall round", 0},
    {3, 3, "wall normal", 0},
    {4, 4, "massive wall", 0},
    {5, 5, "dirt in yamyam", 0},
    {6, 6, "sapphire", 0},
    {7, 7, "alien", 0},
    {8, 21, "stone down", 1},
    {22, 27, "stone right", 1},
    {28, 41, "sapphire down", 1},
    {42, 48, "explosion", 1},
    {49, 54, "sapphire falls", 1},
    {55, 57, "stone on sapphire", 1},
    {58, 60, "stone on alien", 1},
    {61, 61, "sapphire small", 0},
    {62, 62, "sapphire smaller", 0},
    {63, 63, "sapphire smallest", 0},
    {64, 69, "alien down", 1},
    {70, 75, "alien right", 1},
    {76, 78, "alien ears", 1},
    {79, 79, "rockford in front", 0},
    {80, 87, "rockford in back", 1},
    {88, 95, "rockford in front", 1},
    {96, 103, "rockford left", 1},
    {104, 111, "rockford right", 1},
    {112, 114, "eat dirt left", 1},
    {115, 117, "eat dirt right", 1},
    {118, 120, "eat dirt up", 1},
    {121, 123, "eat dirt down", 1},
    {124, 124, "arrow", 0},
    {125, 125, "questionmark", 0},
    {126, 126, "copyright", 0},
    {127, 127, "tank up", 0},
    {128, 128, "tank down", 0},
    {129, 129, "tank left", 0},
    {130, 130, "tank right", 0},
    {131, 144, "tank up", 1},
    {145, 158, "tank down", 1},
    {159, 172, "tank left", 1},
    {173, 186, "tank right", 1},
    {187, 198, "tank turns", 1},
    {199, 201, "stone on tank", 1},
    {202, 202, "bom", 0},
    {203, 216, "bom down", 1},
    {217, 222, "bom right", 1},
    {223, 223, "emerald", 0},
    {224, 237, "emerald down", 1},
    {238, 243, "emerald right", 1},
    {244, 244, "emerald small", 0},
    {245, 245, "emerald smaller", 0},
    {246, 246, "emerald smallest", 0},
    {247, 247, "bom small", 0},
    {248, 248, "bom smaller", 0},
    {249, 249, "bom smallest", 0},
    {250, 250, "butterfly up", 0},
    {251, 251, "butterfly down", 0},
    {252, 252, "butterfly left", 0},
    {253, 253, "butterfly right", 0},
    {254, 267, "butterfly up", 1},
    {268, 281, "butterfly down", 1},
    {282, 295, "butterfly left", 1},
    {296, 309, "butterfly right", 1},
    {310, 321, "butterfly turns", 1},
    {322, 324, "stone on butterfly", 1},
    {361, 361, "dot", 0},
    {362, 362, "exclamation", 0},
    {363, 363, "double dot", 0},
    {364, 364, "key red", 0},
    {365, 365, "door red", 0},
    {366, 366, "key yellow", 0},
    {367, 367, "door yellow", 0},
    {368, 368, "key blue", 0},
    {369, 369, "door blue", 0},
    {370, 370, "key green", 0},
    {371, 371, "door green", 0},
    {372, 372, "door hidden", 0},
    {373, 376, "drop grow", 1},
    {377, 390, "drop down", 1},
    {391, 391, "dirt fallthrough", 0},
    {392, 399, "wonderwall", 1},
    {400, 413, "nut down", 1},
    {414, 419, "nut right", 1},
    {420, 420, "nut", 0},
    {421, 423, "nut opens", 1},
    {424, 427, "wheel+motion", 1},
    {428, 428, "yamyam", 0},
    {429, 442, "yamyam down", 1},
    {443, 456, "yamyam right", 1},
    {457, 459, "yamyam smiles", 1},
    {460, 464, "rockford pushes right", 1},
    {465, 469, "rockford pushes left", 1},
    {470, 472, "stone on yamyam", 1},
    {473, 473, "dynamite", 0},
    {474, 477, "dyna explode", 1},
    {478, 480, "splash left", 1},
    {481, 483, "splash right", 1},
    {484, 484, "acid 5", 0},
    {485, 485, "acid 2", 0},
    {486, 486, "acid 1    123", 0},
    {487, 487, "acid 3    456", 0},
    {488, 488, "acid 4", 0},
    {489, 489, "acid 6", 0},
    {490, 493, "ameuba", 1},
    {494, 494, "exit", 0},
    {495, 499, "exit sparkle", 1},
    {500, 515, "dirt", 1},
    {516, 519, "sapphire sparkle", 1},
    {520, 523, "emerald sparkle", 1},
    {524, 524, "rockford shoots back", 0},
    {525, 525, "rockford shoots front", 0},
    {526, 526, "rockford shoots left", 0},
    {527, 527, "rockford shoots right", 0},
};

// The table leaves out 325 to 360, which the first two tests cover: 325 is "letter A", 350 "letter
// Z", 351 "digit 0" and 360 "digit 9". Otherwise the first matching range wins, so ranges must not
// overlap. In a series the number grows with the distance from its first object: 24 lies in
// 22..27, giving 1 + 24 - 22 = 3 and "stone right 3". A number that no range holds gives an empty
// name.
std::string objectName(int n) {
    if (n >= 325 && n <= 350) return std::string("letter ") + static_cast<char>('A' + (n - 325));
    if (n >= 351 && n <= 360) return "digit " + std::to_string(n - 351);
    for (const NameRange& r : kNames)
        if (n >= r.first && n <= r.last)
            return r.numberFrom == 0 ? std::string(r.name)
                                     : std::string(r.name) + " " + std::to_string(r.numberFrom + n - r.first);
    return {};
}

// The position in the list is the object number, so lines must be added in order with none
// skipped.
std::vector<std::string> makeLines() {
    std::vector<std::string> lines;
    lines.reserve(kNameLineCount);
    for (int n = 0; n < kNamedObjects; ++n) {
        char numbers[32];
        // Object 8 gets 128 * 8 + 1 = 1025 and 128 * 8 + 128 = 1152, and object 9 goes on at 1153.
        // The widths are minimums: from object 100 on the first column takes three characters and
        // the rest of the line moves right by one.
        std::snprintf(numbers, sizeof numbers, "%2d%6d%6d", n, 128 * n + 1, 128 * n + 128);
        lines.push_back(std::string(numbers) + "  " + objectName(n));
    }
    // This empty line makes the list one longer than the number of objects.
    lines.emplace_back();
    return lines;
}

}  // namespace

// The list is built on the first call and lives until the program ends, so callers may keep the
// reference.
const std::vector<std::string>& nameLines() {
    static const std::vector<std::string> lines = makeLines();
    return lines;
}

// Returns a copy, and an empty string for a negative or too large number. The closing line is
// empty too, so an empty result does not by itself mean that n was out of range.
std::string nameLine(int n) {
    const auto& lines = nameLines();
    return n >= 0 && n < static_cast<int>(lines.size()) ? lines[static_cast<std::size_t>(n)] : std::string();
}

}  // namespace v4
