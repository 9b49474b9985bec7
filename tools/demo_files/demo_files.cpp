// Writes the foreign sample files into the demo folder.
#include <cstdio>
#include <exception>
#include <filesystem>

#include "common/core/file_io.h"
#include "demo_files_content.h"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: demo_files DEMO_FOLDER\n");
        return 2;
    }
    try {
        // All samples are built before the first save, so an error in building them leaves the
        // folder untouched, while a failed save keeps the files written before it.
        for (const auto& [name, bytes] : demo_files::sampleFiles())
            kit::saveFileAtomic(std::filesystem::path(argv[1]) / name, bytes);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "demo_files: %s\n", e.what());
        return 1;
    }
    return 0;
}
