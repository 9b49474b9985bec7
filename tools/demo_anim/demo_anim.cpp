// Writes the demo animation map Emerald.bam and the object list objectlist.txt into the
// demo folder given as the first argument. Both fit the demo library Emerald.iml: its
// image c is the picture of object code c (codes 1 to 228), images 300-307 the player
// walking left, 308-315 walking right and 316-323 a sparkling diamond.
#include <exception>
#include <filesystem>
#include <iostream>
#include <string>

#include "animed/animation/core/animation_map.h"
#include "animed/levels/core/object_list.h"
#include "common/core/file_io.h"
#include "demo_anim_content.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: demo_anim DEMO_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        kit::saveFileAtomic(dir / "Emerald.bam", anim::writeBam(demo::emeraldMap()));
        const std::string list = demo::objectListText();
        kit::saveFileAtomic(dir / "objectlist.txt", kit::Bytes(list.begin(), list.end()));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
