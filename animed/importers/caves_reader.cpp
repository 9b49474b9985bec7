#include "animed/importers/caves_reader.h"

#include <algorithm>

#include "animed/importers/map_cells.h"
#include "animed/importers/tile_codes.h"
#include "common/core/error.h"

namespace importers {

namespace {

constexpr int kMaxLevels = 25;
constexpr char kMarkerRest[] = "apstart";  // after the "m"

// Where the two digits of the width and of the height stand, counted back from the first
// map byte: the line before the marker ends with the height after 7 characters, the one
// before it with the width.
struct DigitPlaces {
    std::size_t widthTens, heightTens;
};
constexpr DigitPlaces kLfPlaces{22, 12}, kCrlfPlaces{25, 14};

std::string levelText(int i) { return "level " + std::to_string(i); }

// Finds the next marker from pos; true with pos just after it. A byte that breaks a marker
// begun with "m" is consumed, so "mmapstart" holds no marker.
bool findMarker(std::span<const std::uint8_t> data, std::size_t& pos) {
    const std::size_t size = data.size();
    while (pos < size) {
        if (data[pos++] != 'm') continue;
        int k = 0;
        for (; k < 7 && pos < size; ++k)
            if (data[pos++] != static_cast<std::uint8_t>(kMarkerRest[k])) break;
        if (k == 7) return true;
    }
    return false;
}

int twoDigits(std::span<const std::uint8_t> data, std::size_t at, const std::string& name, int level,
              const char* what) {
    const std::uint8_t tens = data[at], units = data[at + 1];
    if (tens < '0' || tens > '9' || units < '0' || units > '9')
        throw kit::Error(name + ": " + levelText(level) + " has no digits where its " + what + " stands (offset " +
                         std::to_string(at) + ")");
    return 10 * (tens - '0') + (units - '0');
}

}  // namespace

ImportResult ReadABDLevel(std::span<const std::uint8_t> data, const std::string& name, CavesLineMode mode,
                          levels::LevelSet& set, const ImportHooks& hooks) {
    ImportResult result;
    const detail::ReaderSession session(hooks, false);  // the gauge goes on from where it stands
    set.setCurrentLevel(1);
    const std::size_t size = data.size();
    const std::size_t lineEnd = mode == CavesLineMode::Lf ? 1 : 2;
    const DigitPlaces places = mode == CavesLineMode::Lf ? kLfPlaces : kCrlfPlaces;
    bool exitChosen = false;
    std::size_t pos = 0;

    for (int i = 1; i <= kMaxLevels; ++i) {
        if (!findMarker(data, pos) || pos >= size) break;
        const std::size_t start = pos + lineEnd;  // the first map byte
        if (start < places.widthTens)
            throw kit::Error(name + ": the marker of " + levelText(i) +
                             " lies too near the start of the file for its width and height");
        const int width = twoDigits(data, start - places.widthTens, name, i, "width");
        const int height = twoDigits(data, start - places.heightTens, name, i, "height");

        // The whole map must be there before the level changes; the last row of the file
        // needs no line end.
        const std::uint64_t rowBytes = static_cast<std::uint64_t>(width) + lineEnd;
        const std::uint64_t needed = height == 0 ? 0 : rowBytes * static_cast<std::uint64_t>(height) - lineEnd;
        const std::uint64_t available = start <= size ? size - start : 0;
        if (needed > available)
            throw kit::Error(name + " ends inside the map of " + levelText(i) + " (" + std::to_string(width) + " x " +
                             std::to_string(height) + ", offset " + std::to_string(start) + ")");

        levels::Level& level = set.level(i);
        levels::LevelHeader& h = level.header;
        if (width > levels::kMaxWidth || height > levels::kMaxHeight) result.clippedLevels.push_back(i);
        const int keptWidth = std::min(width, levels::kMaxWidth), keptHeight = std::min(height, levels::kMaxHeight);
        h.setWidth(keptWidth);
        h.setHeight(keptHeight);
        h.setU8(levels::field::diamondsToCollect, 12);
        h.setU8(levels::field::levelTime, 30);
        h.setU8(levels::field::timeScore, 5);
        h.setU8(levels::field::diamondScore, 10);
        h.setU8(levels::field::emeraldScore, 5);
        h.setU16(levels::field::amoebaGrowth, 10);
        h.setU16(levels::field::magicTime, 40);

        // Beyond 64 x 32 the map is only read over, so the rows stay in step.
        const detail::MapView map{data.data() + std::min(start, size), static_cast<std::size_t>(rowBytes), keptWidth,
                                  keptHeight};
        detail::MapSearch found;
        found.sought = 'P';
        const bool unknown = detail::translateMap(AbdCharCodes, map, level.grid, detail::Unknowns::Write, &found);
        detail::placePlayer(found, keptWidth, h);
        // Every unknown character is asked about, in row order, until the user chooses Exit.
        for (int u = exitChosen || !unknown ? -1 : detail::firstUnknown(map, AbdCharCodes); u >= 0;
             u = detail::firstUnknown(map, AbdCharCodes, u + 1)) {
            if (session.ask(std::to_string(map.at(u % keptWidth, u / keptWidth)))) {
                exitChosen = true;
                result.stopped = true;
                break;
            }
        }
        const std::size_t p = std::min<std::uint64_t>(start + rowBytes * static_cast<std::uint64_t>(height), size);
        set.setSourceOffset(i, static_cast<std::int32_t>(std::min<std::size_t>(start, INT32_MAX)));
        session.advance(5);
        pos = p;
    }
    set.normaliseSizes();
    return result;
}

}  // namespace importers
