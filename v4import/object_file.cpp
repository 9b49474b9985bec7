#include "v4import/object_file.h"

#include <algorithm>
#include <cstring>

#include "common/core/file_io.h"

namespace v4 {

void decodeObject(std::span<const std::uint8_t, kObjectBytes> raw, std::span<std::uint8_t, kObjectPixels> pixels) {
    for (int plane = 0; plane < 4; ++plane) {
        const std::uint8_t weight = static_cast<std::uint8_t>(1u << plane);
        for (int y = 0; y < kObjectSide; ++y) {
            const std::size_t at = static_cast<std::size_t>(32 * plane + 2 * y);
            const unsigned word = (static_cast<unsigned>(raw[at]) << 8) | raw[at + 1];
            std::uint8_t* row = pixels.data() + kObjectSide * y;
            for (int x = 0; x < kObjectSide; ++x)
                if (word & (0x8000u >> x)) row[x] = static_cast<std::uint8_t>(row[x] + weight);
        }
    }
}

void encodeObject(std::span<const std::uint8_t, kObjectPixels> pixels, std::span<std::uint8_t, kObjectBytes> raw) {
    for (int plane = 0; plane < 4; ++plane)
        for (int y = 0; y < kObjectSide; ++y) {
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
    std::fill(objectPixels_.begin(), objectPixels_.end(), 0);
    const kit::Bytes data = kit::readFile(name);
    loadBytes(data);
}

void ObjectStore::loadBytes(std::span<const std::uint8_t> data) {
    std::fill(objectPixels_.begin(), objectPixels_.end(), 0);
    objectCount_ = static_cast<int>(std::min<std::size_t>(data.size() / kObjectBytes, kMaxObjects));
    if (objectCount_ > 0) std::memcpy(rawObjects_.data(), data.data(), static_cast<std::size_t>(objectCount_) * kObjectBytes);
    for (int k = 0; k <= objectCount_; ++k) {
        decodeObject(std::span<const std::uint8_t, kObjectBytes>(rawObjects_.data() + static_cast<std::size_t>(k) * kObjectBytes, kObjectBytes),
                     std::span<std::uint8_t, kObjectPixels>(objectPixels_.data() + static_cast<std::size_t>(k) * kObjectPixels, kObjectPixels));
    }
}

std::span<const std::uint8_t, kObjectBytes> ObjectStore::raw(int n) const {
    return std::span<const std::uint8_t, kObjectBytes>(rawObjects_.data() + static_cast<std::size_t>(clampObject(n)) * kObjectBytes, kObjectBytes);
}

std::span<const std::uint8_t, kObjectPixels> ObjectStore::pixels(int n) const {
    return std::span<const std::uint8_t, kObjectPixels>(objectPixels_.data() + static_cast<std::size_t>(clampObject(n)) * kObjectPixels, kObjectPixels);
}

}  // namespace v4
