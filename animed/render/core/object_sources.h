#pragma once
#include <filesystem>
#include <memory>

#include "animed/animation/core/animation_map.h"
#include "imagelib/image_library.h"

// What an ObjectStrip is made from: a library and the animation map beside it, read as the
// editor's Load Image Library reads them.
namespace render {

struct ObjectSources {
    imagelib::ImageLibrary library;
    anim::AnimationMap map;
};

// The map beside a library: the library's file name with its last four characters replaced
// by ".bam" (Tiles.iml -> Tiles.bam), in the library's folder.
std::filesystem::path animationMapFor(const std::filesystem::path& library);

// Loads the library, then records 0..n of the map (n as the editor computes it; records
// beyond stay empty). Throws kit::Error naming the file that failed.
std::unique_ptr<ObjectSources> loadObjectSources(const std::filesystem::path& library);

}  // namespace render
