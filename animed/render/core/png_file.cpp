/*
 * Writes and reads RGB pictures as PNG through libpng, turning its long jumps into kit::Error.
 * Encoding runs through PngWriter: the constructor writes the header, writeRows takes the rows in
 * order, and finish ends the file and hands the last buffered bytes to the sink. The callbacks
 * reach their state through the pointer given to libpng, and a failed step marks the writer so
 * that later calls refuse. Decoding checks the signature, then lets readPng fill the picture in
 * place and report by a number.
 */
#include "animed/render/core/png_file.h"

#include <png.h>

#include <algorithm>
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
    std::span<const std::uint8_t> in;  // reading
    std::size_t pos = 0;
    std::vector<png_bytep> rows;  // reading: into the caller's picture
    char message[200] = "";
};

void keepError(png_structp png, png_const_charp text) {
    auto* s = static_cast<PngState*>(png_get_error_ptr(png));
    // The message array starts zeroed and at most 199 characters are copied, so the last byte
    // stays 0 and a longer text is cut.
    std::strncpy(s->message, text ? text : "error", sizeof s->message - 1);
    png_longjmp(png, 1);
}

void ignoreWarning(png_structp, png_const_charp) {}

void readBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* s = static_cast<PngState*>(png_get_io_ptr(png));
    // pos never passes the end of the input, so the subtraction cannot wrap, whereas pos + length
    // might.
    if (length > s->in.size() - s->pos) png_error(png, "the file ends early");
    std::memcpy(data, s->in.data() + s->pos, length);
    s->pos += length;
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
        // png and info were set before setjmp and have not changed since, so both still hold their
        // values after the jump.
        png_destroy_read_struct(&png, &info, nullptr);
        return 1;
    }
    png_set_read_fn(png, &state, readBytes);
    png_read_info(png, info);
    // These steps bring each kind of PNG to the same form: palettes and low-bit grey are expanded,
    // 16-bit samples cut to 8, alpha dropped and grey spread to three channels. They must be set
    // before png_read_update_info, which makes the row size below reflect them.
    png_set_expand(png);
    png_set_strip_16(png);
    png_set_strip_alpha(png);
    png_set_gray_to_rgb(png);
    png_set_interlace_handling(png);
    png_read_update_info(png, info);
    const png_uint_32 w = png_get_image_width(png, info), h = png_get_image_height(png, info);
    // The rows are written straight into the picture, so each must be exactly three bytes a pixel.
    // The size is tested before anything is allocated, since the header alone can claim huge
    // sides.
    if (png_get_rowbytes(png, info) != static_cast<std::size_t>(w) * 3 ||
        static_cast<std::uint64_t>(w) * h * 3 > kMaxPictureBytes) {
        png_destroy_read_struct(&png, &info, nullptr);
        return 2;
    }
    // A failed allocation becomes a flag, so that libpng's structures are released before
    // returning and no exception leaves this function from here.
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

// The writer's libpng state. Pieces are gathered into a large buffer, so that the sink sees a
// few large writes rather than one per chunk.
struct WriterState {
    png_structp png = nullptr;
    png_infop info = nullptr;
    PngWriter::Sink sink;
    std::vector<std::uint8_t> buffer;
    std::size_t rowBytes = 0;
    // Counts down from the height; writeRows refuses more than this and finish() accepts only 0.
    std::uint32_t rowsLeft = 0;
    // Set once a step has failed, after which libpng's state must not be used for more rows.
    bool failed = false;
    std::string error;  // the sink's own message
    char message[200] = "";
};

constexpr std::size_t kWriteBuffer = std::size_t{1} << 20;

void writerError(png_structp png, png_const_charp text) {
    auto* s = static_cast<WriterState*>(png_get_error_ptr(png));
    std::strncpy(s->message, text ? text : "error", sizeof s->message - 1);
    png_longjmp(png, 1);
}

// False when the sink threw; its message is kept.
bool drain(WriterState& s) {
    // An empty buffer is not passed on, so the sink is not called with zero bytes from here.
    if (s.buffer.empty()) return true;
    try {
        s.sink(s.buffer.data(), s.buffer.size());
    } catch (const std::exception& e) {
        s.error = e.what();
        return false;
    }
    s.buffer.clear();
    return true;
}

void writeBytes(png_structp png, png_bytep data, png_size_t length) {
    auto* s = static_cast<WriterState*>(png_get_io_ptr(png));
    // What is already buffered goes out first, so the sink gets the bytes in file order even when
    // the new piece bypasses the buffer. With 1,000,000 bytes held, a piece of 100,000 would pass
    // 1,048,576 and causes a drain.
    if (s->buffer.size() + length > kWriteBuffer && !drain(*s)) png_error(png, "cannot write");
    if (length >= kWriteBuffer) {
        bool ok = true;
        // A C++ exception must not travel through libpng's C frames, so the sink's is caught and
        // its text kept. png_error is called only after the handler has ended, because its long
        // jump must not leave a catch block with the exception still alive.
        try {
            s->sink(data, length);
        } catch (const std::exception& e) {
            s->error = e.what();
            ok = false;
        }
        if (!ok) png_error(png, "cannot write");
        return;
    }
    s->buffer.insert(s->buffer.end(), data, data + length);
}

// Nothing is pushed out when libpng asks for a flush; buffered bytes wait for a later write or for
// finish().
void flushNothing(png_structp) {}

