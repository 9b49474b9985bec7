#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <string>

#include "animed/animation/core/animation_map.h"
#include "animed/levels/core/level_set.h"
#include "imagelib/image_library.h"

// What kitplay reads: one level of a native map, and the library with its animation map.
namespace play {

// Level n (1..100) of a native map, or the one level of a file as a test run writes test.tmp.
// A width or height of 0 reads as 1, as in the editor. Throws kit::Error naming the file and
// what is wrong with it.
levels::Level readLevel(std::span<const std::uint8_t> data, const std::string& name, int n);
levels::Level loadLevel(const std::filesystem::path& file, int n);

// The library and the animation map beside it (Tiles.iml -> Tiles.bam).
struct Pictures {
    imagelib::ImageLibrary library;
    anim::AnimationMap map;
    // False when the map could not be read: each code then shows library image of its own
    // number at rest and nothing moves in its frames; `note` says why, for showing once.
    bool animated = false;
    std::string note;
};

// Throws kit::Error naming the library when it cannot be read; a missing or bad map is no
// error (see Pictures::animated).
Pictures loadPictures(const std::filesystem::path& library);

// The image index a code shows at rest; -1 when it shows nothing (a home image outside the
// library).
int homeImage(const Pictures& pictures, int code);
// The image of frame `frame` (0..7) of action 1..8 for a code: a frame outside the library
// shows the home image.
int frameImage(const Pictures& pictures, int code, int action, int frame);

}  // namespace play
