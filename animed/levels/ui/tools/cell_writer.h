#pragma once
#include <QString>
#include <vector>

#include "animed/levels/core/level_shapes.h"

class LevelPage;

namespace levels {

// Writes cells of the current level by the tools' rule (allowedWrites): the set, the view,
// and one undo step named `step` ("Fill"). Nothing allowed to change is no step. Returns the
// number of cells changed.
int writeCells(LevelPage& page, const QString& step, const std::vector<CellWrite>& wished);

// The same writes as a preview shows them: only those that would be made.
std::vector<CellWrite> previewWrites(const LevelPage& page, const std::vector<CellWrite>& wished);

}  // namespace levels
