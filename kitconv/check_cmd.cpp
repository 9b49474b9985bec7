// kitconv check LEVELS [--json]: the level check over a level file read as `kitconv levels`
// reads it. Exit status 0 when no level has a finding, 1 when one has, 2 when the command
// could not check at all (a usage error or a file that cannot be read) or its report was lost.
#include <exception>
#include <iostream>
#include <memory>
#include <string>
#include <vector>

#include "animed/levels/core/level_check.h"
#include "animed/levels/core/level_set.h"
#include "common/core/error.h"
#include "kitconv/commands.h"
#include "kitconv/json_output.h"
#include "kitconv/levels_cmd.h"

namespace {

using nlohmann::ordered_json;
using namespace levels;

// Also the text of the usage errors below, so the syntax has to come first; the tests look for it
// right after "usage: kitconv".
constexpr const char* kUsage =
    "check LEVELS [--json]   report what will trouble the game in each level of a level file";

constexpr const char* kHelp =
    "LEVELS is any level file `kitconv levels` reads, read the same way (unknown codes kept).\n"
    "One line per finding, then a summary line; --json prints the same as JSON, with what each\n"
    "used level holds. Exit status: 0 no finding, 1 some level has one, 2 nothing was checked or\n"
    "the report could not be written.";

// The keys appear in the output in the order they are set here, since ordered_json keeps insertion
// order. Places on the map and places in yam contents share one "cells" array; a yam entry is told
// by its "pattern" key.
ordered_json findingJson(const Finding& f) {
    ordered_json out;
    out["level"] = f.level;
    out["kind"] = findingKindName(f.kind);
    ordered_json cells = ordered_json::array();
    const bool yam = f.kind == FindingKind::YamContentsThatDrawNothing;
    // Only these two kinds have their codes read; for another kind codes[i] must not be touched,
    // as nothing here ensures that it has an entry per cell.
    const bool codes = yam || f.kind == FindingKind::CodesThatDrawNothing;
    for (std::size_t i = 0; i < f.cells.size(); ++i) {
        ordered_json cell{{"column", f.cells[i].column}, {"row", f.cells[i].row}};
        if (codes) cell["code"] = f.codes[i];
        cells.push_back(cell);
    }
    // Here codes runs parallel to yamCells: entry i is the code found at place i of a yam pattern.
    for (std::size_t i = 0; i < f.yamCells.size(); ++i)
        cells.push_back({{"pattern", f.yamCells[i].pattern},
                         {"column", f.yamCells[i].column},
                         {"row", f.yamCells[i].row},
                         {"code", f.codes[i]}});
    out["cells"] = cells;
    out["text"] = findingLine(f);
    return out;
}

// "findings" is a number here, while the top-level "findings" of the report is the list itself.
ordered_json levelJson(const LevelReport& r) {
    ordered_json out;
    out["level"] = r.level;
    out["findings"] = r.findings.size();
    out["diamondsToCollect"] = r.diamondsToCollect;
    out["diamonds"] = r.diamonds();
    out["emeralds"] = r.emeralds();
    ordered_json counts = ordered_json::object();
    // Codes that do not occur are left out, so a reader must take a missing key as 0. JSON keys
    // are strings: three cells of code 7 give "7": 3.
    for (std::size_t code = 0; code < r.codeCounts.size(); ++code)
        if (r.codeCounts[code]) counts[std::to_string(code)] = r.codeCounts[code];
    if (r.otherValues) counts["other"] = r.otherValues;
    out["codeCounts"] = counts;
    return out;
}

// Findings of all levels go into one flat list, each with its level number, in the same order as
// the text output. Unused levels get no entry in "levels" and show only in the summary's count.
void printJson(const std::string& file, const std::vector<LevelReport>& reports, const CheckTotals& totals) {
    ordered_json out;
    out["file"] = file;
    ordered_json findings = ordered_json::array();
    ordered_json levelsUsed = ordered_json::array();
    for (const LevelReport& r : reports) {
        for (const Finding& f : r.findings) findings.push_back(findingJson(f));
        if (!r.unused) levelsUsed.push_back(levelJson(r));
    }
    out["findings"] = findings;
    out["levels"] = levelsUsed;
    out["summary"] = {{"checked", totals.used},
                      {"unused", totals.unused},
                      {"levelsWithFindings", totals.levelsWithFindings},
                      {"findings", totals.findings},
                      {"text", summaryLine(totals)}};
    kitconv::printJson(std::cout, out);
}

// Returns 2 before anything is printed on standard output when the arguments or the file are
// wrong, so a script never gets half a report with that status.
int runCheck(const std::vector<std::string>& args) {
    std::vector<std::string> files;
    bool json = false;
    for (const std::string& a : args) {
        // Options may stand before or after the file name. Only a leading "--" marks an option:
        // "-x" is taken as a file name.
        if (a == "--json") json = true;
        else if (a.rfind("--", 0) == 0) {
            std::cerr << "unknown option " << a << "; usage: kitconv " << kUsage << "\n";
            return 2;
        } else files.push_back(a);
    }
    if (files.size() != 1) {
        std::cerr << "usage: kitconv " << kUsage << "\n";
        return 2;
    }
    std::unique_ptr<LevelSet> set;
    try {
        bool exited = false;
        set = kitconv::readLevelsAsTheEditor(files[0], false, exited);
    } catch (const std::exception& e) {
        // 1 means "a level has a finding": a file that cannot be checked must not look like one.
        std::cerr << kit::messageOf(e) << "\n";
        // Caught here rather than left to the caller so that the status stays 2 next to the
        // message; the return below uses 1 for findings.
        return 2;
    }
    // The reports are made once and the totals computed from them, so the lines, the summary and
    // the exit status cannot disagree.
    const std::vector<LevelReport> reports = checkLevels(*set);
    const CheckTotals totals = checkTotals(reports);
    if (json) {
        printJson(files[0], reports, totals);
    } else {
        for (const LevelReport& r : reports)
            for (const Finding& f : r.findings) std::cout << findingLine(f) << "\n";
        std::cout << summaryLine(totals) << "\n";
    }
    // One finding in any level is enough for 1, with or without --json.
    return totals.findings > 0 ? 1 : 0;
}

// 1 is a finding: a failure on the way, such as output that cannot be written, is 2.
const kitconv::Registrar registerCheck({"check", kUsage, runCheck, kHelp, 2});

}  // namespace
