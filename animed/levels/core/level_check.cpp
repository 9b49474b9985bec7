/*
 * Turns a level into a list of findings, each with a finished sentence. checkLevel sets unused
 * levels aside, then walks the cells once to count codes and gather players and silent cells; the
 * player, exit and code findings draw on that walk, so it has to come first. The order in which
 * findings are pushed is the order of the report lines. Of the text helpers, the append ones
 * extend a string, while the write ones fill a buffer sized beforehand and return its new end.
 * Totals and summary need only the finished reports.
 */
#include "animed/levels/core/level_check.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <string_view>
#include <utility>

namespace levels {

namespace {

void appendNumber(std::string& out, long long value) {
    char buf[24];
    const auto end = std::to_chars(buf, buf + sizeof buf, value).ptr;
    out.append(buf, end);
}

void appendPlace(std::string& out, int column, int row) {
    appendNumber(out, column);
    out += ',';
    appendNumber(out, row);
}

std::string place(int column, int row) {
    std::string out;
    appendPlace(out, column, row);
    return out;
}

std::string places(const std::vector<CellPlace>& cells) {
    std::string out;
    out.reserve(cells.size() * 6);
    for (const CellPlace& c : cells) {
        if (!out.empty()) out += ' ';
        appendPlace(out, c.column, c.row);
    }
    return out;
}

void appendCode(std::string& out, std::int32_t code) {
    if (code == kUnknownMarker) out += "unknown";
    else appendNumber(out, code);
}

std::string codeName(std::int32_t code) {
    std::string out;
    appendCode(out, code);
    return out;
}

// The sentence starts as the bare name of the kind; callers append the details and fill the lists
// before pushing. No exit is pushed just as it comes from here.
Finding makeFinding(FindingKind kind, int n) {
    Finding f;
    f.kind = kind;
    f.level = n;
    f.sentence = findingKindName(kind);
    return f;
}

// Up to 11 characters of a number at p; returns the end.
char* writeNumber(char* p, std::int32_t value) {
    // Only 0 to 999 is written by hand below. The longest value left for to_chars, -2147483648,
    // takes exactly the 11 characters allowed.
    if (value < 0 || value >= 1000) return std::to_chars(p, p + 11, value).ptr;
    if (value >= 100) *p++ = static_cast<char>('0' + value / 100);
    if (value >= 10) *p++ = static_cast<char>('0' + value / 10 % 10);
    *p++ = static_cast<char>('0' + value % 10);
    return p;
}

// The places grouped by a key (the code, or code and pattern), keys in ascending order and
// places in their own order within each: "unknown at 4,2 5,2; 255 at 9,9". A level may name
// every one of its cells here, so the text is written into one buffer, nothing per cell.
template <class Key, class Head, class Place>
void appendGroups(std::string& out, std::size_t count, Key key, Head head, Place place) {
    // Indices are sorted rather than places, because the places and their codes are parallel lists
    // that must stay matched.
    std::vector<std::uint32_t> order(count);
    for (std::size_t i = 0; i < count; ++i) order[i] = static_cast<std::uint32_t>(i);
    const auto byKey = [&](std::uint32_t a, std::uint32_t b) { return key(a) < key(b); };
    // Stable, so that equal keys keep the order in which the places were gathered. Input already
    // in key order, such as cells that all hold 255, skips the sort.
    if (!std::is_sorted(order.begin(), order.end(), byKey)) std::stable_sort(order.begin(), order.end(), byKey);
    // Each place is a blank and two numbers of at most 2 digits (the grid is 65 x 33) with a
    // comma between; each head "; ", a code, " in pattern " and its digit, and " at ".
    constexpr std::size_t kPlace = 1 + 2 + 1 + 2, kHead = 2 + 11 + 12 + 1 + 4;
    // A group starts wherever sorted neighbours differ: codes 300, 255, 300 sort to 255, 300, 300
    // and make 2 groups, so the size is 3 * 6 + 2 * 30 = 78.
    std::size_t groups = count ? 1 : 0;
    for (std::size_t k = 1; k < count; ++k) groups += key(order[k - 1]) != key(order[k]);
    const std::size_t size = count * kPlace + groups * kHead;
    // The size is an upper bound that head and place must keep to, as they are given no end
    // pointer. Only the characters up to p are copied out.
    const auto text = std::make_unique_for_overwrite<char[]>(size);
    char* p = text.get();
    for (std::size_t k = 0; k < count; ++k) {
        const std::uint32_t i = order[k];
        // A head ends in a blank, so the first place of a group gets none of its own.
        if (k == 0 || key(order[k - 1]) != key(i)) {
            if (k) *p++ = ';', *p++ = ' ';
            p = head(p, i);
            for (char ch : {' ', 'a', 't', ' '}) *p++ = ch;
        } else {
            *p++ = ' ';
        }
        p = place(p, i);
    }
    out.append(text.get(), static_cast<std::size_t>(p - text.get()));
}

char* writeCode(char* p, std::int32_t code) {
    if (code != kUnknownMarker) return writeNumber(p, code);
    for (char ch : {'u', 'n', 'k', 'n', 'o', 'w', 'n'}) *p++ = ch;
    return p;
}

char* writePlace(char* p, int column, int row) {
    p = writeNumber(p, column);
    *p++ = ',';
    return writeNumber(p, row);
}

void appendCodesSentence(Finding& f) {
    appendGroups(
        f.sentence, f.cells.size(), [&](std::uint32_t i) { return f.codes[i]; },
        [&](char* p, std::uint32_t i) { return writeCode(p, f.codes[i]); },
        [&](char* p, std::uint32_t i) { return writePlace(p, f.cells[i].column, f.cells[i].row); });
}

// "255 in pattern 1 at 1,1 3,2; 255 in pattern 3 at 2,2"
void appendYamSentence(Finding& f) {
    appendGroups(
        f.sentence, f.yamCells.size(),
        [&](std::uint32_t i) {
            // Pairs compare by code, then by pattern, so 255 in patterns 1 and 4 gives two groups,
            // pattern 1 first.
            return std::pair{f.codes[i], f.yamCells[i].pattern};
        },
        [&](char* p, std::uint32_t i) {
            p = writeCode(p, f.codes[i]);
            // The string_view leaves out the literal's closing null, which a loop over the literal
            // itself would write into the text.
            for (char ch : std::string_view(" in pattern ")) *p++ = ch;
            return writeNumber(p, f.yamCells[i].pattern);
        },
        [&](char* p, std::uint32_t i) { return writePlace(p, f.yamCells[i].column, f.yamCells[i].row); });
}

bool isUnused(const Level& level) {
    const int w = level.header.width(), h = level.header.height();
    // With a side of 0 there is no cell to look at, so the grid is not read. A 2 x 1 level counts
    // as used even when both cells are empty.
    return w <= 1 && h <= 1 && (w == 0 || h == 0 || level.grid.at(0, 0) == kEmpty);
}

}  // namespace

const char* findingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::NoPlayer: return "no VerevaRerivu";
        case FindingKind::MoreThanOnePlayer: return "more than one VerevaRerivu";
        case FindingKind::PlayerPositionOff: return "player position off";
        case FindingKind::NoExit: return "no exit";
        case FindingKind::CodesThatDrawNothing: return "codes that draw nothing";
        case FindingKind::YamContentsThatDrawNothing: return "yam contents that draw nothing";
    }
    return "";
}

