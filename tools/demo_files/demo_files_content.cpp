#include "demo_files_content.h"

#include <array>
#include <cstdint>
#include <cstdlib>
#include <stdexcept>

#include "common/core/bmp8.h"

namespace demo_files {

namespace {

using Drawing = std::vector<std::string>;

// The drawings use one alphabet: ' ' empty, '.' dirt, '#' wall, 'o' rock, '*' diamond,
// 'P' the player, 'E' the exit, 'b' a bug, 'a' amoeba. Each writer turns it into its codes.

// A walled field of dirt with rocks and diamonds strewn by a fixed sequence, the player near
// the top left and the exit near the bottom right.
Drawing strewnField(int width, int height, std::uint32_t seed) {
    Drawing d(static_cast<std::size_t>(height), std::string(static_cast<std::size_t>(width), '.'));
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            char& ch = d[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)];
            if (r == 0 || c == 0 || r == height - 1 || c == width - 1) {
                ch = '#';
                continue;
            }
            seed = seed * 1103515245u + 12345u;
            const std::uint32_t roll = (seed >> 16) % 100;
            if (roll < 12) ch = 'o';
            else if (roll < 18) ch = '*';
            else if (roll < 22) ch = ' ';
            else if (roll < 23) ch = 'b';
        }
    }
    // Walls across the field with gaps, so that it is not one open room.
    for (int c = 1; c < width - 1; ++c)
        if (c % 9 != 4) d[static_cast<std::size_t>(height / 2)][static_cast<std::size_t>(c)] = '#';
    d[1][1] = 'P';
    d[1][2] = '.';
    d[static_cast<std::size_t>(height - 2)][static_cast<std::size_t>(width - 2)] = 'E';
    return d;
}

const Drawing kCaveOne = {
    "########################", "#P....o.....*......o...#", "#.....ooo..........*...#", "#..*.......####........#",
    "#..........#**#....o...#", "#...o......#..#........#", "#..........##.#...b....#", "#.*....o...............#",
    "#..........aa.......*..#", "#....*.............E...#", "########################",
};

const Drawing kCaveTwo = {
    "################", "#P.o.o.o.o.o.o.#", "#..............#", "#.************.#",
    "#..............#", "#......b......E#", "################",
};

const Drawing kBoulderoidOne = {
    "####################", "#P.....o......*....#", "#..ooo....*........#",
    "#.........####..*..#", "#..*......#..#.....#", "#.........#*.#..o..#",
    "#....o....##.#.....#", "#..*..............E#", "####################",
};

const Drawing kBoulderoidTwo = {
    "############", "#P...o...*.#", "#.#.#.#.#..#", "#*..o...*..#", "#.#.#.#.#..#", "#....*....E#", "############",
};

char cavesChar(char ch) {
    switch (ch) {
        case '#': return 'W';
        case 'o': return 'r';
        case '*': return 'd';
        case 'E': return 'X';
        default: return ch;  // ' ', '.', 'P', 'b', 'a' are the caves' own
    }
}

std::string twoDigits(std::size_t v) {
    if (v > 99) throw std::logic_error("a caves level is at most 99 cells across");
    return {static_cast<char>('0' + v / 10), static_cast<char>('0' + v % 10)};
}

// One level in the caves layout: the width and the height as the last two characters of the
// two lines before "mapstart", then the rows.
std::string cavesLevel(const Drawing& d, const std::string& eol) {
    std::string s = "width=" + twoDigits(d[0].size()) + eol + "height=" + twoDigits(d.size()) + eol + "mapstart" + eol;
    for (const std::string& row : d) {
        for (char ch : row) s += cavesChar(ch);
        s += eol;
    }
    return s;
}

kit::Bytes bytesOf(const std::string& s) { return kit::Bytes(s.begin(), s.end()); }

kit::Bytes cavesFile() {
    const std::string eol = "\n";
    return bytesOf("; Rivirav Dash caves, made for the kit's demo folder" + eol + cavesLevel(kCaveOne, eol) +
                   cavesLevel(kCaveTwo, eol) + cavesLevel(strewnField(40, 22, 7), eol));
}

kit::Bytes boulderoidMapFile() {
    const std::string eol = "\r\n";
    return bytesOf("# Boulderoid levels, made for the kit's demo folder" + eol + cavesLevel(kBoulderoidOne, eol) +
                   cavesLevel(kBoulderoidTwo, eol));
}

// A Boulderoid single-level file: its header lines, the size, the map and the numbers.
kit::Bytes boulderoidLevel(const std::string& name, const Drawing& d, int time, int diamonds) {
    std::vector<std::string> lines = {"# Boulderoid level file",
                                      "# made for the kit's demo folder",
                                      "Name=" + name,
                                      "Width=" + std::to_string(d[0].size()),
                                      "Height=" + std::to_string(d.size()),
                                      "[map]"};
    for (const std::string& row : d) {
        std::string out;
        for (char ch : row) out += cavesChar(ch);
        lines.push_back(out);
    }
    for (const std::string& l :
         {std::string("[end]"), std::string(), "Time=" + std::to_string(time), "Diamond=" + std::to_string(diamonds),
          std::string("DiaScor=10"), std::string("TimeSc=2"), std::string("Magic=20"), std::string("Amoebas=50")})
        lines.push_back(l);
    std::string s;
    for (const std::string& l : lines) s += l + "\r\n";
    return bytesOf(s);
}

