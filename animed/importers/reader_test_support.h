#pragma once
// Shared by the reader tests: a set no reader would produce, and scripted answers.
#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "animed/importers/import_hooks.h"
#include "animed/levels/core/level_set.h"
#include "common/core/bytes.h"

namespace importers_test {

// Every level 5 x 7 with cell (1, 0) = 42, a header byte set, current level 9.
inline std::unique_ptr<levels::LevelSet> markedSet() {
    auto set = std::make_unique<levels::LevelSet>();
    for (int n = 1; n <= levels::kLevelCount; ++n) {
        set->header(n).setWidth(5);
        set->header(n).setHeight(7);
        set->header(n).setU8(levels::field::keyScore, 77);
        for (int c = 0; c < levels::kGridColumns; ++c)
            for (int r = 0; r < levels::kGridRows; ++r) set->cell(n, c, r) = 42;
        set->setSourceOffset(n, -5);
    }
    set->setCurrentLevel(9);
    return set;
}

// Answers the unknown-code questions from a queue (No when it runs out) and records them,
// and the progress calls.
struct Script {
    std::deque<bool> answers;
    std::vector<std::string> asked;
    std::vector<std::string> progress;  // "show", "show0", "+5", "hide"

    importers::ImportHooks hooks() {
        importers::ImportHooks h;
        h.askUnknown = [this](const std::string& shown) {
            asked.push_back(shown);
            if (answers.empty()) return false;
            const bool a = answers.front();
            answers.pop_front();
            return a;
        };
        h.showProgress = [this](bool reset) { progress.push_back(reset ? "show0" : "show"); };
        h.advance = [this](int step) { progress.push_back("+" + std::to_string(step)); };
        h.hideProgress = [this] { progress.push_back("hide"); };
        return h;
    }
};

inline kit::Bytes text(const std::string& s) { return kit::Bytes(s.begin(), s.end()); }

}  // namespace importers_test
