#include "animed/levels/core/level_check.h"

#include <algorithm>
#include <map>

namespace levels {

namespace {

std::string place(int column, int row) { return std::to_string(column) + "," + std::to_string(row); }

std::string places(const std::vector<CellPlace>& cells) {
    std::string out;
    for (const CellPlace& c : cells) {
        if (!out.empty()) out += ' ';
        out += place(c.column, c.row);
    }
    return out;
}

std::string codeName(std::int32_t code) {
    return code == kUnknownMarker ? std::string("unknown") : std::to_string(code);
}

Finding makeFinding(FindingKind kind, int n) {
    Finding f;
    f.kind = kind;
    f.level = n;
    f.sentence = findingKindName(kind);
    return f;
}

// "unknown at 4,2 5,2; 255 at 9,9": the places grouped by code, codes in ascending order.
std::string codesSentence(const Finding& f) {
    std::map<std::int32_t, std::vector<CellPlace>> byCode;
    for (std::size_t i = 0; i < f.cells.size(); ++i) byCode[f.codes[i]].push_back(f.cells[i]);
    std::string out;
    for (const auto& [code, cells] : byCode) {
        if (!out.empty()) out += "; ";
        out += codeName(code) + " at " + places(cells);
    }
    return out;
}

// "255 in pattern 1 at 1,1 3,2; 255 in pattern 3 at 2,2"
std::string yamSentence(const Finding& f) {
    std::map<std::pair<std::int32_t, int>, std::vector<CellPlace>> groups;
    for (std::size_t i = 0; i < f.yamCells.size(); ++i) {
        const YamPlace& y = f.yamCells[i];
        groups[{f.codes[i], y.pattern}].push_back({y.column, y.row});
    }
    std::string out;
    for (const auto& [key, cells] : groups) {
        if (!out.empty()) out += "; ";
        out += codeName(key.first) + " in pattern " + std::to_string(key.second) + " at " + places(cells);
    }
    return out;
}

bool isUnused(const Level& level) {
    const int w = level.header.width(), h = level.header.height();
    return w <= 1 && h <= 1 && (w == 0 || h == 0 || level.grid.at(0, 0) == kEmpty);
}

}  // namespace

const char* findingKindName(FindingKind kind) {
    switch (kind) {
        case FindingKind::NoVerevaRerivu: return "no VerevaRerivu";
        case FindingKind::MoreThanOneVerevaRerivu: return "more than one VerevaRerivu";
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
        report.codeCounts[kEmpty] = level.header.width() * level.header.height();
        return report;
    }
    const int w = std::min(level.header.width(), kGridColumns);
    const int h = std::min(level.header.height(), kGridRows);

    // One pass over the level counts every code; the places of the few cells that need
    // naming are gathered on the way.
    std::vector<CellPlace> fellows;
    Finding silent = makeFinding(FindingKind::CodesThatDrawNothing, n);
    for (int c = 0; c < w; ++c) {
        const std::int32_t* column = &level.grid.cells[static_cast<std::size_t>(c * kGridRows)];
        for (int r = 0; r < h; ++r) {
            const std::int32_t v = column[r];
            if (v >= 0 && v <= 255) ++report.codeCounts[static_cast<std::size_t>(v)];
            else ++report.otherValues;
            if (v == kVerevaRerivu) fellows.push_back({c, r});
            if (v < 0 || v >= lastObjectCode) {
                silent.cells.push_back({c, r});
                silent.codes.push_back(v);
            }
        }
    }

    std::vector<Finding>& out = report.findings;
    if (fellows.empty()) out.push_back(makeFinding(FindingKind::NoVerevaRerivu, n));
    if (fellows.size() > 1) {
        Finding f = makeFinding(FindingKind::MoreThanOneVerevaRerivu, n);
        f.cells = fellows;
        f.sentence += " (" + std::to_string(fellows.size()) + "): " + places(fellows);
        out.push_back(std::move(f));
    }

    const int fc = level.header.fellowColumn(), fr = level.header.fellowRow();
    const bool inLevel = fc < w && fr < h;
    if (!inLevel || level.grid.at(fc, fr) != kVerevaRerivu) {
        Finding f = makeFinding(FindingKind::PlayerPositionOff, n);
        f.sentence += ": " + place(fc, fr);
        if (inLevel) {
            f.cells.push_back({fc, fr});
            f.sentence += " holds " + codeName(level.grid.at(fc, fr));
        } else {
            f.sentence += " lies outside the level (" + std::to_string(level.header.width()) + " x " +
                          std::to_string(level.header.height()) + ")";
        }
        if (fellows.empty()) f.sentence += ", the level has no VerevaRerivu";
        else f.sentence += ", the VerevaRerivu is at " + places(fellows);
        f.cells.insert(f.cells.end(), fellows.begin(), fellows.end());
        out.push_back(std::move(f));
    }

    if (report.codeCounts[kExitClosed] == 0 && report.codeCounts[kExitOpen] == 0)
        out.push_back(makeFinding(FindingKind::NoExit, n));

    if (!silent.cells.empty()) {
        silent.sentence += " (" + std::to_string(silent.cells.size()) + "): " + codesSentence(silent);
        out.push_back(std::move(silent));
    }

    Finding yam = makeFinding(FindingKind::YamContentsThatDrawNothing, n);
    for (int p = 1; p <= kCheckedYamPatterns; ++p)
        for (int c = 1; c <= 3; ++c)
            for (int r = 1; r <= 3; ++r)
                if (const int v = level.header.yam(p, c, r); v >= lastObjectCode) {
                    yam.yamCells.push_back({p, c, r});
                    yam.codes.push_back(v);
                }
    if (!yam.yamCells.empty()) {
        yam.sentence += " (" + std::to_string(yam.yamCells.size()) + "): " + yamSentence(yam);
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
    for (int n = 1; n <= kLevelCount; ++n) reports.push_back(checkLevel(set, n, lastObjectCode));
    return reports;
}

std::string findingLine(const Finding& finding) {
    return "level " + std::to_string(finding.level) + ": " + finding.sentence;
}

CheckTotals checkTotals(const std::vector<LevelReport>& reports) {
    CheckTotals t;
    for (const LevelReport& r : reports) {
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
