/*
 * Reads a Boulderoid text level by line position, not by keyword: lines are handed out in order, a
 * fixed number of characters is dropped from the front of a number line, and the rest must be a
 * plain integer. Each next() or skip() therefore has to keep its place, since one line more or
 * less shifts all later fields. Values are stored as they are read, so an error leaves the earlier
 * ones in the level. The import of several files repeats the single one and uses the set's current
 * level as its cursor.
 */
#include "animed/importers/boulderoid_import.h"

#include <algorithm>
#include <cstring>
#include <limits>
#include <string_view>

#include "animed/importers/tile_codes.h"
#include "common/core/error.h"
#include "common/core/file_io.h"

namespace importers {

namespace {

using levels::LevelHeader;
using levels::LevelSet;
namespace field = levels::field;

// Hands out the file's lines one by one; past the end every line is empty, as reading a
// text file beyond its end gives.
class LineReader {
public:
    explicit LineReader(std::span<const std::uint8_t> data) : data_(data) {}

    // The view points into the file's bytes and is valid only as long as they are. The line count
    // also goes up past the end, so an error can name the line where a number was expected.
    std::string_view next() {
        ++number_;
        if (pos_ >= data_.size()) return {};
        const std::size_t start = pos_;
        std::size_t end = start;
        while (end < data_.size() && data_[end] != '\n' && data_[end] != '\r') ++end;
        pos_ = end;
        if (pos_ < data_.size()) {
            const bool cr = data_[pos_] == '\r';
            ++pos_;
            // CR LF counts as one line end; without this step each such line would be followed by
            // an empty one.
            if (cr && pos_ < data_.size() && data_[pos_] == '\n') ++pos_;
        }
        return {reinterpret_cast<const char*>(data_.data()) + start, end - start};
    }
    void skip(long long count) {
        for (long long i = 0; i < count; ++i) next();
    }
    bool atEnd() const { return pos_ >= data_.size(); }
    // Lines past the end are all empty; only their count matters.
    void skipEmpty(long long count) { number_ += count; }
    long long number() const { return number_; }

private:
    std::span<const std::uint8_t> data_;
    std::size_t pos_ = 0;
    long long number_ = 0;
};

// The shown part of a text that is not a number; a line of a binary file can be long.
std::string shownText(std::string_view text) {
    constexpr std::size_t kShown = 60;
    if (text.size() <= kShown) return kit::shownBytes(text);
    return kit::shownBytes(text.substr(0, kShown)) + "...";
}

// The rest of a line after its first `skip` characters: an optional sign and decimal digits,
// nothing else, within the range of a 32-bit whole number.
std::int32_t numberAfter(std::string_view line, std::size_t skip, const std::string& name, long long lineNumber) {
    // A line shorter than its label leaves an empty rest, which fails below with the line's
    // number; substr alone would throw std::out_of_range.
    const std::string_view rest = line.size() > skip ? line.substr(skip) : std::string_view{};
    auto fail = [&]() -> std::int32_t {
        throw kit::Error(name + ", line " + std::to_string(lineNumber) + ": '" + shownText(rest) +
                         "' is not a valid integer value");
    };
    std::size_t i = 0;
    bool negative = false;
    if (i < rest.size() && (rest[i] == '+' || rest[i] == '-')) negative = rest[i++] == '-';
    if (i == rest.size()) return fail();
    std::int64_t value = 0;
    for (; i < rest.size(); ++i) {
        if (rest[i] < '0' || rest[i] > '9') return fail();
        value = value * 10 + (rest[i] - '0');
        // One above the maximum passes here because -2147483648 needs it; the check after the sign
        // refuses it when positive. Testing after each digit also keeps value from overflowing on
        // a long run of digits.
        if (value > std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1) return fail();
    }
    if (negative) value = -value;
    if (value > std::numeric_limits<std::int32_t>::max()) return fail();
    return static_cast<std::int32_t>(value);
}

int heldSize(std::int32_t value, int limit) { return std::clamp<std::int32_t>(value, 0, limit); }

}  // namespace

void importBoulderoidLevel(std::span<const std::uint8_t> data, const std::string& name, LevelSet& set, int n) {
    LevelHeader& h = set.header(n);
    levels::LevelGrid& grid = set.level(n).grid;
    LineReader lines(data);
    auto number = [&](std::size_t skip) {
        const std::string_view line = lines.next();
        return numberAfter(line, skip, name, lines.number());
    };

    const std::string_view first = lines.next();
    if (first.substr(0, 12) == "# Boulderoid") lines.next();
    lines.next();
    const std::int32_t width = number(6);
    h.setWidth(heldSize(width, levels::kMaxWidth));
    const std::int32_t height = number(7);
    h.setHeight(heldSize(height, levels::kMaxHeight));
    lines.next();

    // Runs over the height the file states, not the held one, so the lines after the map stay in
    // step: with height 40, rows 33 to 39 are read and dropped.
    for (std::int32_t y = 0; y < height; ++y) {
        if (lines.atEnd()) {
            // The rest of the map lies past the end of the file: empty lines, no cells.
            lines.skipEmpty(height - y);
            break;
        }
        const std::string_view row = lines.next();
        if (y >= levels::kGridRows) continue;
        const std::size_t columns = std::min<std::size_t>(row.size(), levels::kGridColumns);
        for (std::size_t x = 0; x < columns; ++x) {
            // Without the cast, bytes from 128 up would be negative indexes where char is signed.
            const std::int32_t code = BoulderoidCharCodes[static_cast<std::uint8_t>(row[x])];
            grid.at(static_cast<int>(x), y) = code;
            if (code == levels::kPlayer) h.setPlayer(static_cast<int>(x), y);
        }
    }

    lines.skip(2);
    // The cast keeps the low 8 bits: 150 gives 16, 2550 gives 256 and is stored as 0.
    h.setU8(field::levelTime, static_cast<std::uint8_t>(number(5) / 10 + 1));
    h.setU8(field::diamondsToCollect, static_cast<std::uint8_t>(number(8)));
    h.setU8(field::diamondScore, static_cast<std::uint8_t>(number(8)));
    h.setU8(field::timeScore, static_cast<std::uint8_t>(number(7)));
    lines.next();
    h.setU16(field::amoebaGrowth, static_cast<std::uint16_t>(number(8) / 8));

    if (h.width() == 0) h.setWidth(1);
    if (h.height() == 0) h.setHeight(1);
}

void importBoulderoidLevel(const std::filesystem::path& file, LevelSet& set, int n) {
    const kit::Bytes data = kit::readFile(file);
    importBoulderoidLevel(data, file.string(), set, n);
}

void ImportBoulderoid(const std::filesystem::path& file, LevelSet& set) {
    importBoulderoidLevel(file, set, set.currentLevel());
    // Reached only when the import did not throw, so after an error the current level is still the
    // failing file's.
    if (set.currentLevel() < levels::kLevelCount) set.setCurrentLevel(set.currentLevel() + 1);
}

BoulderoidImport importBoulderoidFiles(const std::vector<std::filesystem::path>& files, LevelSet& set) {
    BoulderoidImport result;
    bool lastFilled = false;
    for (const std::filesystem::path& file : files) {
        if (lastFilled) {
            result.left.push_back(file);
            continue;
        }
        // Must be taken before the import: the current level is 100 afterwards whether level 99 or
        // level 100 was just filled.
        lastFilled = set.currentLevel() == levels::kLevelCount;
        ImportBoulderoid(file, set);
        ++result.imported;
    }
    return result;
}

std::string leftFilesMessage(const std::vector<std::filesystem::path>& left) {
    std::string text = "Level 100 is the last level; these files were not imported: ";
    for (std::size_t i = 0; i < left.size(); ++i) {
        if (i) text += ", ";
        text += left[i].filename().string();
    }
    return text;
}

}  // namespace importers