// One libpng step under its error jump; false when it failed.
bool startWriter(WriterState& s, std::uint32_t width, std::uint32_t height, int compression, int filters) {
    // Each of the three guarded steps sets its own jump target, because a target is valid only
    // until the function that called setjmp returns.
    if (setjmp(png_jmpbuf(s.png))) return false;  // NOLINT(cert-err52-cpp)
    png_set_write_fn(s.png, &s, writeBytes, flushNothing);
    // The format's own limits, not libpng's default ones of a million pixels a side.
    png_set_user_limits(s.png, kMaxPngSide, kMaxPngSide);
    png_set_compression_level(s.png, compression);
    png_set_filter(s.png, PNG_FILTER_TYPE_BASE, filters);
    png_set_compression_buffer_size(s.png, 256 * 1024);
    png_set_IHDR(s.png, s.info, width, height, 8, PNG_COLOR_TYPE_RGB, PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT,
                 PNG_FILTER_TYPE_DEFAULT);
    png_write_info(s.png, s.info);
    return true;
}

bool writeRowsGuarded(WriterState& s, const std::uint8_t* rows, std::size_t count, std::size_t stride) {
    if (setjmp(png_jmpbuf(s.png))) return false;  // NOLINT(cert-err52-cpp)
    for (std::size_t y = 0; y < count; ++y) png_write_row(s.png, rows + y * stride);
    return true;
}

bool endWriter(WriterState& s) {
    if (setjmp(png_jmpbuf(s.png))) return false;  // NOLINT(cert-err52-cpp)
    png_write_end(s.png, s.info);
    return true;
}

}  // namespace

// The header names only this private type. Deriving it from WriterState lets the free functions
// and callbacks above work on the base without access to PngWriter's private part.
struct PngWriter::State : WriterState {};

namespace {

[[noreturn]] void throwWriterError(WriterState& s) {
    s.failed = true;
    // The sink's own message wins over libpng's, which in that case is just "cannot write".
    if (!s.error.empty()) throw kit::Error(s.error);
    throw kit::Error(std::string("Cannot make the PNG picture: ") + (s.message[0] ? s.message : "out of memory"));
}

}  // namespace

PngWriter::PngWriter(std::uint32_t width, std::uint32_t height, Sink sink, int compression, PngFilter filter)
    : state_(std::make_unique<State>()) {
    if (width < 1 || height < 1) throw kit::Error("A PNG picture needs at least one pixel");
    if (width > kMaxPngSide || height > kMaxPngSide)
        throw kit::Error("A PNG picture is at most " + std::to_string(kMaxPngSide) + " pixels on a side, not " +
                         std::to_string(width) + " x " + std::to_string(height));
    State& s = *state_;
    s.sink = std::move(sink);
    s.rowBytes = static_cast<std::size_t>(width) * 3;
    s.rowsLeft = height;
    s.buffer.reserve(kWriteBuffer);
    // The callbacks cast their void pointer back to WriterState, so libpng is given the address of
    // that base and not of the derived State.
    WriterState& w = s;
    s.png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &w, writerError, ignoreWarning);
    if (s.png) s.info = png_create_info_struct(s.png);
    if (!s.png || !s.info) throw kit::Error("Cannot make the PNG picture: out of memory");
    const int filters = filter == PngFilter::None  ? PNG_FILTER_NONE
                        : filter == PngFilter::Sub ? PNG_FILTER_SUB
                        : filter == PngFilter::Up  ? PNG_FILTER_UP
                                                   : PNG_ALL_FILTERS;
    if (!startWriter(s, width, height, std::clamp(compression, kMinPngCompression, kMaxPngCompression), filters))
        throwWriterError(s);
}

PngWriter::~PngWriter() {
    // Only memory is released here: without finish(), bytes still in the buffer never reach the
    // sink.
    if (state_->png) png_destroy_write_struct(&state_->png, state_->info ? &state_->info : nullptr);
}

void PngWriter::writeRows(const std::uint8_t* rows, std::size_t count, std::size_t stride) {
    State& s = *state_;
    if (s.failed) throw kit::Error("Cannot make the PNG picture: an earlier step failed");
    // Too many rows are refused before libpng sees any of them, and the writer stays usable.
    if (count > s.rowsLeft) throw kit::Error("Cannot make the PNG picture: more rows than its height");
    if (!writeRowsGuarded(s, rows, count, stride)) throwWriterError(s);
    s.rowsLeft -= static_cast<std::uint32_t>(count);
}

void PngWriter::finish() {
    State& s = *state_;
    if (s.failed) throw kit::Error("Cannot make the PNG picture: an earlier step failed");
    if (s.rowsLeft != 0)
        throw kit::Error("Cannot make the PNG picture: " + std::to_string(s.rowsLeft) + " rows missing");
    if (!endWriter(s)) throwWriterError(s);
    // png_write_end leaves the closing bytes in the buffer, so the drain must follow it. A file
    // under 1 MiB reaches the sink only here.
    if (!drain(s)) throwWriterError(s);
}

kit::Bytes encodePng(const RgbImage& picture, int compression) {
    if (picture.width() < 1 || picture.height() < 1) throw kit::Error("A PNG picture needs at least one pixel");
    kit::Bytes out;
    // A first guess at the packed size that saves regrowth: 300 x 200 pixels are 180,000 bytes, so
    // 23,524 are reserved. A larger result still fits, as the sink's insert grows the vector.
    out.reserve(picture.pixels().size() / 8 + 1024);
    PngWriter writer(
        static_cast<std::uint32_t>(picture.width()), static_cast<std::uint32_t>(picture.height()),
        [&out](const std::uint8_t* data, std::size_t size) { out.insert(out.end(), data, data + size); }, compression);
    writer.writeRows(picture.row(0), static_cast<std::size_t>(picture.height()), picture.rowBytes());
    writer.finish();
    return out;
}

void savePng(const std::filesystem::path& path, const RgbImage& picture, int compression) {
    // The picture is encoded in full before the save begins, so an encoding error leaves the file
    // untouched.
    kit::saveFileAtomic(path, encodePng(picture, compression));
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
