// Seeds of bd4_text_fuzz: BoulderDash 4 text levels of known two-character codes.
#include <utility>
#include <vector>

#include "animed/importers/bd4_text_reader.h"
#include "animed/importers/tile_codes.h"
#include "fuzz/fuzz_support.h"
#include "fuzz/level_reader_support.h"

namespace {

// Tries all 94 by 94 pairs of printable characters, space excluded, and keeps those the reader's
// own table knows, so the seeds follow the table when it changes.
std::vector<std::pair<char, char>> knownPairs() {
    std::vector<std::pair<char, char>> out;
    for (int a = 33; a < 127; ++a)
        for (int b = 33; b < 127; ++b)
            if (importers::Bd4TextCodes(static_cast<std::uint8_t>(a), static_cast<std::uint8_t>(b)) !=
                importers::kUnknownMarker)
                out.emplace_back(static_cast<char>(a), static_cast<char>(b));
    return out;
}

// Starts from a file of spaces and overwrites the header, the map of 32 rows with 64 pairs each,
// and a smaller block of 12 rows with 3 pairs. Bytes not written stay spaces. Different shifts
// give different levels from the same pairs.
kit::Bytes textLevel(int shift) {
    using namespace importers;
    const auto pairs = knownPairs();
    kit::Bytes out(kBd4TextSize, ' ');
    for (std::size_t i = 0; i < kBd4TextMapOffset; ++i) out[i] = static_cast<std::uint8_t>('0' + i % 10);
    for (int row = 0; row < 32; ++row) {
        std::uint8_t* line = out.data() + kBd4TextMapOffset + static_cast<std::size_t>(row) * kBd4TextLineSize;
        for (int c = 0; c < 64 && !pairs.empty(); ++c) {
            // Neighbouring cells take consecutive pairs, wrapping at the end of the list: row 1,
            // column 2 with shift 5 starts from index 71. The loop condition keeps an empty list
            // from reaching this modulo.
            const auto& p = pairs[static_cast<std::size_t>(row * 64 + c + shift) % pairs.size()];
            line[2 * c] = static_cast<std::uint8_t>(p.first);
            line[2 * c + 1] = static_cast<std::uint8_t>(p.second);
        }
        line[128] = '\n';
    }
    for (int y = 0; y < 12 && !pairs.empty(); ++y) {
        std::uint8_t* line = out.data() + kBd4TextYamOffset + static_cast<std::size_t>(y) * kBd4TextYamLineSize;
        for (int c = 0; c < 3; ++c) {
            const auto& p = pairs[static_cast<std::size_t>(y * 3 + c + shift) % pairs.size()];
            line[2 * c] = static_cast<std::uint8_t>(p.first);
            line[2 * c + 1] = static_cast<std::uint8_t>(p.second);
        }
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    kitfuzz::writeSeed(dir, "level.bd4", textLevel(0));
    kit::Bytes unknown = textLevel(5);
    // Both characters of one cell are replaced: offsets 10 and 11 are column 5 of the first row.
    unknown[importers::kBd4TextMapOffset + 10] = '~';
    unknown[importers::kBd4TextMapOffset + 11] = '~';
    kitfuzz::writeSeed(dir, "unknown.bd4", unknown);
    const auto read = [](std::span<const std::uint8_t> b, levels::LevelSet& set, const importers::ImportHooks& h) {
        importers::ReadBD4V2Level(b, "seed", set, h);
    };
    kitfuzz::expectQuestion("level.bd4", textLevel(0), false, read);
    kitfuzz::expectQuestion("unknown.bd4", unknown, true, read);
    // The cut falls before the map is complete: 32 rows with a line feed at index 128 need at
    // least 4128 bytes.
    kitfuzz::writeSeed(dir, "short.bd4", kit::Bytes(unknown.begin(), unknown.begin() + 4000));
    return 0;
}
