/*
 * Reads one text level in file order: the map two characters at a time, then the yam patterns,
 * both through Bd4TextCodes. The session asks the user about an unknown code, and the answer
 * decides through result.stopped whether the patterns are still read. Source offset, progress and
 * normaliseSizes follow in either case.
 */
#include "animed/importers/bd4_text_reader.h"

#include "animed/importers/tile_codes.h"
#include "animed/importers/yam_patterns.h"
#include "common/core/error.h"

namespace importers {

ImportResult ReadBD4V2Level(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                            const ImportHooks& hooks) {
    // This one check covers the reads below: the last yam code ends at offset 4236 + 7 * 11 + 5 =
    // 4318.
    if (data.size() < kBd4TextSize)
        throw kit::Error(name + " is " + std::to_string(data.size()) + " bytes long; a BoulderDash 4 text level has " +
                         std::to_string(kBd4TextSize));
    ImportResult result;
    set.setCurrentLevel(1);
    const detail::ReaderSession session(hooks, true);
    levels::Level& level = set.level(1);
    levels::LevelHeader& h = level.header;
    h.setWidth(levels::kMaxWidth);
    h.setHeight(levels::kMaxHeight);
    // Set once the user chose to go on, so later unknown codes raise no question.
    bool asked = false;
    for (int y = 0; y < levels::kMaxHeight && !result.stopped; ++y) {
        const std::uint8_t* line = data.data() + kBd4TextMapOffset + kBd4TextLineSize * static_cast<std::size_t>(y);
        for (int x = 0; x < levels::kMaxWidth; ++x) {
            const std::uint8_t a = line[2 * x], b = line[2 * x + 1];
            const std::int32_t code = Bd4TextCodes(a, b);
            // Stored before the question, so a stop still leaves the unknown cell in the grid.
            level.grid.at(x, y) = code;
            if (code == kUnknownMarker && !asked) {
                if (session.ask(std::string{static_cast<char>(a), static_cast<char>(b)})) {
                    result.stopped = true;  // nothing more of the file is read
                    break;
                }
                asked = true;
            }
        }
    }
    if (!result.stopped) {
        // A line of three codes for each row of a pattern.
        detail::readYamPatterns(h, [&](std::size_t i) {
            const std::uint8_t* code = data.data() + kBd4TextYamOffset + kBd4TextYamLineSize * (i / 3) + 2 * (i % 3);
            return yamByte(Bd4TextCodes(code[0], code[1]));
        });
    }
    set.setSourceOffset(1, static_cast<std::int32_t>(kBd4TextMapOffset));
    session.advance(1);
    set.normaliseSizes();
    return result;
}

}  // namespace importers
