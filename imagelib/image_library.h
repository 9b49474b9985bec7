#pragma once
#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "common/core/bytes.h"

// The image library file (.iml): one 256-colour palette and an ordered list of named
// 8-bit images. Little-endian, no compression, no trailer.
namespace imagelib {

constexpr std::size_t kLibraryHeaderSize = 1036;
constexpr std::size_t kImageHeaderSize = 20;
constexpr int kMaxNameLength = 8;

struct PaletteEntry {
    std::uint8_t red = 0, green = 0, blue = 0;
    std::uint8_t used = 0;  // 1 = in use, 0 = free slot
    bool operator==(const PaletteEntry&) const = default;
};

using Palette = std::array<PaletteEntry, 256>;

struct LibraryHeader {
    std::array<std::uint8_t, 4> magic{'I', 'L', '1', '0'};
    std::int32_t imageCount = 0;
    std::uint32_t reserved = 0;
    Palette palette{};
    bool operator==(const LibraryHeader&) const = default;
};

struct ImageHeader {
    std::int32_t width = 0;
    std::int32_t height = 0;
    std::uint8_t nameLength = 0;              // 0..8
    std::array<std::uint8_t, 8> nameBytes{};  // the first nameLength are the name
    std::array<std::uint8_t, 3> padding{};
    std::string name() const;
    bool operator==(const ImageHeader&) const = default;
};

// Bytes per pixel row: the width rounded up to a multiple of 4. In 64 bits, so that no
// width a file can hold (up to 2^31 - 1) wraps round.
constexpr std::int64_t rowStride(std::int64_t width) { return ((width * 8 + 31) / 32) * 4; }

// An image's pixel bytes.
using ImageBits = std::vector<std::uint8_t>;

struct Image {
    ImageHeader header;
    ImageBits bits;  // rowStride(width) * height bytes, top row first
    int width() const { return header.width; }
    int height() const { return header.height; }
    std::int64_t stride() const { return rowStride(header.width); }
    std::uint8_t pixel(int x, int y) const { return bits[static_cast<std::size_t>(y * stride() + x)]; }
    bool operator==(const Image&) const = default;
};

// An image as a writer hands it in: width x height indices, rows back to back, top first.
// The name is cut to its first 8 characters; rows are padded with zeros to the stride.
Image makeImage(int width, int height, const std::string& name, std::span<const std::uint8_t> pixels);

struct ImageLibrary {
    LibraryHeader header;  // kept as read; imageCount follows images when written
    std::vector<Image> images;
    int count() const { return static_cast<int>(images.size()); }
    bool operator==(const ImageLibrary&) const = default;
};

// The magic compares without regard to letter case. Throws kit::Error:
// "Not a valid Image Library File" for a wrong magic or a negative count,
// "<name> ends before ... is complete" for a file that is too short (checked before
// anything is allocated for a count or a size), and a message naming the image for
// negative sizes or a name length above 8.
ImageLibrary readLibrary(std::span<const std::uint8_t> data, const std::string& name);
ImageLibrary loadLibrary(const std::string& path);

// The file bytes: the header as held (its image count set to the number of images),
// then every image header and its padded pixel block.
kit::Bytes writeLibrary(const ImageLibrary& library);
// Atomic save of writeLibrary.
void saveLibrary(const std::string& path, const ImageLibrary& library);

}  // namespace imagelib