LevelReport checkLevel(const Level& level, int n, int lastObjectCode) {
    LevelReport report;
    report.level = n;
    report.diamondsToCollect = level.header.diamondsToCollect();
    if (isUnused(level)) {
        report.unused = true;
        // The product is 1 here, or 0 when a side is 0. Returning now spares unused levels the
        // findings about a missing player or exit.
        report.codeCounts[kEmpty] = level.header.width() * level.header.height();
        return report;
    }
    // The header may claim 255 x 255; the cell reads below rely on w and h being cut to the grid.
    const int w = std::min(level.header.width(), kGridColumns);
    const int h = std::min(level.header.height(), kGridRows);

    // One pass over the level counts every code; the places of the few cells that need
    // naming are gathered on the way.
    std::vector<CellPlace> players;
    Finding silent = makeFinding(FindingKind::CodesThatDrawNothing, n);
    for (int c = 0; c < w; ++c) {
        // Columns lie one after another, kGridRows cells apart whatever the level's height, so
        // column 2 starts at index 2 * 33 = 66.
        const std::int32_t* column = &level.grid.cells[static_cast<std::size_t>(c * kGridRows)];
        for (int r = 0; r < h; ++r) {
            const std::int32_t v = column[r];
            // The range test guards the array index and is separate from the silent test: with the
            // default limit, 255 is counted in codeCounts and 300 in otherValues, yet both are
            // listed as silent.
            if (v >= 0 && v <= 255) ++report.codeCounts[static_cast<std::size_t>(v)];
            else ++report.otherValues;
            if (v == kPlayer) players.push_back({c, r});
            if (v < 0 || v >= lastObjectCode) {
                silent.cells.push_back({c, r});
                silent.codes.push_back(v);
            }
        }
    }

    std::vector<Finding>& out = report.findings;
    if (players.empty()) out.push_back(makeFinding(FindingKind::NoPlayer, n));
    if (players.size() > 1) {
        Finding f = makeFinding(FindingKind::MoreThanOnePlayer, n);
        f.cells = players;
        f.sentence += " (" + std::to_string(players.size()) + "): " + places(players);
        out.push_back(std::move(f));
    }

    const int fc = level.header.playerColumn(), fr = level.header.playerRow();
    // Evaluated first, since the grid may be read at the header's position only when that lies
    // inside. A level without a player gets this finding as well as the first one, because none of
    // its cells can match.
    const bool inLevel = fc < w && fr < h;
    if (!inLevel || level.grid.at(fc, fr) != kPlayer) {
        Finding f = makeFinding(FindingKind::PlayerPositionOff, n);
        f.sentence += ": " + place(fc, fr);
        if (inLevel) {
            f.cells.push_back({fc, fr});
            f.sentence += " holds " + codeName(level.grid.at(fc, fr));
        } else {
            f.sentence += " lies outside the level (" + std::to_string(level.header.width()) + " x " +
                          std::to_string(level.header.height()) + ")";
        }
        if (players.empty()) f.sentence += ", the level has no VerevaRerivu";
        else f.sentence += ", the VerevaRerivu is at " + places(players);
        // The header's cell holds no player here, so it cannot appear twice in the list.
        f.cells.insert(f.cells.end(), players.begin(), players.end());
        out.push_back(std::move(f));
    }

    if (report.codeCounts[kExitClosed] == 0 && report.codeCounts[kExitOpen] == 0)
        out.push_back(makeFinding(FindingKind::NoExit, n));

    if (!silent.cells.empty()) {
        silent.sentence += " (" + std::to_string(silent.cells.size()) + "): ";
        appendCodesSentence(silent);
        out.push_back(std::move(silent));
    }

    Finding yam = makeFinding(FindingKind::YamContentsThatDrawNothing, n);
    // Gathered by pattern, column, then row, so within a pattern 1,3 is named before 2,1. Unlike
    // level cells, these contents are held against the upper limit only.
    for (int p = 1; p <= kCheckedYamPatterns; ++p)
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 3; ++r)
                if (const int v = level.header.yam(p, c, r); v >= lastObjectCode) {
                    yam.yamCells.push_back({p, c, r});
                    yam.codes.push_back(v);
                }
    if (!yam.yamCells.empty()) {
        yam.sentence += " (" + std::to_string(yam.yamCells.size()) + "): ";
        appendYamSentence(yam);
        out.push_back(std::move(yam));
    }
    return report;
}