// Supaplex: records of 1536 bytes, a 60 x 24 map first.
kit::Bytes supaplexFile() {
    constexpr std::size_t kRecord = 1536, kWidth = 60, kHeight = 24;
    kit::Bytes data;
    for (std::uint32_t level = 0; level < 3; ++level) {
        const Drawing d = strewnField(kWidth, kHeight, 100 + level);
        kit::Bytes record(kRecord, 0);
        for (std::size_t r = 0; r < kHeight; ++r) {
            for (std::size_t c = 0; c < kWidth; ++c) {
                std::uint8_t code = 2;  // base, which the level editor shows as dirt
                switch (d[r][c]) {
                    case ' ': code = 0; break;
                    case '#': code = 6; break;
                    case 'o': code = 1; break;  // zonk
                    case '*': code = 4; break;  // infotron
                    case 'P': code = 3; break;  // Murphy
                    case 'E': code = 7; break;
                    default: break;
                }
                record[r * kWidth + c] = code;
            }
        }
        data.insert(data.end(), record.begin(), record.end());
    }
    return data;
}

// BoulderDash 4: records of 2106 bytes (a 64 x 32 map, yam patterns, parameters), as many as
// the export needs: it writes record 82.
kit::Bytes bd4File() {
    constexpr std::size_t kRecord = 2106, kParameters = 2084, kColumns = 64, kRows = 32;
    constexpr int kRecords = 82;
    kit::Bytes data(kRecord * kRecords, 0);
    for (int level = 0; level < kRecords; ++level) {
        std::uint8_t* record = data.data() + static_cast<std::size_t>(level) * kRecord;
        const Drawing d = strewnField(kColumns, kRows, 500 + static_cast<std::uint32_t>(level));
        for (std::size_t r = 0; r < kRows; ++r) {
            for (std::size_t c = 0; c < kColumns; ++c) {
                std::uint8_t code = 130;  // dirt
                switch (d[r][c]) {
                    case ' ':
                    case 'P': code = 128; break;  // the player stands on an empty byte
                    case '#': code = 131; break;
                    case 'o': code = 0; break;
                    case '*': code = 18; break;
                    case 'E': code = 158; break;
                    case 'b': code = 23; break;
                    default: break;
                }
                record[r * kColumns + c] = code;
            }
        }
        std::uint8_t* p = record + kParameters;
        const std::uint8_t scores[] = {5, 10, 50, 20, 40, 30, 2, 10, 15, 1};  // emerald .. time score
        for (std::size_t i = 0; i < sizeof scores; ++i) p[i] = scores[i];
        p[10] = 150;                                         // level time
        p[11] = static_cast<std::uint8_t>(10 + level % 20);  // diamonds to collect
        p[12] = 0;                                           // the player at row 1, column 1, big-endian
        p[13] = 64 + 1;
        p[17] = 100;  // amoeba growth
        p[19] = 200;  // magic wall time
        p[21] = 100;  // wheel time
    }
    return data;
}

// 16 x 16 pictures with a palette of their own.
kit::Bytes bitmap(bool diamond) {
    kit::Palette256 palette{};
    palette[1] = diamond ? kit::Rgb{40, 200, 255} : kit::Rgb{150, 110, 70};
    palette[2] = diamond ? kit::Rgb{220, 250, 255} : kit::Rgb{90, 60, 40};
    palette[3] = diamond ? kit::Rgb{20, 90, 160} : kit::Rgb{200, 170, 120};
    std::array<std::uint8_t, 256> pixels{};
    for (int y = 0; y < 16; ++y) {
        for (int x = 0; x < 16; ++x) {
            const int dx = 2 * x - 15, dy = 2 * y - 15;
            std::uint8_t v = 0;
            if (diamond) {
                if (std::abs(dx) + std::abs(dy) <= 15) v = (dx < 0) == (dy < 0) ? 1 : 3;
                if (std::abs(dx + 5) + std::abs(dy + 5) <= 3) v = 2;
            } else if (dx * dx + dy * dy <= 15 * 15) {
                v = dx + dy < -6 ? 3 : (dx + dy > 8 ? 2 : 1);
            }
            pixels[static_cast<std::size_t>(y * 16 + x)] = v;
        }
    }
    return kit::encodeBmp8(16, 16, palette, pixels.data());
}

}  // namespace

std::vector<std::pair<std::string, kit::Bytes>> sampleFiles() {
    return {
        {"Sample.caves", cavesFile()},
        {"Boulderoid.map", boulderoidMapFile()},
        {"a.map", boulderoidLevel("Vaults", kBoulderoidOne, 120, 5)},
        {"b.map", boulderoidLevel("Pillars", kBoulderoidTwo, 90, 4)},
        {"Sample.dat", supaplexFile()},
        {"bd4.lev", bd4File()},
        {"a.bmp", bitmap(true)},
        {"b.bmp", bitmap(false)},
    };
}

}  // namespace demo_files
