/*
 * Turns the bytes of an image library into structures and back, and builds single images from
 * tightly packed pixels. loadLibrary and saveLibrary add only file access around readLibrary and
 * writeLibrary, which work on memory. Reading goes forward once: the library header, then for each
 * image its header and pixel block, with sizes checked against the bytes left before memory is
 * taken for them. Rows are held already padded to the stride, so pixel blocks pass between file
 * and Image without rearranging. A failed read throws and returns no partly filled library.
 */
#include "imagelib/image_library.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <vector>

#include "common/core/error.h"
#include "common/core/file_io.h"

namespace imagelib {

std::string ImageHeader::name() const {
    // The clamp keeps the end inside nameBytes even when a caller has set nameLength above 8 by
    // hand.
    const int n = std::min<int>(nameLength, kMaxNameLength);
    return std::string(nameBytes.begin(), nameBytes.begin() + n);
}

Image makeImage(int width, int height, const std::string& name, std::span<const std::uint8_t> pixels) {
    if (width < 0 || height < 0) throw kit::Error("Image " + name + " has a negative size");
    // Both factors are widened before multiplying, so the product is not computed in int. Pixels
    // beyond width x height are accepted and ignored.
    if (pixels.size() < static_cast<std::size_t>(width) * static_cast<std::size_t>(height))
        throw kit::Error("Image " + name + " has fewer pixels than its size");
    Image img;
    img.header.width = width;
    img.header.height = height;
    const std::size_t n = std::min<std::size_t>(name.size(), kMaxNameLength);
    img.header.nameLength = static_cast<std::uint8_t>(n);
    std::copy_n(name.begin(), n, img.header.nameBytes.begin());
    const std::size_t stride = static_cast<std::size_t>(rowStride(width));
    // Zeroing the whole block first provides the row padding: with a width of 5 the stride is 8,
    // and the last 3 bytes of a row stay 0.
    img.bits.assign(stride * static_cast<std::size_t>(height), 0);
    // At width 0 both pointers may be null, which memcpy does not allow even for a count of 0, so
    // the loop is skipped.
    for (int y = 0; width > 0 && y < height; ++y)
        std::memcpy(img.bits.data() + stride * static_cast<std::size_t>(y),
                    pixels.data() + static_cast<std::size_t>(y) * static_cast<std::size_t>(width),
                    static_cast<std::size_t>(width));
    return img;
}

namespace {

bool magicMatches(const std::array<std::uint8_t, 4>& m) {
    static const char expected[4] = {'I', 'L', '1', '0'};
    for (int i = 0; i < 4; ++i)
        if (std::toupper(m[static_cast<std::size_t>(i)]) != expected[i]) return false;
    return true;
}

}  // namespace

ImageLibrary readLibrary(std::span<const std::uint8_t> data, const std::string& name) {
    kit::ByteReader r(data, name);
    ImageLibrary lib;
    // One check covers all the fixed reads below: 4 + 4 + 4 + 256 * 4 = 1036 bytes.
    r.require(kLibraryHeaderSize, "the library header");
    r.read(lib.header.magic.data(), 4);
    lib.header.imageCount = r.i32le();
    lib.header.reserved = r.u32le();
    for (auto& e : lib.header.palette) {
        e.red = r.u8();
        e.green = r.u8();
        e.blue = r.u8();
        e.used = r.u8();
    }
    // Tested after the full header is in, so data shorter than 1036 bytes is reported as ending
    // early whatever its magic.
    if (!magicMatches(lib.header.magic)) throw kit::Error("Not a valid Image Library File");
    if (lib.header.imageCount < 0) throw kit::Error("Not a valid Image Library File");
    // Every image takes at least its header; a count the file cannot hold fails here,
    // before anything is allocated for it.
    const auto count = static_cast<std::size_t>(lib.header.imageCount);
    // Dividing the bytes left avoids multiplying an unchecked count. Passing proves only that the
    // headers would fit; the pixel blocks are checked one by one in the loop.
    if (count > r.remaining() / kImageHeaderSize) r.require(count * kImageHeaderSize, "its last image");
    lib.images.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        Image img;
        const auto h = r.view(kImageHeaderSize, "an image header");
        // Assembles a little-endian value from byte o on. The shifts are done unsigned, so a set
        // top bit is well defined and becomes the sign only in the final cast.
        auto i32 = [&](std::size_t o) {
            return static_cast<std::int32_t>(std::uint32_t(h[o]) | (std::uint32_t(h[o + 1]) << 8) |
                                             (std::uint32_t(h[o + 2]) << 16) | (std::uint32_t(h[o + 3]) << 24));
        };
        img.header.width = i32(0);
        img.header.height = i32(4);
        img.header.nameLength = h[8];
        std::copy_n(h.begin() + 9, 8, img.header.nameBytes.begin());
        std::copy_n(h.begin() + 17, 3, img.header.padding.begin());
        auto which = [&] { return "Image " + std::to_string(i) + " of " + name; };
        if (img.header.width < 0 || img.header.height < 0) throw kit::Error(which() + " has a negative size");
        if (img.header.nameLength > kMaxNameLength) throw kit::Error(which() + " has a name longer than 8 characters");
        const auto stride = static_cast<std::uint64_t>(rowStride(img.header.width));
        // Cannot overflow: the stride is at most 2^31 and the height at most 2^31 - 1, so the
        // product stays below 2^62.
        const std::uint64_t size = stride * static_cast<std::uint64_t>(img.header.height);
        // The message names the image, so it is made only for a file that ends inside it.
        if (size > r.remaining())
            r.require(r.remaining() + 1, ("the pixel block of image " + std::to_string(i)).c_str());
        const auto pixels = r.view(static_cast<std::size_t>(size), "a pixel block");
        img.bits.assign(pixels.begin(), pixels.end());
        lib.images.push_back(std::move(img));
    }
    return lib;
}

