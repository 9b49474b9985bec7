/*
 * Gives access to the levels of a set by their number, counted from 1, and to single cells by
 * column and row. Level numbers pass through indexOf and cell positions through checkCell, which
 * throw std::out_of_range before anything is read or changed.
 */
#include "animed/levels/core/level_set.h"

#include <stdexcept>
#include <string>

namespace levels {

namespace {

std::size_t indexOf(int n) {
    if (n < 1 || n > kLevelCount) throw std::out_of_range("level " + std::to_string(n) + " does not exist");
    return static_cast<std::size_t>(n - 1);
}

void checkCell(int column, int row) {
    if (!LevelGrid::inside(column, row))
        throw std::out_of_range("cell " + std::to_string(column) + "," + std::to_string(row) + " is outside the grid");
}

}  // namespace

// The levels have to exist before resetSizes can walk them; it makes each one 1 x 1.
LevelSet::LevelSet() : levels_(kLevelCount) { resetSizes(); }

LevelHeader& LevelSet::header(int n) { return levels_.at(indexOf(n)).header; }
const LevelHeader& LevelSet::header(int n) const { return levels_.at(indexOf(n)).header; }
Level& LevelSet::level(int n) { return levels_.at(indexOf(n)); }
const Level& LevelSet::level(int n) const { return levels_.at(indexOf(n)); }

std::int32_t& LevelSet::cell(int n, int column, int row) {
    checkCell(column, row);
    return levels_.at(indexOf(n)).grid.at(column, row);
}

std::int32_t LevelSet::cell(int n, int column, int row) const {
    checkCell(column, row);
    return levels_.at(indexOf(n)).grid.at(column, row);
}

void LevelSet::setCurrentLevel(int n) {
    // Called only for its check: a bad number throws here and the current level stays as it was.
    indexOf(n);
    currentLevel_ = n;
}

std::int32_t LevelSet::sourceOffset(int n) const { return sourceOffset_[indexOf(n)]; }
void LevelSet::setSourceOffset(int n, std::int32_t offset) { sourceOffset_[indexOf(n)] = offset; }

// Raises only sides that are 0, so a 0 x 5 level becomes 1 x 5; resetSizes instead overwrites
// every size. Neither touches the cells.
void LevelSet::normaliseSizes() {
    for (auto& l : levels_) {
        if (l.header.width() == 0) l.header.setWidth(1);
        if (l.header.height() == 0) l.header.setHeight(1);
    }
}

void LevelSet::resetSizes() {
    for (auto& l : levels_) {
        l.header.setWidth(1);
        l.header.setHeight(1);
    }
}

}  // namespace levels
