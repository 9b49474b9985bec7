#pragma once
#include <QImage>
#include <array>
#include <cstdint>

#include "animed/animation/core/animation_map.h"

class TDGCImageLib;

namespace anim {

// The object strip: 32 wide, 32 * lastObjectCode high; cell c (rows 32c..32c+31) holds the
// editor image of record c for c = 0..lastObjectCode-1, drawn at its own size in code
// order (a larger picture spills into the next cells until they are drawn). With
// tile size 16 every cell's top-left 16 x 16 square is then doubled to fill the cell.
// Pixels no picture covers are black.
QImage buildObjectStrip(const TDGCImageLib& library, const AnimationMap& map, int lastObjectCode, int tileSize);

// The editor image of every record: all a strip is drawn from besides the library.
using EditorImages = std::array<std::int32_t, kRecordCount>;
EditorImages editorImages(const AnimationMap& map);
QImage buildObjectStrip(const TDGCImageLib& library, const EditorImages& editorImages, int lastObjectCode,
                        int tileSize);

}  // namespace anim
