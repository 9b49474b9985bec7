/*
 * Words the one message about clipped levels, in the singular or plural by the length of the list.
 */
#include "animed/importers/import_hooks.h"

namespace importers {

std::string clippedLevelsText(const std::string& name, const std::vector<int>& levels) {
    std::string list;
    // The comma goes before each number but the first: {2, 5} gives "2, 5".
    for (std::size_t i = 0; i < levels.size(); ++i) list += (i ? ", " : "") + std::to_string(levels[i]);
    const bool one = levels.size() == 1;
    return name + ": " + (one ? "level " : "levels ") + list + (one ? " was" : " were") +
           " larger than 64 x 32; only " + (one ? "its" : "their") + " first 64 columns and 32 rows were kept";
}

}  // namespace importers
