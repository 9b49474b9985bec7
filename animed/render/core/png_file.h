#pragma once
#include <filesystem>
#include <span>
#include <string>

#include "animed/render/core/rgb_image.h"
#include "common/core/bytes.h"

// PNG files of RGB pictures, through libpng.
namespace render {

// An 8-bit RGB PNG, not interlaced.
kit::Bytes encodePng(const RgbImage& picture);
// Written through the atomic save: a failed save leaves the previous file whole.
void savePng(const std::filesystem::path& path, const RgbImage& picture);

// Any PNG libpng reads, as RGB (alpha dropped, palettes and grey expanded). Throws kit::Error
// naming `name` for a file that is not a PNG or is damaged.
RgbImage decodePng(std::span<const std::uint8_t> data, const std::string& name);

}  // namespace render
