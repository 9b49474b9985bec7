#include "animed/importers/bd4_text_reader.h"

#include "animed/importers/tile_codes.h"
#include "common/core/error.h"

namespace importers {

ImportResult ReadBD4V2Level(std::span<const std::uint8_t> data, const std::string& name, levels::LevelSet& set,
                            const ImportHooks& hooks) {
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
    bool asked = false;
    for (int y = 0; y < levels::kMaxHeight && !result.stopped; ++y) {
        const std::uint8_t* line = data.data() + kBd4TextMapOffset + kBd4TextLineSize * static_cast<std::size_t>(y);
        for (int x = 0; x < levels::kMaxWidth; ++x) {
            const std::uint8_t a = line[2 * x], b = line[2 * x + 1];
            const std::int32_t code = Bd4TextCodes(a, b);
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
        for (int p = 1; p <= 4; ++p)
            for (int r = 1; r <= 3; ++r) {
                const std::uint8_t* line = data.data() + kBd4TextYamOffset +
                                           kBd4TextYamLineSize * static_cast<std::size_t>(3 * (p - 1) + r - 1);
                for (int c = 1; c <= 3; ++c)
                    h.setYam(p, c, r, yamByte(Bd4TextCodes(line[2 * (c - 1)], line[2 * (c - 1) + 1])));
            }
    }
    set.setSourceOffset(1, static_cast<std::int32_t>(kBd4TextMapOffset));
    session.advance(1);
    set.normaliseSizes();
    return result;
}

}  // namespace importers
