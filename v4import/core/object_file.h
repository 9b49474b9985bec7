#pragma once
#include <cstdint>
#include <filesystem>
#include <span>
#include <vector>

// The V4 object file: 128-byte objects, no header, four bitplanes of 16 big-endian row words
// each (plane 0 the least significant bit of a pixel's colour index).
namespace v4 {

inline constexpr int kPlanes = 4;
inline constexpr int kObjectBytes = 128;  // four planes of 32 bytes
inline constexpr int kObjectSide = 16;
inline constexpr int kObjectPixels = kObjectSide * kObjectSide;
// At most this many objects of a file are kept; a longer file is read up to here.
inline constexpr int kMaxObjects = 1000;

// Decodes one object's four bitplanes into 256 colour indices 0..15, pixel (x, y) at 16 * y + x;
// every pixel is written.
void decodeObject(std::span<const std::uint8_t, kObjectBytes> raw, std::span<std::uint8_t, kObjectPixels> pixels);

// The inverse: 256 colour indices (only their low four bits count) into the four bitplanes.
void encodeObject(std::span<const std::uint8_t, kObjectPixels> pixels, std::span<std::uint8_t, kObjectBytes> raw);

// The objects of the last file loaded, raw and decoded.
//
// Every load decodes one object more than the file holds (object `objectCount`). Its bytes are
// whatever the raw store holds past the file's data: zeros, or objects of a longer file loaded
// before, since the raw store is never cleared. The store keeps a spare slot after the 1000 objects
// that no file ever fills, so that extra object of a file of 1000 objects or more is all zeros and
// never reads past the buffers.
class ObjectStore {
public:
    ObjectStore();

    // Clears the decoded pixels, reads the file and decodes objects 0..objectCount; the pixels
    // of every other object stay cleared.
    // A file that cannot be read throws kit::Error naming it; the cleared pixels stay cleared.
    void loadFile(const std::filesystem::path& name);
    // The same for bytes already in memory.
    void loadBytes(std::span<const std::uint8_t> data);

    int objectCount() const { return objectCount_; }
    // Objects 0..kMaxObjects may be asked for; others are held at the nearer end. The objects
    // lie one after another: object n + 1's bytes and pixels follow object n's.
    std::span<const std::uint8_t, kObjectBytes> raw(int n) const;
    std::span<const std::uint8_t, kObjectPixels> pixels(int n) const;

    static constexpr int kSlots = kMaxObjects + 1;

private:
    std::vector<std::uint8_t> rawObjects_;
    std::vector<std::uint8_t> objectPixels_;
    int objectCount_ = 0;
    int decodedSlots_ = 0;  // objects 0..decodedSlots_-1 may hold pixels; all after are 0
};

// Clamps an object number to the objects the store can hold, 0..kMaxObjects.
int clampObject(int n);

}  // namespace v4
