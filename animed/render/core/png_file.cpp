#include "animed/render/core/png_file.h"

#include <png.h>

#include <csetjmp>
#include <cstring>
#include <vector>

#include "common/core/error.h"
#include "common/core/file_io.h"

namespace render {

namespace {

// libpng reports errors by a long jump back into the function that set it up; the handlers
// below keep its message, and no C++ object lives in the frames that jump skips.
struct PngState {
    kit::Bytes* out = nullptr;         // writing
    std::span<const std::uint8_t> in;  // reading
    std::size_t pos = 0;
    std::vector<png_bytep> rows;  // reading: into the caller's picture
    char message[200] = "";
};

void keepError(png_structp png, png_const_charp text) {
    auto* s = static_cast<PngState*>(png_get_error_ptr(png));
    std::strncpy(s->message, text ? text : "error", sizeof s->message - 1);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* s = static_cast<PngState*>(png_get_io_ptr(png));
    bool ok = true;
    try {
        s->out->insert(s->out->end(), data, data + length);
    } catch (...) {
        ok = false;
    }
    if (!ok) png_error(png, "out of memory");
}

void flushNothing(png_structp) {}

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* s = static_cast<PngState*>(png_get_io_ptr(png));
    if (length > s->in.size() - s->pos) png_error(png, "the file ends early");
    std::memcpy(data, s->in.data() + s->pos, length);
    s->pos += length;
}

bool writePng(PngState& state, const RgbImage& picture, png_bytep* rows) {
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &state, keepError, ignoreWarning);
    if (!png) return false;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_write_struct(&png, nullptr);
        return false;
    }
    // libpng reports its errors only by a long jump back here.
    if (setjmp(png_jmpbuf(png))) {  // NOLINT(cert-err52-cpp)
        png_destroy_write_struct(&png, &info);
        return false;
    }
    png_set_write_fn(png, &state, writeBytes, flushNothing);
    png_set_IHDR(png, info, static_cast<png_uint_32>(picture.width()), static_cast<png_uint_32>(picture.height()), 8,
                 PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_set_rows(png, info, rows);
    png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
    png_destroy_write_struct(&png, &info);
    return true;
}

// 0 on success, 1 on a libpng error, 2 for a picture too large to hold.
int readPng(PngState& state, RgbImage& out) {
    png_structp png = png_create_read_struct(PNG_LIBPNG_VER_STRING, &state, keepError, ignoreWarning);
    if (!png) return 1;
    png_infop info = png_create_info_struct(png);
    if (!info) {
        png_destroy_read_struct(&png, nullptr, nullptr);
        return 1;
    }
    // libpng reports its errors only by a long jump back here.
    if (setjmp(png_jmpbuf(png))) {  // NOLINT(cert-err52-cpp)
        png_destroy_read_struct(&png, &info, nullptr);
        return 1;
    }
    png_set_read_fn(png, &state, readBytes);
    png_read_info(png, info);
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(w) * 3 ||
        static_cast<std::uint64_t>(w) * h * 3 > kMaxPictureBytes) {
        png_destroy_read_struct(&png, &info, nullptr);
        return 2;
    }
    bool allocated = true;
    try {
        out = RgbImage(static_cast<int>(w), static_cast<int>(h));
        state.rows.resize(h);
        for (png_uint_32 y = 0; y < h; ++y) state.rows[y] = out.row(static_cast<int>(y));
    } catch (...) {
        allocated = false;
    }
    if (!allocated) {
        png_destroy_read_struct(&png, &info, nullptr);
        return 2;
    }
    png_read_image(png, state.rows.data());
    png_read_end(png, nullptr);
    png_destroy_read_struct(&png, &info, nullptr);
    return 0;
}

}  // namespace

kit::Bytes encodePng(const RgbImage& picture) {
    if (picture.width() < 1 || picture.height() < 1) throw kit::Error("A PNG picture needs at least one pixel");
    std::vector<png_bytep> rows(static_cast<std::size_t>(picture.height()));
    for (int y = 0; y < picture.height(); ++y)
        rows[static_cast<std::size_t>(y)] = const_cast<png_bytep>(picture.row(y));
    kit::Bytes out;
    out.reserve(picture.pixels().size() / 4 + 1024);
    PngState state;
    state.out = &out;
    if (!writePng(state, picture, rows.data()))
        throw kit::Error(std::string("Cannot make the PNG picture: ") +
                         (state.message[0] ? state.message : "out of memory"));
    return out;
}

void savePng(const std::filesystem::path& path, const RgbImage& picture) {
    kit::saveFileAtomic(path, encodePng(picture));
}

RgbImage decodePng(std::span<const std::uint8_t> data, const std::string& name) {
    static constexpr std::uint8_t kSignature[8] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1a, '\n'};
    if (data.size() < 8 || std::memcmp(data.data(), kSignature, 8) != 0) throw kit::Error(name + " is not a PNG file");
    PngState state;
    state.in = data;
    RgbImage out;
    const int result = readPng(state, out);
    if (result == 2) throw kit::Error(name + " holds a picture too large to read");
    if (result != 0) throw kit::Error(name + " is a damaged PNG file: " + state.message);
    return out;
}

}  // namespace render
