#pragma once
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "animed/render/core/rgb_image.h"
#include "common/core/bytes.h"

// PNG files of RGB pictures, through libpng.
namespace render {

// zlib's levels: 0 stores, 9 packs smallest. The default is the fast end, which at the level
// pictures' sizes packs nearly as well as the slow one.
constexpr int kMinPngCompression = 0, kMaxPngCompression = 9;
constexpr int kDefaultPngCompression = 1;
// The row filters a writer may use before compression. Up (each byte less the one above it) is
// the default: on pictures of tiles, whose rows repeat down every tile row, it packs smallest
// and fastest of the four at the fast zlib levels. Adaptive is libpng's choice per row.
enum class PngFilter { None, Sub, Up, Adaptive };
constexpr PngFilter kDefaultPngFilter = PngFilter::Up;
// The largest side a PNG can have.
constexpr std::uint32_t kMaxPngSide = 0x7FFFFFFF;

// An 8-bit RGB PNG, not interlaced, made row by row and handed on in pieces to `sink` (which
// may throw kit::Error). Throws kit::Error for a side of 0 or above kMaxPngSide.
class PngWriter {
public:
    using Sink = std::function<void(const std::uint8_t* data, std::size_t size)>;
    PngWriter(std::uint32_t width, std::uint32_t height, Sink sink, int compression = kDefaultPngCompression,
              PngFilter filter = kDefaultPngFilter);
    ~PngWriter();
    PngWriter(const PngWriter&) = delete;
    PngWriter& operator=(const PngWriter&) = delete;

    // `count` rows of width * 3 bytes, `stride` bytes apart, the next rows of the picture.
    void writeRows(const std::uint8_t* rows, std::size_t count, std::size_t stride);
    // After the last row: the file's end. Throws kit::Error when rows are missing.
    void finish();

private:
    struct State;
    std::unique_ptr<State> state_;
};

kit::Bytes encodePng(const RgbImage& picture, int compression = kDefaultPngCompression);
// Written through the atomic save: a failed save leaves the previous file whole.
void savePng(const std::filesystem::path& path, const RgbImage& picture, int compression = kDefaultPngCompression);

// Any PNG libpng reads, as RGB (alpha dropped, palettes and grey expanded). Throws kit::Error
// naming `name` for a file that is not a PNG or is damaged.
RgbImage decodePng(std::span<const std::uint8_t> data, const std::string& name);

}  // namespace render