LevelReport checkLevel(const LevelSet& set, int n, int lastObjectCode) {
    return checkLevel(set.level(n), n, lastObjectCode);
}

std::vector<LevelReport> checkLevels(const LevelSet& set, int lastObjectCode) {
    std::vector<LevelReport> reports;
    reports.reserve(kLevelCount);
    // Levels count from 1, so the report of level n ends up at index n - 1.
    for (int n = 1; n <= kLevelCount; ++n) reports.push_back(checkLevel(set, n, lastObjectCode));
    return reports;
}

std::string findingLine(const Finding& finding) {
    return "level " + std::to_string(finding.level) + ": " + finding.sentence;
}

CheckTotals checkTotals(const std::vector<LevelReport>& reports) {
    CheckTotals t;
    for (const LevelReport& r : reports) {
        // The conditional yields the counter itself, not a copy. Each report raises one of the
        // two, so used + unused equals the number of reports.
        ++(r.unused ? t.unused : t.used);
        if (!r.findings.empty()) ++t.levelsWithFindings;
        t.findings += static_cast<int>(r.findings.size());
    }
    return t;
}

std::string summaryLine(const CheckTotals& t) {
    std::string out = std::to_string(t.used) + (t.used == 1 ? " level" : " levels") + " checked, " +
                      std::to_string(t.unused) + " unused: ";
    if (t.findings == 0) return out + "no findings";
    return out + std::to_string(t.findings) + (t.findings == 1 ? " finding" : " findings") + " in " +
           std::to_string(t.levelsWithFindings) + (t.levelsWithFindings == 1 ? " level" : " levels");
}

}  // namespace levels
