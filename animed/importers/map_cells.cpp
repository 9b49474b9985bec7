// The whole-map translation.
#include "animed/importers/map_cells.h"

namespace importers::detail {

bool translateMap(const ByteCodeTable& table, const MapView& map, levels::LevelGrid& grid, Unknowns mode,
                  MapSearch* search) {
    // A limit of 0 still resets the results, to count 0 and last -1.
    if (map.columns <= 0 || map.rows <= 0) {
        if (search) searchMap(map, 0, *search);
        return false;
    }
    if (search) searchMap(map, map.columns * map.rows, *search);
    // The check is a pass of its own, so a refused map leaves the grid as it was.
    if (mode == Unknowns::Refuse && anyUnknown(map, table)) return true;
    return translate(map, table, grid, map.columns * map.rows);
}

}  // namespace importers::detail
