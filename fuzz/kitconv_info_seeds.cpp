// Seeds of kitconv_info_fuzz: one small file of every kind kitconv info knows.
#include "animed/animation/core/animation_map.h"
#include "animed/levels/core/native_map.h"
#include "fuzz/fuzz_support.h"
#include "imagelib/image_library.h"
#include "spriteedit/core/sprite_sheet.h"

// Builds a small object for each format in memory and passes it to that format's own encoder, so
// the seeds have the layout the encoders produce.
int main(int argc, char** argv) {
    const auto dir = kitfuzz::seedDir(argc, argv);
    imagelib::ImageLibrary lib;
    // Six bytes, one for each pixel of the 3 by 2 image.
    const std::uint8_t px[6] = {1, 2, 3, 4, 5, 6};
    lib.images.push_back(imagelib::makeImage(3, 2, "abc", px));
    kitfuzz::writeSeed(dir, "lib.iml", imagelib::writeLibrary(lib));
    kitfuzz::writeSeed(dir, "map.bam", anim::writeBam(anim::AnimationMap{}, 240));
    levels::LevelSet set;
    kitfuzz::writeSeed(dir, "level.map", levels::encodeTestLevel(set));
    spriteedit::SpriteSheet sheet;
    // Set by hand, since this sheet was not read from a file.
    sheet.loaded = true;
    kitfuzz::writeSeed(dir, "sheet.bmp", spriteedit::encodeSheet(sheet));
    return 0;
}
