/*
 * Turns planar 128-byte objects into 256 colour indices and back, and keeps a set of objects in
 * both forms. A load from disk blanks the old pixels, reads a bounded prefix and hands it to
 * loadBytes, which copies the whole objects and decodes them in one kernel call. Readers then take
 * views by clamped number.
 */
#include "v4import/object_file.h"

#include <algorithm>
#include <cstring>


#include "common/core/bytes.h"
#include "common/core/error.h"
#include "common/core/file_io.h"
#include "v4import/plane_kernels.h"

namespace v4 {

void decodeObject(std::span<const std::uint8_t, kObjectBytes> raw, std::span<std::uint8_t, kObjectPixels> pixels) {
    detail::decodeObjects(detail::bestKernel(), raw.data(), 1, pixels.data());
}

void encodeObject(std::span<const std::uint8_t, kObjectPixels> pixels, std::span<std::uint8_t, kObjectBytes> raw) {
    for (int plane = 0; plane < 4; ++plane)
        for (int y = 0; y < kObjectSide; ++y) {
            // Pixel x is bit 15 - x of the word, stored high byte first: colour 5 at (9, 3) sets
            // 0x0040 in planes 0 and 2, so raw[7] and raw[71] get 0x40.
            unsigned word = 0;
            for (int x = 0; x < kObjectSide; ++x)
                if (pixels[static_cast<std::size_t>(kObjectSide * y + x)] & (1u << plane)) word |= 0x8000u >> x;
            const std::size_t at = static_cast<std::size_t>(32 * plane + 2 * y);
            raw[at] = static_cast<std::uint8_t>(word >> 8);
            raw[at + 1] = static_cast<std::uint8_t>(word & 0xFF);
        }
}

int clampObject(int n) { return std::clamp(n, 0, kMaxObjects); }

ObjectStore::ObjectStore()
    : rawObjects_(static_cast<std::size_t>(kSlots) * kObjectBytes, 0),
      objectPixels_(static_cast<std::size_t>(kSlots) * kObjectPixels, 0) {}

void ObjectStore::Loadobj(const std::filesystem::path& name) {
    // Blanked before the read, so a read that throws leaves no old pixels behind.
    std::fill(objectPixels_.begin(), objectPixels_.begin() + static_cast<std::ptrdiff_t>(decodedSlots_) * kObjectPixels, 0);
    decodedSlots_ = 0;
    const kit::Bytes data = kit::readFilePrefix(name, static_cast<std::size_t>(kMaxObjects) * kObjectBytes);
    loadBytes(data);
}

void ObjectStore::loadBytes(std::span<const std::uint8_t> data) {
    // A trailing partial object is dropped: 300 bytes give 2 objects.
    objectCount_ = static_cast<int>(std::min<std::size_t>(data.size() / kObjectBytes, kMaxObjects));
    if (objectCount_ > 0) std::memcpy(rawObjects_.data(), data.data(), static_cast<std::size_t>(objectCount_) * kObjectBytes);
    // The slot after the last object is decoded too, from zeros or from raw bytes that an earlier,
    // longer load left there.
    detail::decodeObjects(detail::bestKernel(), rawObjects_.data(), objectCount_ + 1, objectPixels_.data());
    // Decoding writes every pixel of objects 0..objectCount; the objects past those that an
    // earlier load decoded are cleared (the rest have been zero since).
    const int decoded = objectCount_ + 1;
    if (decodedSlots_ > decoded)
        std::fill(objectPixels_.begin() + static_cast<std::ptrdiff_t>(decoded) * kObjectPixels,
                  objectPixels_.begin() + static_cast<std::ptrdiff_t>(decodedSlots_) * kObjectPixels, 0);
    decodedSlots_ = decoded;
}

// The view points into the store, so a later load changes what it shows.
std::span<const std::uint8_t, kObjectBytes> ObjectStore::raw(int n) const {
    return std::span<const std::uint8_t, kObjectBytes>(rawObjects_.data() + static_cast<std::size_t>(clampObject(n)) * kObjectBytes, kObjectBytes);
}

std::span<const std::uint8_t, kObjectPixels> ObjectStore::pixels(int n) const {
    return std::span<const std::uint8_t, kObjectPixels>(objectPixels_.data() + static_cast<std::size_t>(clampObject(n)) * kObjectPixels, kObjectPixels);
}

}  // namespace v4
