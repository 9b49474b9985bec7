/*
 * Converts objects between packed bitplanes and one colour index per pixel, and keeps both forms
 * in two buffers sized once in the constructor. A load copies whole objects into the raw buffer,
 * decodes them plus one slot more, then zeroes pixels left by a longer earlier load. decodedSlots_
 * carries the extent of the last decode from one load to the next.
 */
#include "v4import/core/object_file.h"

#include <algorithm>
#include <cstring>

#include "common/core/bitplanes.h"
#include "common/core/bytes.h"
#include "common/core/error.h"
#include "common/core/file_io.h"

namespace v4 {

void decodeObject(std::span<const std::uint8_t, kObjectBytes> raw, std::span<std::uint8_t, kObjectPixels> pixels) {
    kit::bitplanes::decode(raw.data(), kPlanes, pixels.data(), kObjectSide);
}

void encodeObject(std::span<const std::uint8_t, kObjectPixels> pixels, std::span<std::uint8_t, kObjectBytes> raw) {
    kit::bitplanes::encode(pixels.data(), kPlanes, raw.data());
}

int clampObject(int n) { return std::clamp(n, 0, kMaxObjects); }

ObjectStore::ObjectStore()
    : rawObjects_(static_cast<std::size_t>(kSlots) * kObjectBytes, 0),
      objectPixels_(static_cast<std::size_t>(kSlots) * kObjectPixels, 0) {}

void ObjectStore::loadFile(const std::filesystem::path& name) {
    // Clearing comes before the read, so if the read throws, the pixels are already zero while the
    // raw bytes and objectCount_ stay from the last load.
    std::fill(objectPixels_.begin(), objectPixels_.begin() + static_cast<std::ptrdiff_t>(decodedSlots_) * kObjectPixels,
              0);
    decodedSlots_ = 0;
    const kit::Bytes data = kit::readFilePrefix(name, static_cast<std::size_t>(kMaxObjects) * kObjectBytes);
    loadBytes(data);
}

void ObjectStore::loadBytes(std::span<const std::uint8_t> data) {
    // The division drops a partial object at the end: 200 bytes give 200 / 128 = 1, and the last
    // 72 are ignored.
    objectCount_ = static_cast<int>(std::min<std::size_t>(data.size() / kObjectBytes, kMaxObjects));
    // An empty span may hold a null pointer, which memcpy must not be given even for zero bytes.
    if (objectCount_ > 0)
        std::memcpy(rawObjects_.data(), data.data(), static_cast<std::size_t>(objectCount_) * kObjectBytes);
    kit::bitplanes::decodeMany(rawObjects_.data(), kPlanes, objectCount_ + 1, objectPixels_.data());
    // Decoding writes every pixel of objects 0..objectCount; the objects past those that an
    // earlier load decoded are cleared (the rest have been zero since).
    const int decoded = objectCount_ + 1;
    // After a load of 528 objects and then one of 1, decodedSlots_ is 529 and decoded is 2, so
    // slots 2..528 are zeroed.
    if (decodedSlots_ > decoded)
        std::fill(objectPixels_.begin() + static_cast<std::ptrdiff_t>(decoded) * kObjectPixels,
                  objectPixels_.begin() + static_cast<std::ptrdiff_t>(decodedSlots_) * kObjectPixels, 0);
    decodedSlots_ = decoded;
}

std::span<const std::uint8_t, kObjectBytes> ObjectStore::raw(int n) const {
    return std::span<const std::uint8_t, kObjectBytes>(
        rawObjects_.data() + static_cast<std::size_t>(clampObject(n)) * kObjectBytes, kObjectBytes);
}

std::span<const std::uint8_t, kObjectPixels> ObjectStore::pixels(int n) const {
    return std::span<const std::uint8_t, kObjectPixels>(
        objectPixels_.data() + static_cast<std::size_t>(clampObject(n)) * kObjectPixels, kObjectPixels);
}

}  // namespace v4
