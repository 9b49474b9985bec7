/*
 * Reads and writes the native level map, as a whole set of 100 records or as a single test level.
 * Records vary in length with their width and height, so a reader finds each one only by adding up
 * the sizes of those before it. Both directions check sizes against 64 x 32 before they touch the
 * set or produce bytes, because the grid access underneath checks nothing. Encoding builds the
 * complete file in memory, and only then is it saved.
 */
#include "animed/levels/core/native_map.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/core/error.h"
#include "common/core/file_io.h"

namespace levels {

namespace {

constexpr char kMagic[] = "MirkBoulderMap";
// Leaves out the zero that ends the string literal.
constexpr std::size_t kMagicSize = 14;
constexpr std::size_t kFirstRecord = 16;  // the magic and two line feeds

std::string levelText(int n) { return "level " + std::to_string(n); }

// The name is whatever should open the message: a file when reading, a phrase when writing. An
// example is "big.map: level 3 is 65 x 10; a level is at most 64 x 32".
[[noreturn]] void throwTooLarge(const std::string& name, int n, int width, int height) {
    throw kit::Error(name + ": " + levelText(n) + " is " + std::to_string(width) + " x " + std::to_string(height) +
                     "; a level is at most " + std::to_string(kMaxWidth) + " x " + std::to_string(kMaxHeight));
}

// The grid has room for 64 x 32 cells; a file that says more is refused before anything in
// the set changes. Only records whose header is complete are looked at: a truncated file is
// reported by the reading pass itself.
void checkSizes(std::span<const std::uint8_t> data, const std::string& name) {
    std::size_t pos = kFirstRecord;
    for (int n = 1; n <= kLevelCount && pos + kHeaderSize <= data.size(); ++n) {
        const int width = data[pos + field::width];
        const int height = data[pos + field::height];
        if (width > kMaxWidth || height > kMaxHeight) throwTooLarge(name, n, width, height);
        // A full 64 x 32 level moves on by 358 + 2048 = 2406 bytes. If its cells are cut short,
        // this passes the end of the data and the loop stops.
        pos += kHeaderSize + static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
}

void writeHeader(kit::ByteWriter& w) {
    w.write(reinterpret_cast<const std::uint8_t*>(kMagic), kMagicSize);
    w.u8(0x0A);
    w.u8(0x0A);
}

// Header bytes can hold sizes up to 255, and writeLevel would then read outside the grid. A size
// of 0 passes and gives a record without cells.
void checkWritable(const LevelHeader& h, int n) {
    if (h.width() > kMaxWidth || h.height() > kMaxHeight)
        throwTooLarge("Cannot write the levels", n, h.width(), h.height());
}

// The grid's cells, row by row, one byte each: the reverse of fillGrid.
void writeLevel(kit::ByteWriter& w, const Level& level) {
    w.write(level.header.bytes);
    // The file runs along rows while the grid is stored by columns, so the loop order matters. The
    // cast keeps the low 8 bits: the unknown marker -1 is written as 255.
    for (int r = 0; r < level.header.height(); ++r)
        for (int c = 0; c < level.header.width(); ++c) w.u8(static_cast<std::uint8_t>(level.grid.at(c, r)));
}

// Cell bytes, row by row, into the grid.
void fillGrid(const std::uint8_t* cells, int width, int height, LevelGrid& grid) {
    // The caller must have checked that width x height bytes are there and that the size fits the
    // grid.
    for (int r = 0; r < height; ++r)
        for (int c = 0; c < width; ++c) grid.at(c, r) = *cells++;
}

std::size_t recordSize(const LevelHeader& h) {
    return kHeaderSize + static_cast<std::size_t>(h.width()) * static_cast<std::size_t>(h.height());
}

}  // namespace

bool isNativeMap(std::span<const std::uint8_t> first12) {
    // The length comes first, as memcmp would read past a shorter span. The last two letters of
    // the magic are not compared.
    return first12.size() >= 12 && std::memcmp(first12.data(), kMagic, 12) == 0;
}

void readNativeMap(std::span<const std::uint8_t> data, const std::string& name, LevelSet& set) {
    // Must stay ahead of the first change to the set, so that an oversize level anywhere in the
    // file leaves the set as it was.
    checkSizes(data, name);
    set.setCurrentLevel(1);
    kit::ByteReader r(data, name);
    std::size_t position = kFirstRecord;
    // The messages are only built when a read falls short.
    auto require = [&](std::size_t n, auto describe) {
        // The reader's own require raises the error; this test only spares building 100 messages
        // for a file that is whole.
        if (r.remaining() < n) {
            const std::string what = describe();
            r.require(n, what.c_str());
        }
    };
    for (int n = 1; n <= kLevelCount; ++n) {
        auto headerWhat = [&] { return "the header of " + levelText(n); };
        // Only data shorter than 16 bytes gets here, at level 1: every later position follows a
        // record that was read completely.
        if (position > r.size()) {
            const std::string what = headerWhat();
            r.seek(position, what.c_str());
        }
        r.seek(position);
        require(kHeaderSize, headerWhat);
        const auto headerBytes = r.view(kHeaderSize);
        Level& level = set.level(n);
        // The header goes in before the cells are known to be complete, so a level cut short keeps
        // its new header.
        std::copy(headerBytes.begin(), headerBytes.end(), level.header.bytes.begin());
        const int width = level.header.width();
        const int height = level.header.height();
        const std::size_t cellCount = static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
        // A width or height of 0 gives a count of 0 and always takes this branch. Cells beyond the
        // level's size keep what the set held before.
        if (r.remaining() >= cellCount) {
            // The grid is stored column by column: fill it in that order.
            fillGrid(r.view(cellCount).data(), width, height, level.grid);
        } else {
            // A short record: the complete rows go in, then the first short row is reported.
            for (int row = 0; row < height; ++row) {
                require(static_cast<std::size_t>(width),
                        [&] { return "row " + std::to_string(row) + " of " + levelText(n); });
                const auto cells = r.view(static_cast<std::size_t>(width));
                for (int c = 0; c < width; ++c) level.grid.at(c, row) = cells[static_cast<std::size_t>(c)];
            }
        }
        // One less than the record's position, so level 1 gets 15. A level that fails above keeps
        // its old offset.
        set.setSourceOffset(n, static_cast<std::int32_t>(position) - 1);
        // Uses the sizes as stored: a 0 x 5 level takes just 358 bytes in the file, though it ends
        // up 1 x 5 in the set.
        position += kHeaderSize + static_cast<std::size_t>(width) * static_cast<std::size_t>(height);
    }
    // Reached only when all 100 levels were read; after an error, sizes of 0 remain.
    set.normaliseSizes();
}

bool isTestLevel(std::span<const std::uint8_t> data) {
    if (!isNativeMap(data) || data.size() < kFirstRecord + kHeaderSize) return false;
    const std::size_t cells = static_cast<std::size_t>(data[kFirstRecord + field::width]) *
                              static_cast<std::size_t>(data[kFirstRecord + field::height]);
    // The length must match exactly: a 1 x 1 level needs 16 + 358 + 1 = 375 bytes. Oversize
    // dimensions can pass here; readTestLevel refuses them.
    return data.size() == kFirstRecord + kHeaderSize + cells;
}

void readTestLevel(std::span<const std::uint8_t> data, const std::string& name, Level& level) {
    if (!isNativeMap(data)) throw kit::Error(name + " is not a native level map");
    if (!isTestLevel(data))
        throw kit::Error(name + ": " + std::to_string(data.size()) + " bytes are not one level record");
    const int width = data[kFirstRecord + field::width];
    const int height = data[kFirstRecord + field::height];
    if (width > kMaxWidth || height > kMaxHeight) throwTooLarge(name, 1, width, height);
    // Nothing is assigned until all checks have passed, so an error leaves the caller's level
    // alone. Starting from an empty one makes the cells outside the size 0.
    level = Level{};
    std::copy_n(data.begin() + kFirstRecord, kHeaderSize, level.header.bytes.begin());
    fillGrid(data.data() + kFirstRecord + kHeaderSize, width, height, level.grid);
    if (width == 0) level.header.setWidth(1);
    if (height == 0) level.header.setHeight(1);
}

void readNativeMap(const std::filesystem::path& file, LevelSet& set) {
    const kit::Bytes data = kit::readFile(file);
    readNativeMap(data, file.string(), set);
}

kit::Bytes encodeLevelSet(LevelSet& set) {
    // All levels are checked before the yam conversion below changes the first one, so a refused
    // set stays unaltered.
    for (int n = 1; n <= kLevelCount; ++n) checkWritable(set.header(n), n);
    std::size_t total = kFirstRecord;
    for (int n = 1; n <= kLevelCount; ++n) total += recordSize(set.header(n));
    kit::ByteWriter w(total);
    writeHeader(w);
    for (int n = 1; n <= kLevelCount; ++n) {
        Level& level = set.level(n);
        // The game has no random yam: saved sets carry Yam Up in its place, and so does the
        // set in the editor from now on.
        for (int i = 0; i < 72; ++i) {
            std::uint8_t& b = level.header.bytes[static_cast<std::size_t>(field::yamContents + i)];
            if (b == kYamRandom) b = kYamUp;
        }
        writeLevel(w, level);
    }
    return w.take();
}

// Encoding comes before saving, so an oversize level stops it before the file is touched. If the
// save itself fails, the set already has its yams converted.
void Writelevel(const std::filesystem::path& file, LevelSet& set) { kit::saveFileAtomic(file, encodeLevelSet(set)); }

kit::Bytes encodeTestLevel(const LevelSet& set) {
    const int n = set.currentLevel();
    const Level& level = set.level(n);
    // Only the current level has to fit; the sizes of the others do not matter here.
    checkWritable(level.header, n);
    kit::ByteWriter w(kFirstRecord + recordSize(level.header));
    writeHeader(w);
    writeLevel(w, level);
    return w.take();
}

void WriteTestLevel(const std::filesystem::path& file, const LevelSet& set) {
    kit::saveFileAtomic(file, encodeTestLevel(set));
}

}  // namespace levels