// The file's bytes live only until readLibrary returns, which is enough because the images hold
// copies of their pixels.
ImageLibrary loadLibrary(const std::string& path) { return readLibrary(kit::readFile(path), path); }

kit::Bytes writeLibrary(const ImageLibrary& library) {
    std::size_t total = kLibraryHeaderSize;
    for (const auto& img : library.images) total += kImageHeaderSize + img.bits.size();
    kit::ByteWriter w(total);
    w.write(library.header.magic.data(), 4);
    w.i32le(library.count());
    w.u32le(library.header.reserved);
    for (const auto& e : library.header.palette) {
        w.u8(e.red);
        w.u8(e.green);
        w.u8(e.blue);
        w.u8(e.used);
    }
    for (const auto& img : library.images) {
        const ImageHeader& h = img.header;
        w.i32le(h.width);
        w.i32le(h.height);
        const int n = std::min<int>(h.nameLength, kMaxNameLength);
        w.u8(static_cast<std::uint8_t>(n));
        // Unused name bytes and the padding are written as zeros.
        for (int i = 0; i < kMaxNameLength; ++i) w.u8(i < n ? h.nameBytes[static_cast<std::size_t>(i)] : 0);
        w.zeros(3);
        const std::uint64_t size = static_cast<std::uint64_t>(rowStride(std::max(h.width, 0))) *
                                   static_cast<std::uint64_t>(std::max(h.height, 0));
        // The block must be as long as the header's sizes imply, or a reader would look for the
        // next image header in the wrong place. Surplus bits are dropped and a shortfall is filled
        // with zeros: a 30 x 10 image holding 2 bytes gets 318 zeros after them.
        w.write(img.bits.data(), static_cast<std::size_t>(std::min<std::uint64_t>(size, img.bits.size())));
        if (img.bits.size() < size) w.zeros(size - img.bits.size());
    }
    return w.take();
}

// The bytes are built completely before the save starts, so an exception in writeLibrary leaves
// the file at path untouched.
void saveLibrary(const std::string& path, const ImageLibrary& library) {
    kit::saveFileAtomic(path, writeLibrary(library));
}

}  // namespace imagelib
