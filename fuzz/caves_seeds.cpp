// Seeds of caves_fuzz: Amiga caves files of known map characters, one of them too large.
#include <string>

#include "animed/importers/caves_reader.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/level_reader_support.h"

namespace {

// Returns one cave: size lines, the map start line, then height rows of known characters. Results
// can be joined to form a file with several caves.
std::string level(int width, int height, int shift, const char* eol) {
    const std::vector<std::uint8_t> known = kitfuzz::knownBytes(importers::AbdCharCodes);
    // Sizes need exactly two digits, so 5 becomes "05"; this holds for 0 to 99 only.
    auto two = [](int n) { return std::string(1, char('0' + n / 10)) + char('0' + n % 10); };
    std::string s = "width=" + two(width) + eol + "height=" + two(height) + eol + "mapstart" + eol;
    for (int r = 0; r < height; ++r) {
        for (int c = 0; c < width; ++c) {
            // Steps of 5 per row and 3 per column vary the pattern: row 2, column 4, shift 1 gives
            // index 23 before wrapping.
            const auto b = known[static_cast<std::size_t>(r * 5 + c * 3 + shift) % known.size()];
            // A line-ending character inside a row would split it, so a dot stands in.
            s += (b == '\r' || b == '\n') ? '.' : static_cast<char>(b);
        }
        s += eol;
    }
    return s;
}

}  // namespace

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    const struct {
        const char* name;
        std::string text;
        importers::CavesLineMode mode;
        bool asks;
    } seeds[] = {
        {"three.caves", level(64, 32, 0, "\n") + level(10, 5, 1, "\n") + level(3, 2, 2, "\n"),
         importers::CavesLineMode::Lf, false},
        {"crlf.caves", level(20, 10, 3, "\r\n") + level(5, 4, 4, "\r\n"), importers::CavesLineMode::Crlf, false},
        {"large.caves", level(70, 40, 5, "\n") + level(4, 4, 6, "\n"), importers::CavesLineMode::Lf, false},
        {"unknown.caves", "width=03\nheight=02\nmapstart\nZdZ\n...\n", importers::CavesLineMode::Lf, true},
    };
    for (const auto& s : seeds) {
        kitfuzz::writeSeed(dir, s.name, s.text);
        const kit::Bytes bytes(s.text.begin(), s.text.end());
        // The check reads each seed in its own line mode, since the files differ in their endings.
        kitfuzz::expectQuestion(
            s.name, bytes, s.asks,
            [&](std::span<const std::uint8_t> b, levels::LevelSet& set, const importers::ImportHooks& h) {
                importers::ReadABDLevel(b, "seed", s.mode, set, h);
            });
    }
    return 0;
}
