// Writes the demo sprite sheets and the demo image library into the folder given as argv[1].
#include <exception>
#include <filesystem>
#include <iostream>

#include "demo_sheets.h"
#include "imagelib/image_library.h"
#include "spriteedit/core/library_export.h"

int main(int argc, char** argv) {
    if (argc < 2) {
        std::cerr << "usage: demo_sprites DEMO_FOLDER\n";
        return 2;
    }
    try {
        const std::filesystem::path dir = argv[1];
        const auto small = demo::sheet16();
        spriteedit::saveSheet((dir / "Tiles16.bmp").string(), small);
        spriteedit::saveSheet((dir / "Tiles32.bmp").string(), demo::sheet32());
        // The demo library is what "Save Imagelib" writes from the small sheet with its defaults.
        imagelib::saveLibrary((dir / "Emerald.iml").string(),
                              spriteedit::exportLibrary(small, spriteedit::kDefaultSprites, true));
    } catch (const std::exception& e) {
        std::cerr << e.what() << "\n";
        return 1;
    }
    return 0;
}
