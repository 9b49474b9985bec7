/*
 * Stores the levels of a set in one heap block and guards access to them. Level numbers from
 * outside count from 1 and pass through indexOf, and cell positions pass through checkCell, before
 * the block is indexed. Copying and comparing cover the block, the source offsets and the current
 * level together.
 */
#include "animed/levels/core/level_set.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <new>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "common/core/fresh_pages.h"

namespace levels {

namespace {

// Maps 1..100 to 0..99; 0 and 101 throw.
std::size_t indexOf(int n) {
    if (n < 1 || n > kLevelCount) throw std::out_of_range("level " + std::to_string(n) + " does not exist");
    return static_cast<std::size_t>(n - 1);
}

// Needed because a wrong row can still land inside the array: column 0, row 33 would be index 33,
// which is column 1, row 0.
void checkCell(int column, int row) {
    if (!LevelGrid::inside(column, row))
        throw std::out_of_range("cell " + std::to_string(column) + "," + std::to_string(row) + " is outside the grid");
}

}  // namespace

// A level is bytes and numbers only: a block of zero bytes holds levels whose every byte and
// cell is 0, and levels are copied byte for byte.
static_assert(std::is_aggregate_v<Level> && std::is_trivially_copyable_v<Level> &&
              std::is_trivially_destructible_v<Level>);

namespace {

// Room for every level, zero (calloc makes the levels in it) or to be copied into; the pages
// come from the system in one step.
Level* allocateLevels(bool zero) {
    constexpr std::size_t bytes = sizeof(Level) * kLevelCount;
    // A copy overwrites the whole block, so it can skip the zeroing.
    void* block = zero ? std::calloc(kLevelCount, sizeof(Level)) : std::malloc(bytes);
    if (!block) throw std::bad_alloc();
    kit::prefault(block, bytes);
    return static_cast<Level*>(block);
}

}  // namespace

// The block comes from calloc or malloc, so it must go back through free, not delete[]. Levels
// have no destructors to run.
void LevelSet::FreeLevels::operator()(Level* levels) const noexcept { std::free(levels); }

// Zero bytes would mean 0 x 0 levels, so the sizes are set afterwards.
LevelSet::LevelSet() : levels_(allocateLevels(true)) { resetSizes(); }

LevelSet::LevelSet(const LevelSet& other)
    : levels_(allocateLevels(false)), sourceOffset_(other.sourceOffset_), currentLevel_(other.currentLevel_) {
    // The fresh block is raw memory, hence the uninitialized copy rather than an assignment.
    std::uninitialized_copy_n(other.levels_.get(), kLevelCount, levels_.get());
}

LevelSet& LevelSet::operator=(const LevelSet& other) {
    if (this != &other) {
        // Copies into the existing block: nothing is allocated, and references handed out earlier
        // stay valid but see the new contents.
        std::copy_n(other.levels_.get(), kLevelCount, levels_.get());
        sourceOffset_ = other.sourceOffset_;
        currentLevel_ = other.currentLevel_;
    }
    return *this;
}

bool LevelSet::operator==(const LevelSet& other) const {
    // The small members are compared first, so sets that differ there skip the large block. Cells
    // outside a level's width and height count too.
    return currentLevel_ == other.currentLevel_ && sourceOffset_ == other.sourceOffset_ &&
           std::equal(levels_.get(), levels_.get() + kLevelCount, other.levels_.get());
}

LevelHeader& LevelSet::header(int n) { return levels_[indexOf(n)].header; }
const LevelHeader& LevelSet::header(int n) const { return levels_[indexOf(n)].header; }
Level& LevelSet::level(int n) { return levels_[indexOf(n)]; }
const Level& LevelSet::level(int n) const { return levels_[indexOf(n)]; }

std::int32_t& LevelSet::cell(int n, int column, int row) {
    checkCell(column, row);
    return levels_[indexOf(n)].grid.at(column, row);
}

std::int32_t LevelSet::cell(int n, int column, int row) const {
    checkCell(column, row);
    return levels_[indexOf(n)].grid.at(column, row);
}

void LevelSet::setCurrentLevel(int n) {
    // Called for its exception alone; a bad number leaves the current level as it was.
    indexOf(n);
    currentLevel_ = n;
}

std::int32_t LevelSet::sourceOffset(int n) const { return sourceOffset_[indexOf(n)]; }
void LevelSet::setSourceOffset(int n, std::int32_t offset) { sourceOffset_[indexOf(n)] = offset; }

void LevelSet::normaliseSizes() {
    for (int i = 0; i < kLevelCount; ++i) {
        LevelHeader& h = levels_[static_cast<std::size_t>(i)].header;
        // Mends 0 only; a width above kMaxWidth stays as it is.
        if (h.width() == 0) h.setWidth(1);
        if (h.height() == 0) h.setHeight(1);
    }
}

void LevelSet::resetSizes() {
    for (int i = 0; i < kLevelCount; ++i) {
        levels_[static_cast<std::size_t>(i)].header.setWidth(1);
        levels_[static_cast<std::size_t>(i)].header.setHeight(1);
    }
}

}  // namespace levels
